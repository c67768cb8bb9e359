// Table rows: numbers written in their shortest form that reads back as the
// same double, text quoted as RFC 4180 asks, JSON lines cut to the choice or
// whole, written straight out.
#include "ephemeris/table_rows.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/csv_text.h"
#include "ephemeris/ephemeris_clock.h"
#include "engine/precise/precise_theory.h"

namespace orr {
namespace {

constexpr std::string_view csvLeadColumns = "julianDay,year,month,day,hour,body";
// After the chosen fields: the moment on the other time scales and the
// theory that produced the row.
constexpr std::string_view csvTrailColumns = ",julianDayUT,julianDayTT,theory";
// After the lead, on the user's clock.
constexpr std::string_view csvClockColumns = ",civilTime,utcOffset,zone";

// ",civilTime,utcOffset,zone" of a moment on the clock.
std::string momentClockColumns(const Sky& moment, const ZoneRules& zone) {
    const MomentOnClock clock = momentOnClock(moment, zone);
    std::string columns = ",";
    columns += clock.civilTime;
    columns += ',';
    appendCsvNumber(columns, clock.utcOffset);
    columns += ',';
    appendCsvText(columns, clock.zone);
    return columns;
}

}  // namespace

TableRows::TableRows(const TablePlan& plan)
    : plan_(plan), dayEvents_(plan.allFields || std::any_of(plan.fields.begin(), plan.fields.end(), fromDayEvents)) {
    if (plan.format == TableFormat::jsonl) jsonLine_.emplace(plan);
    for (const BodyChoice& body : plan.bodies) {
        const auto fields = fieldsOf(body);
        std::vector<CellReader>& readers = readers_.emplace_back();
        for (std::string_view name : plan.fields) {
            const auto field = std::find_if(fields.begin(), fields.end(), [&](const BodyField& f) { return f.name == name; });
            readers.push_back(field == fields.end() ? nullptr : field->read);
        }
    }
}

std::string TableRows::header() const {
    if (plan_.format != TableFormat::csv || !plan_.withHeader) return {};
    std::string text(csvLeadColumns);
    const bool onClock = plan_.clock && plan_.clock->zone;
    if (onClock) text += csvClockColumns;
    for (std::string_view name : plan_.fields) {
        (text += ',') += name;
        if (onClock && isEventField(name)) ((text += ',') += name) += civilTwinSuffix;
    }
    return text.append(csvTrailColumns) + "\r\n";
}

std::optional<Refusal> TableRows::appendMoment(std::uint64_t k, std::string& text) const {
    std::variant<ObserverSettings, Refusal> observer = plan_.observerAt(k);
    std::string note;  // a repeated hour takes the --fold choice in every row, said once before the table
    if (plan_.clock) observer = observerOnClock(std::get<ObserverSettings>(observer), *plan_.clock, note);
    if (const Refusal* refusal = std::get_if<Refusal>(&observer)) return *refusal;
    const ObserverSettings& place = std::get<ObserverSettings>(observer);
    const Sky moment = skyAt(instantOf(place), place, plan_.theory, {.dayEvents = dayEvents_});
    return plan_.format == TableFormat::csv ? appendCsv(moment, text) : appendJsonLine(moment, text);
}

std::optional<Refusal> TableRows::appendCsv(const Sky& moment, std::string& text) const {
    const std::size_t start = text.size();
    std::string lead;
    for (double value : {moment.julianDay(), moment.observer.year, moment.observer.month, moment.observer.day,
                         moment.observer.hour}) {
        appendCsvNumber(lead, value);
        lead += ',';
    }
    std::string trail;
    for (double value : {moment.instant.julianDayUT(), moment.instant.julianDayTT()}) {
        trail += ',';
        appendCsvNumber(trail, value);
    }
    const ZoneRules* zone = plan_.clock && plan_.clock->zone ? &*plan_.clock->zone : nullptr;
    const std::string clockColumns = zone != nullptr ? momentClockColumns(moment, *zone) : std::string();
    CsvCursor out(text);
    for (std::size_t b = 0; b < plan_.bodies.size(); ++b) {
        const BodyChoice& body = plan_.bodies[b];
        out.put(lead);
        out.put(body.name);
        out.put(clockColumns);
        for (std::size_t f = 0; f < plan_.fields.size(); ++f) {
            out.put(',');
            const CellReader read = readers_[b][f];
            if (read != nullptr) {
                const FieldCell cell = read(moment, body.row);
                if (cell.kind == FieldCell::Kind::text) {
                    out.text(cell.text);
                } else if (std::isfinite(cell.number)) {
                    out.number(cell.number);
                } else {
                    out.cutTo(start);
                    return nonFiniteRefusal(std::string(body.name) + " " + std::string(plan_.fields[f]));
                }
            }
            if (zone == nullptr || !isEventField(plan_.fields[f])) continue;
            out.put(',');  // the civil twin's column, after the field's own
            if (read != nullptr)
                out.put(eventOnClock(moment, body.record, body.row, plan_.fields[f], *zone).value_or(std::string()));
        }
        out.put(trail);
        out.put(',');
        out.put(theoryName(sourceOf(moment, body)));  // the theory of this row's numbers
        out.put("\r\n");
    }
    return std::nullopt;
}

std::optional<Refusal> TableRows::appendJsonLine(const Sky& moment, std::string& text) const {
    return jsonLine_->append(moment, text);
}

}  // namespace orr
