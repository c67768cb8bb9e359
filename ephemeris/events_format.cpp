// One writer per format over the same fields, in the same order.
#include "ephemeris/events_format.h"

#include "clock/civil_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/calendar.h"

namespace orr {
namespace {

using almanac::AlmanacEvent;
// Writes a list of almanac events as CSV, aligned text, JSON lines or an iCalendar file, with
// formatEvents choosing the writer. The table writers share fieldsOf, whose order has to match
// fieldNames and the headings in textOf; eventJson takes its numbers from the event and adds the
// eclipse details. UT dates and times go through civilOf, so the formats agree on the rounded
// second. With a clock, onClock adds a civil time to each event, as a last cell on the finished
// table lines or as a last JSON member.
constexpr long long secondsPerDay = 86400;
constexpr std::array<std::string_view, 8> fieldNames = {"instantUT", "julianDayUT", "julianDayTT", "kind",
                                                         "detail",    "bodies",      "value",       "theory"};

// The time parts stay within 0 to 23 and 0 to 59, because civilOf takes them from a remainder that
// is never negative. The year may be negative.
struct Civil {
    long long year, month, day, hour, minute, second;
};

// The UT instant rounded to the second, on the calendar the program uses.
Civil civilOf(double julianDayUT) {
    // Julian days begin at noon, so half a day is added to count from midnight: 2451545.0 gives
    // day 2451545 and 43200 seconds, which is 12:00. Rounding before the split lets 23:59:59.6
    // carry into the next day instead of showing a second 60.
    const double rounded = std::round((julianDayUT + 0.5) * static_cast<double>(secondsPerDay));
    const double seconds = std::isfinite(rounded) ? rounded : 0;  // never an event's instant
    // The clamp keeps the value inside the range of long long; converting a double beyond it is
    // undefined.
    const auto total = static_cast<long long>(std::clamp(seconds, -1e17, 1e17));
    long long days = total / secondsPerDay, rest = total % secondsPerDay;
    // Integer division rounds towards zero, so a total of -1 gives day 0 and rest -1; this turns
    // it into day -1 and 86399 seconds, or 23:59:59.
    if (rest < 0) rest += secondsPerDay, --days;
    const CalendarDate date = dateFromJulianDay(static_cast<double>(days) - 0.5);
    return {static_cast<long long>(date.year), static_cast<long long>(date.month),
            static_cast<long long>(std::floor(date.day)), rest / 3600, rest / 60 % 60, rest % 60};
}

// `form` must take exactly one double. Text over 63 characters is cut, not overrun.
std::string number(double value, const char* form) {
    char text[64];
    std::snprintf(text, sizeof text, form, value);
    return text;
}

std::string valueText(const AlmanacEvent& e) { return e.value ? number(*e.value, "%.9g") : std::string(); }

// The eight fields as text, in the order of fieldNames.
std::array<std::string, 8> fieldsOf(const AlmanacEvent& e) {
    // Six decimals of a day are steps of about 0.09 seconds, finer than the whole second in the
    // first field.
    return {isoInstant(e.instant.julianDayUT()), number(e.instant.julianDayUT(), "%.6f"),
            number(e.instant.julianDayTT(), "%.6f"), e.kind, e.detail, e.bodies, valueText(e), e.theory};
}

std::string csvOf(const std::vector<AlmanacEvent>& events) {
    std::string out;
    for (std::size_t i = 0; i < fieldNames.size(); ++i) out += std::string(i ? "," : "") + std::string(fieldNames[i]);
    out += "\n";
    for (const AlmanacEvent& e : events) {
        const auto fields = fieldsOf(e);
        for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
        out += "\n";
    }
    return out;
}

std::string textOf(const std::vector<AlmanacEvent>& events) {
    const std::array<std::string, 8> heads = {"instant (UT)", "JD (UT)", "JD (TT)", "kind", "detail", "bodies", "value", "theory"};
    std::array<std::size_t, 8> width{};
    for (std::size_t i = 0; i < heads.size(); ++i) width[i] = heads[i].size();
    // The rows are kept because the widths are known only after the last event, and the heading
    // line needs them too.
    std::vector<std::array<std::string, 8>> rows;
    for (const AlmanacEvent& e : events) {
        rows.push_back(fieldsOf(e));
        for (std::size_t i = 0; i < width.size(); ++i) width[i] = std::max(width[i], rows.back()[i].size());
    }
    auto line = [&](const std::array<std::string, 8>& cells) {
        std::string out;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool last = i + 1 == cells.size();
            // The subtraction cannot wrap below zero, since each width is the largest size in its
            // column, heading included. With a widest cell of 7, "kind" is followed by 5 spaces;
            // the last column gets none.
            out += cells[i] + (last ? "" : std::string(width[i] - cells[i].size() + 2, ' '));
        }
        return out + "\n";
    };
    std::string out = line(heads);
    for (const auto& row : rows) out += line(row);
    return out;
}

nlohmann::ordered_json contactJson(const std::optional<almanac::EclipseContact>& c) {
    if (!c) return nullptr;
    // Contacts are held in TT, so they are converted to UT to match the event's own instantUT.
    return isoInstant(Instant::fromTT(c->julianDayTT).julianDayUT());
}

// Whether the Moon stands above the observer's horizon at each contact, or
// nothing without an observer.
nlohmann::ordered_json horizonJson(const almanac::LunarEclipseContacts& c) {
    const auto up = [](const std::optional<almanac::EclipseContact>& contact) {
        // Null covers two cases: no such contact, or a contact without a horizon answer.
        return contact && contact->aboveHorizon ? nlohmann::ordered_json(*contact->aboveHorizon)
                                                : nlohmann::ordered_json(nullptr);
    };
    return {{"P1", up(c.P1)}, {"U1", up(c.U1)}, {"U2", up(c.U2)}, {"greatest", up(c.greatest)},
            {"U3", up(c.U3)}, {"U4", up(c.U4)}, {"P4", up(c.P4)}};
}

nlohmann::ordered_json eventJson(const AlmanacEvent& e) {
    nlohmann::ordered_json j;
    const auto fields = fieldsOf(e);
    j["instantUT"] = fields[0];
    // The numbers come from the event and not from its text fields, so JSON keeps the digits that
    // "%.6f" and "%.9g" drop.
    j["julianDayUT"] = e.instant.julianDayUT();
    j["julianDayTT"] = e.instant.julianDayTT();
    j["kind"] = e.kind;
    j["detail"] = e.detail;
    j["bodies"] = e.bodies;
    j["value"] = e.value ? nlohmann::ordered_json(*e.value) : nlohmann::ordered_json(nullptr);
    j["theory"] = e.theory;
    if (e.lunar) {
        j["penumbralMagnitude"] = e.lunar->penumbralMagnitude;
        j["umbralMagnitude"] = e.lunar->umbralMagnitude;
        const almanac::LunarEclipseContacts& c = e.lunar->contacts;
        j["contacts"] = {{"P1", contactJson(c.P1)}, {"U1", contactJson(c.U1)}, {"U2", contactJson(c.U2)},
                         {"greatest", contactJson(c.greatest)}, {"U3", contactJson(c.U3)},
                         {"U4", contactJson(c.U4)}, {"P4", contactJson(c.P4)}};
        // The greatest contact decides for the whole group: without its horizon answer the member
        // is left out.
        if (c.greatest && c.greatest->aboveHorizon) j["contactsAboveHorizon"] = horizonJson(c);
    }
    if (e.solar) {
        j["gamma"] = e.solar->gamma;
        // Three outcomes: an object with the circumstances, null when a place was observed without
        // any, and no member when no place was observed.
        if (e.solar->local) {
            const almanac::SolarLocalCircumstances& l = *e.solar->local;
            j["local"] = {{"begin", contactJson(l.begin)}, {"maximum", contactJson(l.maximum)},
                          {"end", contactJson(l.end)}, {"magnitude", l.magnitude}};
        } else if (e.solar->observed) {
            j["local"] = nullptr;  // not seen at the place
        }
    }
    return j;
}

std::string jsonlOf(const std::vector<AlmanacEvent>& events) {
    std::string out;
    // dump without an indent escapes line breaks inside strings, so each event stays on one line.
    for (const AlmanacEvent& e : events) out += eventJson(e).dump() + "\n";
    return out;
}

// "20270220T231305Z"
std::string calendarStamp(double julianDayUT) {
    const Civil c = civilOf(julianDayUT);
    char text[32];
    // The year has no sign handling here and fits the fixed form only from 1 to 9999, the years
    // calendarCanWrite accepts.
    std::snprintf(text, sizeof text, "%04lld%02lld%02lldT%02lld%02lld%02lldZ", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text;
}

std::string summaryOf(const AlmanacEvent& e) {
    std::string s = e.bodies + " " + e.kind;
    if (!e.detail.empty()) s += " " + e.detail;
    if (e.value) s += " " + valueText(e);
    return s;
}

std::string icsOf(const std::vector<AlmanacEvent>& events) {
    // iCalendar lines end in CR LF, so every piece added below carries both.
    std::string out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//orramund//events//EN\r\nCALSCALE:GREGORIAN\r\n";
    for (const AlmanacEvent& e : events) {
        const std::string stamp = calendarStamp(e.instant.julianDayUT());
        // The same event has the same kind, bodies and minute in every run.
        const std::string uid = e.kind + (e.detail.empty() ? "" : "-" + e.detail) + "-" + e.bodies + "-" +
                                stamp.substr(0, 13) + "@orramund";
        // DTSTAMP repeats the event's own instant and not the time of writing, so the same events
        // give the same file on every run.
        out += "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:" + stamp + "\r\nDTSTART:" + stamp +
               "\r\nSUMMARY:" + summaryOf(e) + "\r\nDESCRIPTION:theory " + e.theory + "\r\nEND:VEVENT\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}

}  // namespace

std::string isoInstant(double julianDayUT) {
    const Civil c = civilOf(julianDayUT);
    char text[48];
    // The minus is written apart because "%04lld" counts it in the width: year -44 would give
    // "-044" instead of "-0044".
    std::snprintf(text, sizeof text, "%s%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", c.year < 0 ? "-" : "",
                  c.year < 0 ? -c.year : c.year, c.month, c.day, c.hour, c.minute, c.second);
    return text;
}

bool calendarCanWrite(double julianDayUT) {
    // The test uses the rounded instant, so one in the last half second of 9999 counts as year
    // 10000 and is turned down.
    const Civil c = civilOf(julianDayUT);
    return c.year >= 1 && c.year <= 9999;
}

namespace {

// Each line of a table (its header and one line per event) with a last cell
// after `separator`: the heading, then each event on the clock.
std::string withCivilColumn(const std::string& table, const std::vector<AlmanacEvent>& events, const ZoneRules& clock,
                            std::string_view separator, std::string_view heading) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t line = 0; start < table.size(); ++line) {
        const std::size_t end = table.find('\n', start);
        out.append(table, start, end - start);
        out += separator;
        out += line == 0 ? std::string(heading) : civilTimeText(clock, events[line - 1].instant.julianDayUT());
        out += '\n';
        start = end == std::string::npos ? table.size() : end + 1;
    }
    return out;
}

std::string onClock(const std::vector<AlmanacEvent>& events, std::string_view format, const ZoneRules& clock) {
    if (format == "csv") return withCivilColumn(csvOf(events), events, clock, ",", "civilTime");
    if (format == "text") return withCivilColumn(textOf(events), events, clock, "  ", "civil time");
    // The formats left are written as JSON lines; formatEvents keeps ics away from here.
    std::string out;
    for (const AlmanacEvent& e : events) {
        nlohmann::ordered_json j = eventJson(e);
        j["civilTime"] = civilTimeText(clock, e.instant.julianDayUT());
        out += j.dump() + "\n";
    }
    return out;
}

}  // namespace

std::string formatEvents(const std::vector<AlmanacEvent>& events, std::string_view format, const ZoneRules* clock) {
    // The ics form ignores the clock, as its stamps are UT and marked with Z. A null clock leaves
    // the other formats without a civil time.
    if (clock != nullptr && format != "ics") return onClock(events, format, *clock);
    if (format == "csv") return csvOf(events);
    if (format == "jsonl") return jsonlOf(events);
    if (format == "ics") return icsOf(events);
    return textOf(events);
}

}  // namespace orr
