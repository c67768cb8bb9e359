// Keyword arguments into the command's request, and lists of instants into
// the observers of a table.
#include "python/requests.h"

#include <cmath>
#include <thread>

#include "ephemeris/ephemeris_clock.h"
#include "ephemeris/shown_number.h"
#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"

namespace orr {
namespace {

using Text = std::optional<std::string> EphemerisRequest::*;
// Every option of the command that takes a value, by its name without dashes.
const std::map<std::string, Text, std::less<>> textOptions = {
    {"date", &EphemerisRequest::date},     {"hour", &EphemerisRequest::hour},
    {"lat", &EphemerisRequest::latitude},  {"lon", &EphemerisRequest::longitude},
    {"format", &EphemerisRequest::format}, {"theory", &EphemerisRequest::theory},
    {"from", &EphemerisRequest::from},     {"to", &EphemerisRequest::to},
    {"step", &EphemerisRequest::step},     {"bodies", &EphemerisRequest::bodies},
    {"fields", &EphemerisRequest::fields}, {"jobs", &EphemerisRequest::jobs},
    {"shard", &EphemerisRequest::shard},
};
using ClockText = std::optional<std::string> ClockRequest::*;
// The clock options, by their names without dashes.
const std::map<std::string, ClockText, std::less<>> clockOptions = {
    {"tz", &ClockRequest::zone}, {"place", &ClockRequest::place}, {"fold", &ClockRequest::fold}};

// A day a table's plan is checked with when its moments come as a list.
constexpr std::string_view anyDay = "2000-1-1";
constexpr double hoursPerDay = 24;
// A quarter of a day past midnight: the date of the day, safe from rounding.
constexpr double dateOffset = 0.25;

bool inFiniteYears(double year) { return year >= firstFiniteYear && year <= lastFiniteYear; }

Refusal outsideFiniteYears(const std::string& which, double year) {
    return Refusal{which + "the year " + shownNumber(year) + " is outside the years " + shownNumber(firstFiniteYear) +
                   " to " + shownNumber(lastFiniteYear) + ", where every value stays finite"};
}

std::optional<Refusal> checkInstant(std::size_t k, const LocalInstant& instant, const CalendarDate& date) {
    const std::string which = "instant " + std::to_string(k) + ": ";
    if (!std::isfinite(instant.midnightJulianDay) || !std::isfinite(instant.hour))
        return Refusal{which + "not a finite time"};
    if (!(instant.hour >= 0 && instant.hour <= hoursPerDay))
        return Refusal{which + "the hour " + shownNumber(instant.hour) + " is not between 0 and 24"};
    if (!inFiniteYears(date.year)) return outsideFiniteYears(which, date.year);
    return std::nullopt;
}

}  // namespace

std::variant<EphemerisRequest, Refusal> requestOf(const std::map<std::string, std::string>& options,
                                                 const std::filesystem::path& gazetteerFile) {
    EphemerisRequest request;
    request.gazetteerFile = gazetteerFile;
    for (const auto& [name, value] : options) {
        if (name == "yes" || name == "utc") {
            (name == "yes" ? request.yes : request.clock.utc) = value == "1";
            continue;
        }
        if (const auto clock = clockOptions.find(name); clock != clockOptions.end()) {
            request.clock.*(clock->second) = value;
            continue;
        }
        const auto option = textOptions.find(name);
        if (option == textOptions.end()) return Refusal{"no option --" + name};
        request.*(option->second) = value;
    }
    return request;
}

std::variant<TablePlan, Refusal> planForInstants(EphemerisRequest request, const std::string& today) {
    if (request.from || request.to || request.step || request.hour)
        return Refusal{"a list of instants has no --from, --to, --step or --hour"};
    request.from = request.to = std::string(anyDay);
    request.step = "1d";
    return planOnClock(request, today);
}

std::variant<TablePlan, Refusal> planOnClock(const EphemerisRequest& request, const std::string& today) {
    auto clock = requestClock(request);
    if (const Refusal* refusal = std::get_if<Refusal>(&clock)) return *refusal;
    const std::optional<ClockChoice>& onClock = std::get<std::optional<ClockChoice>>(clock);
    auto plan = planTable(onClock ? withPlace(request, *onClock) : request, today, std::thread::hardware_concurrency());
    if (TablePlan* made = std::get_if<TablePlan>(&plan)) made->clock = onClock;
    return plan;
}

std::variant<std::vector<ObserverSettings>, Refusal> observersAt(const std::vector<LocalInstant>& instants,
                                                                 const TablePlan& plan, bool yes) {
    if (instants.size() > momentsWithoutAsking && !yes)
        return Refusal{"the table has " + std::to_string(instants.size()) + " moments, more than " +
                       std::to_string(momentsWithoutAsking) + "; add --yes to make it"};
    std::vector<ObserverSettings> observers;
    observers.reserve(instants.size());
    for (std::size_t k = 0; k < instants.size(); ++k) {
        const LocalInstant& instant = instants[k];
        const CalendarDate date = std::isfinite(instant.midnightJulianDay)
                                      ? dateFromJulianDay(instant.midnightJulianDay + dateOffset)
                                      : CalendarDate{};
        if (auto refusal = checkInstant(k, instant, date)) return *refusal;
        ObserverSettings observer = plan.place;
        observer.year = date.year;
        observer.month = date.month;
        observer.day = date.day;
        observer.hour = instant.hour;
        observers.push_back(observer);
    }
    return observers;
}

bool beyondPrecise(const TablePlan& plan, const std::vector<ObserverSettings>& observers) {
    if (plan.theory != Theory::precise) return false;
    for (const ObserverSettings& o : observers)
        if (!preciseTheoryReaches(julianDayFromDate(o.year, o.month, o.day, o.hour), o.eastLongitude())) return true;
    return false;
}

std::variant<LocalInstant, Refusal> instantOfDate(const std::string& option, const std::string& text) {
    auto read = readDate(option, text);
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
    const auto [year, month, day] = std::get<std::array<double, 3>>(read);
    if (!inFiniteYears(year)) return outsideFiniteYears(option + ": ", year);
    const double whole = std::floor(day);
    return LocalInstant{julianDayFromDate(year, month, whole, 0), (day - whole) * hoursPerDay};
}

}  // namespace orr
