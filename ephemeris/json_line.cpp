// The JSON of a moment: its time base, theory and observer, then the chosen
// records with their number, name and chosen fields (each event field's civil
// twin after it on a clock), then Jupiter's moons in the whole object.
#include "ephemeris/json_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "ephemeris/ephemeris_json.h"
#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"

namespace orr {

namespace {
// Fields every cut record keeps: they say which body it is.
constexpr std::array<std::string_view, 2> identityFields = {"number", "name"};
// Serves twice: as the key written in the object, and as the field name a plan must keep for a
// record to have it.
constexpr std::string_view sourceKey = "source";
constexpr int wholeMomentIndent = 2;

// A body is known by record and row together, and no plan means that every body is chosen.
bool isChosen(const TablePlan* plan, const BodyChoice& body) {
    return plan == nullptr || std::any_of(plan->bodies.begin(), plan->bodies.end(), [&](const BodyChoice& b) {
               return b.record == body.record && b.row == body.row;
           });
}

bool keeps(const TablePlan* plan, std::string_view name) {
    const auto among = [name](const auto& names) { return std::find(names.begin(), names.end(), name) != names.end(); };
    // The null test must come first, as the later terms read the plan. Number and name pass even
    // when the plan's fields leave them out.
    return plan == nullptr || plan->allFields || among(identityFields) || among(plan->fields);
}

// Writes `"key":value`; false where the value is not finite.
bool numberMember(JsonLayout& out, std::string_view key, double value) {
    // Tested before the key is written, so a refused number leaves no key without a value. JSON
    // has no way to write NaN or infinity.
    if (!std::isfinite(value)) return false;
    out.key(key);
    appendJsonNumber(out.text(), value);
    return true;
}

void textMember(JsonLayout& out, std::string_view key, std::string_view value) {
    out.key(key);
    appendJsonText(out.text(), value);
}

// Numbers as members, in order; the key of the first that is not finite.
template <std::size_t n>
std::optional<std::string> numberMembers(JsonLayout& out, const std::pair<std::string_view, double> (&members)[n]) {
    // Members before the failing one are already in the text; JsonLine::append cuts them away
    // again.
    for (const auto& [key, value] : members)
        if (!numberMember(out, key, value)) return std::string(key);
    return std::nullopt;
}

// A whole cell (a row's number) as the integer the object holds.
bool appendWhole(std::string& text, double value) {
    // Written as a negation so that NaN fails too. The test must precede the cast to int, which is
    // undefined for a value out of range.
    if (!(std::fabs(value) <= std::numeric_limits<int>::max())) return false;
    // digits10 is 9 for a 32-bit int, which gives 12 characters; the longest value let through,
    // -2147483647, takes 11.
    std::array<char, std::numeric_limits<int>::digits10 + 3> digits{};
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int>(value)).ptr);
    return true;
}

// Writes the cell's value; false where a number is not finite.
bool appendCell(std::string& text, const FieldCell& cell) {
    // A number leaves the switch for the finite test below; the other two kinds are finished
    // within it.
    switch (cell.kind) {
        case FieldCell::Kind::text: appendJsonText(text, cell.text); return true;
        case FieldCell::Kind::whole: return appendWhole(text, cell.number);
        case FieldCell::Kind::number: break;
    }
    if (!std::isfinite(cell.number)) return false;
    appendJsonNumber(text, cell.number);
    return true;
}

