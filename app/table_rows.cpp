// Table rows: numbers written in their shortest form that reads back as the
// same double, text quoted as RFC 4180 asks, JSON lines cut to the choice.
#include "app/table_rows.h"

#include <algorithm>
#include <cmath>

#include "app/csv_text.h"
#include "app/ephemeris_json.h"
#include "engine/precise/precise_theory.h"

namespace orr {
namespace {

// Writes the moments of a table as CSV rows or JSON lines, appended to the caller's text. The
// constructor looks up a reader for each chosen body and field once; after that appendMoment
// computes the sky of one moment and hands it to the CSV or the JSON writer. A number to be
// written that is not finite makes the whole moment a refusal, which leaves none of its rows in
// the text.
constexpr std::string_view csvLeadColumns = "julianDay,year,month,day,hour,body";
// After the chosen fields: the moment on the other time scales and the
// theory that produced the row.
constexpr std::string_view csvTrailColumns = ",julianDayUT,julianDayTT,theory";

// Keeps only the chosen fields of a record (a row keeps its number and name).
void keepFields(EphemerisJson& record, const std::vector<std::string_view>& fields) {
    // A chosen field that the record lacks is simply absent here, where a CSV row leaves an empty
    // cell.
    EphemerisJson kept = EphemerisJson::object();
    for (auto& [key, value] : record.items())
        if (key == "number" || key == "name" || std::find(fields.begin(), fields.end(), key) != fields.end())
            kept[key] = value;
    record = std::move(kept);
}

// The sun and moon are looked up with the default row 0, so their BodyChoice must carry row 0 to
// match.
bool chosen(const TablePlan& plan, BodyChoice::Record record, int row = 0) {
    return std::any_of(plan.bodies.begin(), plan.bodies.end(),
                       [&](const BodyChoice& b) { return b.record == record && b.row == row; });
}

}  // namespace

TableRows::TableRows(const TablePlan& plan) : plan_(plan) {
    for (const BodyChoice& body : plan.bodies) {
        const auto fields = fieldsOf(body);
        std::vector<CellReader>& readers = readers_.emplace_back();
        for (std::string_view name : plan.fields) {
            const auto field = std::find_if(fields.begin(), fields.end(), [&](const BodyField& f) { return f.name == name; });
            // A body without the field gets a null reader rather than none, so readers_[b][f]
            // stays in step with plan_.bodies[b] and plan_.fields[f].
            readers.push_back(field == fields.end() ? nullptr : field->read);
        }
    }
}

// Gives an empty string for JSON or when no header is wanted. Two chosen fields make 6 + 2 + 3 =
// 11 columns, in the order appendCsv writes its cells.
std::string TableRows::header() const {
    if (plan_.format != TableFormat::csv || !plan_.withHeader) return {};
    std::string text(csvLeadColumns);
    for (std::string_view name : plan_.fields) (text += ',') += name;
    return text.append(csvTrailColumns) + "\r\n";
}

std::optional<Refusal> TableRows::appendMoment(std::uint64_t k, std::string& text) const {
    // The sky is computed once for the moment and shared by all its bodies.
    const Sky moment = skyOfObserver(plan_.observerAt(k), plan_.theory);
    return plan_.format == TableFormat::csv ? appendCsv(moment, text) : appendJsonLine(moment, text);
}

std::optional<Refusal> TableRows::appendCsv(const Sky& moment, std::string& text) const {
    // Where this moment's rows begin, for cutting them off again on a refusal.
    const std::size_t start = text.size();
    // The lead and trail cells are the same for every body of the moment, so their numbers are
    // formatted once, outside the loop.
    std::string lead;
    for (double value : {moment.julianDay(), moment.observer.year, moment.observer.month, moment.observer.day,
                         moment.observer.hour}) {
        appendCsvNumber(lead, value);
        lead += ',';
    }
    std::string trail;
    for (double value : {moment.state.instant.julianDayUT(), moment.state.instant.julianDayTT()}) {
        trail += ',';
        appendCsvNumber(trail, value);
    }
    CsvCursor out(text);
    for (std::size_t b = 0; b < plan_.bodies.size(); ++b) {
        const BodyChoice& body = plan_.bodies[b];
        out.put(lead);
        out.put(body.name);
        for (std::size_t f = 0; f < plan_.fields.size(); ++f) {
            out.put(',');
            const CellReader read = readers_[b][f];
            // The comma is already written, so skipping the value leaves an empty cell and the
            // later columns keep their places.
            if (read == nullptr) continue;
            const FieldCell cell = read(moment, body.row);
            if (cell.kind == FieldCell::Kind::text) {
                out.text(cell.text);
            } else if (std::isfinite(cell.number)) {
                out.number(cell.number);
            } else {
                // Cuts back to the start of the moment, not of the row: a bad number in the third
                // body also removes the first two rows.
                out.cutTo(start);
                return nonFiniteRefusal(std::string(body.name) + " " + std::string(plan_.fields[f]));
            }
        }
        out.put(trail);
        out.put(',');
        out.put(theoryName(sourceOf(moment, body)));  // the theory of this row's numbers
        out.put("\r\n");
    }
    return std::nullopt;
}

std::optional<Refusal> TableRows::appendJsonLine(const Sky& moment, std::string& text) const {
    EphemerisJson object = momentJson(moment);
    // With all bodies and all fields chosen the object goes out whole; otherwise it is cut down in
    // place.
    if (!plan_.allBodies || !plan_.allFields) {
        using Record = BodyChoice::Record;
        object.erase("jupiterMoons");  // not a body: in the whole object only
        for (auto [key, record] : {std::pair{"sun", Record::sun}, std::pair{"moon", Record::moon}}) {
            if (!chosen(plan_, record)) {
                object.erase(key);
            } else if (!plan_.allFields) {
                keepFields(object[key], plan_.fields);
            }
        }
        // Rows keep the order they have in the object, whereas the CSV rows follow the order of
        // plan_.bodies.
        EphemerisJson rows = EphemerisJson::array();
        for (EphemerisJson& row : object["bodies"])
            if (chosen(plan_, Record::row, row["number"].get<int>())) {
                if (!plan_.allFields) keepFields(row, plan_.fields);
                rows.push_back(std::move(row));
            }
        // Replaced only after the loop, which walks the old array and moves the chosen rows out of
        // it.
        object["bodies"] = std::move(rows);
    }
    // Checked after the cut, so a bad number in a field nobody chose does not refuse the moment,
    // and before the text is touched, so there is nothing to take back.
    if (auto field = firstNonFinite(object)) return nonFiniteRefusal(*field);
    text += object.dump();
    text += '\n';
    return std::nullopt;
}

}  // namespace orr
