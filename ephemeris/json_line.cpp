// The cut JSON line of a table: the moment's time base, theory and observer,
// then the chosen records with their number, name and chosen fields.
#include "ephemeris/json_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "ephemeris/json_text.h"
#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"

namespace orr {

namespace {
// Fields every cut record keeps: they say which body it is.
constexpr std::array<std::string_view, 2> identityFields = {"number", "name"};
constexpr std::string_view sourceKey = "source";

bool isChosen(const TablePlan& plan, const BodyChoice& body) {
    return std::any_of(plan.bodies.begin(), plan.bodies.end(),
                       [&](const BodyChoice& b) { return b.record == body.record && b.row == body.row; });
}

bool keeps(const TablePlan& plan, std::string_view name) {
    const auto among = [name](const auto& names) { return std::find(names.begin(), names.end(), name) != names.end(); };
    return plan.allFields || among(identityFields) || among(plan.fields);
}

void appendKey(std::string& text, std::string_view key, bool first) {
    if (!first) text += ',';
    appendJsonText(text, key);
    text += ':';
}

// Writes `"key":value`; false where the value is not finite.
bool appendNumberMember(std::string& text, std::string_view key, double value, bool first) {
    if (!std::isfinite(value)) return false;
    appendKey(text, key, first);
    appendJsonNumber(text, value);
    return true;
}

// A whole cell (a row's number) as the integer the object holds.
bool appendWhole(std::string& text, double value) {
    if (!(std::fabs(value) <= std::numeric_limits<int>::max())) return false;
    std::array<char, std::numeric_limits<int>::digits10 + 3> digits{};
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int>(value)).ptr);
    return true;
}

// Writes the cell's value; false where a number is not finite.
bool appendCell(std::string& text, const FieldCell& cell) {
    switch (cell.kind) {
        case FieldCell::Kind::text: appendJsonText(text, cell.text); return true;
        case FieldCell::Kind::whole: return appendWhole(text, cell.number);
        case FieldCell::Kind::number: break;
    }
    if (!std::isfinite(cell.number)) return false;
    appendJsonNumber(text, cell.number);
    return true;
}
}  // namespace

JsonLine::JsonLine(const TablePlan& plan) {
    for (const BodyChoice& body : allBodies()) {
        if (!isChosen(plan, body)) continue;
        Record& record = records_.emplace_back(Record{body, {}, keeps(plan, sourceKey)});
        for (const BodyField& field : fieldsOf(body))
            if (keeps(plan, field.name)) record.fields.push_back(field);
    }
}

std::optional<Refusal> JsonLine::append(const Sky& moment, std::string& text) const {
    const std::size_t start = text.size();
    if (auto path = write(moment, text)) {
        text.resize(start);
        return nonFiniteRefusal(*path);
    }
    text += '\n';
    return std::nullopt;
}

std::optional<std::string> JsonLine::write(const Sky& moment, std::string& text) const {
    const Instant& instant = moment.state.instant;
    const std::pair<std::string_view, double> timeBase[] = {
        {"julianDay", moment.julianDay()},         {"julianDayUT", instant.julianDayUT()},
        {"julianDayTT", instant.julianDayTT()},    {"julianCenturies", julianCenturiesOf(moment.julianDay())},
        {"localSiderealTime", moment.localSiderealTime}};
    text += '{';
    bool first = true;
    for (const auto& [key, value] : timeBase) {
        if (!appendNumberMember(text, key, value, first)) return std::string(key);
        first = false;
    }
    appendKey(text, "theory", false);
    appendJsonText(text, theoryName(moment.state.bodies.theory.used));
    const ObserverSettings& o = moment.observer;
    const std::pair<std::string_view, double> observer[] = {
        {"year", o.year},         {"month", o.month},         {"day", o.day},
        {"hour", o.hour},         {"latitude", o.latitude},   {"longitude", o.longitude},
        {"hemisphereSign", o.hemisphereSign}, {"eastLongitude", o.eastLongitude()}};
    appendKey(text, "observer", false);
    text += '{';
    first = true;
    for (const auto& [key, value] : observer) {
        if (!appendNumberMember(text, key, value, first)) return "observer." + std::string(key);
        first = false;
    }
    text += '}';
    using Kind = BodyChoice::Record;
    for (const Record& record : records_) {
        if (record.body.record == Kind::row) continue;
        const std::string_view key = record.body.record == Kind::sun ? "sun" : "moon";
        appendKey(text, key, false);
        if (auto path = writeRecord(moment, record, text)) return std::string(key) + "." + *path;
    }
    appendKey(text, "bodies", false);
    text += '[';
    std::size_t k = 0;
    for (const Record& record : records_) {
        if (record.body.record != Kind::row) continue;
        if (k > 0) text += ',';
        if (auto path = writeRecord(moment, record, text)) return "bodies[" + std::to_string(k) + "]." + *path;
        ++k;
    }
    text += "]}";
    return std::nullopt;
}

std::optional<std::string> JsonLine::writeRecord(const Sky& moment, const Record& record, std::string& text) const {
    text += '{';
    bool first = true;
    for (const BodyField& field : record.fields) {
        appendKey(text, field.name, first);
        first = false;
        if (!appendCell(text, field.read(moment, record.body.row))) return std::string(field.name);
    }
    if (const Theory source = sourceOf(moment, record.body);
        record.withSource && source != moment.state.bodies.theory.used) {
        appendKey(text, sourceKey, first);
        appendJsonText(text, theoryName(source));
    }
    text += '}';
    return std::nullopt;
}

}  // namespace orr