// Jupiter's moons: the distance, each moon's place, and the source where it
// is not the moment's theory.
std::optional<std::string> writeJupiterMoons(const Sky& moment, JsonLayout& out) {
    out.open('{');
    // Failures return the path inside this object, such as "moons[2].x", and write puts
    // "jupiterMoons." in front.
    if (!numberMember(out, "delta", moment.jupiterMoons.delta)) return "delta";
    out.key("moons");
    out.open('[');
    for (std::size_t k = 0; k < moment.jupiterMoons.moons.size(); ++k) {
        const GalileanMoon& m = moment.jupiterMoons.moons[k];
        const std::pair<std::string_view, double> members[] = {
            {"u", m.u}, {"r", m.r}, {"x", m.x}, {"y", m.y}, {"skyOffset", m.skyOffset}};
        out.element();
        out.open('{');
        if (auto key = numberMembers(out, members)) return "moons[" + std::to_string(k) + "]." + *key;
        out.close('}');
    }
    out.close(']');
    if (const Theory source = jupiterMoonsSource(moment); source != moment.theory())
        textMember(out, sourceKey, theoryName(source));
    out.close('}');
    return std::nullopt;
}
}  // namespace

// Decides once which records and fields are written, so that append only walks the result for each
// moment. A null plan means everything. Jupiter's moons need a plan of all bodies and all fields,
// or none. The body tests zone_ because the parameter zone has been moved from.
JsonLine::JsonLine(const TablePlan* plan, std::optional<ZoneRules> zone, int indent)
    : withJupiterMoons_(plan == nullptr || (plan->allBodies && plan->allFields)), zone_(std::move(zone)),
      indent_(indent) {
    for (const BodyChoice& body : allBodies()) {
        if (!isChosen(plan, body)) continue;
        // Records follow the order of allBodies and fields that of fieldsOf, whatever order the
        // plan names them in.
        Record& record = records_.emplace_back(Record{body, {}, keeps(plan, sourceKey)});
        for (const BodyField& field : fieldsOf(body)) {
            if (!keeps(plan, field.name)) continue;
            // An empty twin name marks a field without a civil twin. Names are filled in only when
            // there is a zone, which writeRecord relies on.
            const bool twinned = zone_ && isEventField(field.name);
            record.fields.push_back({field, twinned ? std::string(field.name) + std::string(civilTwinSuffix) : ""});
        }
    }
}

JsonLine::JsonLine(const TablePlan& plan)
    : JsonLine(&plan, plan.clock ? plan.clock->zone : std::nullopt, JsonLayout::compact) {}

JsonLine JsonLine::wholeMoment(const std::optional<ZoneRules>& zone) { return JsonLine(nullptr, zone, wholeMomentIndent); }

// The text may already hold earlier lines. On a failure it is cut back to its length at entry, so
// the caller keeps those lines and no part of this one; the line end is added only after success.
std::optional<Refusal> JsonLine::append(const Sky& moment, std::string& text) const {
    const std::size_t start = text.size();
    JsonLayout out(text, indent_);
    if (auto path = write(moment, out)) {
        text.resize(start);
        return nonFiniteRefusal(*path);
    }
    text += '\n';
    return std::nullopt;
}

// Returns nullopt, or the path of the first value that is not finite. Each level puts its own name
// in front of what the level below returns: writeObserver gives "latitude" and this gives
// "observer.latitude". After a failure the brackets stay open, so the text must be thrown away, as
// append does.
std::optional<std::string> JsonLine::write(const Sky& moment, JsonLayout& out) const {
    // Worked out once for the moment and shared by the time base and the observer; a null onClock
    // tells both to leave the clock's members out.
    const std::optional<MomentOnClock> clock = zone_ ? std::optional(momentOnClock(moment, *zone_)) : std::nullopt;
    const MomentOnClock* onClock = clock ? &*clock : nullptr;
    out.open('{');
    if (auto path = writeTimeBase(moment, onClock, out)) return path;
    if (auto path = writeObserver(moment, onClock, out)) return "observer." + *path;
    using Kind = BodyChoice::Record;
    // Two passes over the records: the sun and moon are members of the outer object under their
    // own keys, while the rows must stand together in the "bodies" array.
    for (const Record& record : records_) {
        if (record.body.record == Kind::row) continue;
        const std::string_view key = record.body.record == Kind::sun ? "sun" : "moon";
        out.key(key);
        if (auto path = writeRecord(moment, record, out)) return std::string(key) + "." + *path;
    }
    out.key("bodies");
    out.open('[');
    // Counts the rows written, not body.row, so a path gives the position in the output: with two
    // rows chosen, a fault in the second is in "bodies[1]" whatever its row number.
    std::size_t k = 0;
    for (const Record& record : records_) {
        if (record.body.record != Kind::row) continue;
        out.element();
        if (auto path = writeRecord(moment, record, out)) return "bodies[" + std::to_string(k) + "]." + *path;
        ++k;
    }
    out.close(']');
    if (withJupiterMoons_) {
        out.key("jupiterMoons");
        if (auto path = writeJupiterMoons(moment, out)) return "jupiterMoons." + *path;
    }
    out.close('}');
    return std::nullopt;
}

// The Julian days, the civil time on a clock, the centuries, the sidereal time and the theory.
std::optional<std::string> JsonLine::writeTimeBase(const Sky& moment, const MomentOnClock* clock,
                                                   JsonLayout& out) const {
    const Instant& instant = moment.instant;
    const std::pair<std::string_view, double> days[] = {{"julianDay", moment.julianDay()},
                                                        {"julianDayUT", instant.julianDayUT()},
                                                        {"julianDayTT", instant.julianDayTT()}};
    // The numbers are split into two lists because civilTime stands between them, right after the
    // Julian days.
    if (auto key = numberMembers(out, days)) return key;
    if (clock != nullptr) textMember(out, "civilTime", clock->civilTime);
    const std::pair<std::string_view, double> rest[] = {{"julianCenturies", julianCenturiesOf(moment.julianDay())},
                                                        {"localSiderealTime", moment.localSiderealTime}};
    if (auto key = numberMembers(out, rest)) return key;
    textMember(out, "theory", theoryName(moment.theory()));
    return std::nullopt;
}

// The observer's date, hour and place, with the clock's zone and offset on one.
std::optional<std::string> JsonLine::writeObserver(const Sky& moment, const MomentOnClock* clock,
                                                   JsonLayout& out) const {
    const ObserverSettings& o = moment.observer;
    const std::pair<std::string_view, double> members[] = {
        {"year", o.year},         {"month", o.month},         {"day", o.day},
        {"hour", o.hour},         {"latitude", o.latitude},   {"longitude", o.longitude},
        {"hemisphereSign", o.hemisphereSign}, {"eastLongitude", o.eastLongitude()}};
    out.key("observer");
    out.open('{');
    // The object is left open on this return, and likewise for a bad utcOffset; append drops the
    // text in both cases.
    if (auto key = numberMembers(out, members)) return key;
    if (clock != nullptr) {
        textMember(out, "zone", clock->zone);
        if (!numberMember(out, "utcOffset", clock->utcOffset)) return "utcOffset";
    }
    out.close('}');
    return std::nullopt;
}

// The key goes out before its cell, so a cell that is not finite leaves a key without a value,
// which append removes with the rest of the line.
std::optional<std::string> JsonLine::writeRecord(const Sky& moment, const Record& record, JsonLayout& out) const {
    out.open('{');
    for (const auto& [field, twin] : record.fields) {
        out.key(field.name);
        if (!appendCell(out.text(), field.read(moment, record.body.row))) return std::string(field.name);
        if (twin.empty()) continue;
        out.key(twin);
        // A twin has a name only if the constructor found a zone, so zone_ holds a value here.
        const auto civil = eventOnClock(moment, record.body.record, record.body.row, field.name, *zone_);
        if (civil) {
            appendJsonText(out.text(), *civil);
        } else {
            // Without a civil time for the event the twin is written as null and not left out, so
            // a record has the same keys for its fields at every moment.
            out.text() += "null";
        }
    }
    // Named only where the plan keeps "source" and the body's theory differs from the moment's,
    // which is already in the time base.
    if (const Theory source = sourceOf(moment, record.body);
        record.withSource && source != moment.theory())
        textMember(out, sourceKey, theoryName(source));
    out.close('}');
    return std::nullopt;
}

}  // namespace orr
