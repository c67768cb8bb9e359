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

// Each name leads to a pointer to member, so the one loop in optionsOf can fill the request of
// either command.
template <class Request>
using TextFields = std::map<std::string, std::optional<std::string> Request::*, std::less<>>;
// Every option of the ephemeris command that takes a value, by its name without dashes.
const TextFields<EphemerisRequest> ephemerisOptions = {
    {"date", &EphemerisRequest::date},     {"hour", &EphemerisRequest::hour},
    {"lat", &EphemerisRequest::latitude},  {"lon", &EphemerisRequest::longitude},
    {"format", &EphemerisRequest::format}, {"theory", &EphemerisRequest::theory},
    {"from", &EphemerisRequest::from},     {"to", &EphemerisRequest::to},
    {"step", &EphemerisRequest::step},     {"bodies", &EphemerisRequest::bodies},
    {"fields", &EphemerisRequest::fields}, {"jobs", &EphemerisRequest::jobs},
    {"shard", &EphemerisRequest::shard},
};
// And of the events command.
const TextFields<EventsOptions> eventsOptions = {
    {"from", &EventsOptions::from},     {"to", &EventsOptions::to},         {"lat", &EventsOptions::latitude},
    {"lon", &EventsOptions::longitude}, {"kinds", &EventsOptions::kinds},   {"bodies", &EventsOptions::bodies},
    {"within", &EventsOptions::within}, {"theory", &EventsOptions::theory}, {"format", &EventsOptions::format},
};
// The clock options, by their names without dashes.
const TextFields<ClockRequest> clockOptions = {
    {"tz", &ClockRequest::zone}, {"place", &ClockRequest::place}, {"fold", &ClockRequest::fold}};

// A command's flag by its name without dashes: "utc", and "yes" where the
// command has it.
template <class Request>
bool* flagOf(Request& request, std::string_view name) {
    if (name == "utc") return &request.clock.utc;
    // Decided at compile time, so a request type without a yes member still compiles; there the
    // name "yes" gets a null pointer and optionsOf refuses it as unknown.
    if constexpr (requires { request.yes; }) {
        if (name == "yes") return &request.yes;
    }
    return nullptr;
}

// A command's options from their names: a flag set by "1", the clock's
// texts, then the command's own.
template <class Request>
std::variant<Request, Refusal> optionsOf(const std::map<std::string, std::string>& options,
                                         const TextFields<Request>& texts, const std::filesystem::path& gazetteerFile) {
    Request request;
    request.gazetteerFile = gazetteerFile;
    for (const auto& [name, value] : options) {
        // A flag takes its value from the text: "1" sets it, and any other text, such as "true" or
        // an empty one, leaves it false.
        if (bool* flag = flagOf(request, name)) {
            *flag = value == "1";
            continue;
        }
        // The clock's names are shared by both commands, so they are looked up before the
        // command's own table.
        if (const auto clock = clockOptions.find(name); clock != clockOptions.end()) {
            request.clock.*(clock->second) = value;
            continue;
        }
        const auto option = texts.find(name);
        // The first unknown name ends the reading, and the half-filled request is dropped; the
        // name "colour" gives "no option --colour".
        if (option == texts.end()) return Refusal{"no option --" + name};
        // The text is stored as it came; its meaning is not checked in this loop.
        request.*(option->second) = value;
    }
    return request;
}

// A day a table's plan is checked with when its moments come as a list.
constexpr std::string_view anyDay = "2000-1-1";
constexpr double hoursPerDay = 24;
// A quarter of a day past midnight: the date of the day, safe from rounding.
constexpr double dateOffset = 0.25;

// Both end years belong to the range. A NaN year fails the comparisons and counts as outside.
bool inFiniteYears(double year) { return year >= firstFiniteYear && year <= lastFiniteYear; }

Refusal outsideFiniteYears(const std::string& which, double year) {
    return Refusal{which + "the year " + shownNumber(year) + " is outside the years " + shownNumber(firstFiniteYear) +
                   " to " + shownNumber(lastFiniteYear) + ", where every value stays finite"};
}

std::optional<Refusal> checkInstant(std::size_t k, const LocalInstant& instant, const CalendarDate& date) {
    const std::string which = "instant " + std::to_string(k) + ": ";
    // This test comes first because observersAt passes an empty date for a time that is not
    // finite, so the year below means something only once it has passed.
    if (!std::isfinite(instant.midnightJulianDay) || !std::isfinite(instant.hour))
        return Refusal{which + "not a finite time"};
    // 24 is accepted as well as 0, so the end of a day can be given under that day's own date.
    if (!(instant.hour >= 0 && instant.hour <= hoursPerDay))
        return Refusal{which + "the hour " + shownNumber(instant.hour) + " is not between 0 and 24"};
    if (!inFiniteYears(date.year)) return outsideFiniteYears(which, date.year);
    return std::nullopt;
}

}  // namespace

std::variant<EphemerisRequest, Refusal> requestOf(const std::map<std::string, std::string>& options,
                                                 const std::filesystem::path& gazetteerFile) {
    return optionsOf(options, ephemerisOptions, gazetteerFile);
}

std::variant<EventsOptions, Refusal> eventsOptionsOf(const std::map<std::string, std::string>& options,
                                                     const std::filesystem::path& gazetteerFile) {
    return optionsOf(options, eventsOptions, gazetteerFile);
}

// The request is taken by value because its range is overwritten here: a one-day table on anyDay
// passes through the same planning as a real one. The moments themselves come later from
// observersAt, which takes only the place settings from this plan.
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
    // A reference into the local variant, so clock must stay alive and unchanged until the plan
    // has its copy. It may hold no choice, and then the request is planned as it stands.
    const std::optional<ClockChoice>& onClock = std::get<std::optional<ClockChoice>>(clock);
    auto plan = planTable(onClock ? withPlace(request, *onClock) : request, today, std::thread::hardware_concurrency());
    // Only a finished plan receives the clock; a refusal from planTable is returned untouched.
    if (TablePlan* made = std::get_if<TablePlan>(&plan)) made->clock = onClock;
    return plan;
}

std::variant<std::vector<ObserverSettings>, Refusal> observersAt(const std::vector<LocalInstant>& instants,
                                                                 const TablePlan& plan, bool yes) {
    // Counted before anything is reserved or converted. Exactly momentsWithoutAsking moments still
    // pass without yes.
    if (instants.size() > momentsWithoutAsking && !yes)
        return Refusal{"the table has " + std::to_string(instants.size()) + " moments, more than " +
                       std::to_string(momentsWithoutAsking) + "; add --yes to make it"};
    std::vector<ObserverSettings> observers;
    observers.reserve(instants.size());
    for (std::size_t k = 0; k < instants.size(); ++k) {
        const LocalInstant& instant = instants[k];
        // The offset keeps a midnight that was rounded down on its own date: 2451544.5 is 0 h of
        // 2000 January 1, and a value a hair below it would read as December 31, but with 0.25
        // added it is about 2451544.75, still January 1. A time that is not finite is never
        // converted.
        const CalendarDate date = std::isfinite(instant.midnightJulianDay)
                                      ? dateFromJulianDay(instant.midnightJulianDay + dateOffset)
                                      : CalendarDate{};
        // One bad instant refuses the whole list; k counts from 0, so the message for the first
        // one says "instant 0".
        if (auto refusal = checkInstant(k, instant, date)) return *refusal;
        // Starting from a copy of the plan's place keeps its other settings; only the date and
        // hour differ between the observers. An hour of 24 stays with its own date and is not
        // turned into 0 h of the next.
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
    // One moment out of the theory's reach is enough, and the search stops there. The place counts
    // too, through its east longitude.
    for (const ObserverSettings& o : observers)
        if (!preciseTheoryReaches(julianDayFromDate(o.year, o.month, o.day, o.hour), o.eastLongitude())) return true;
    return false;
}

std::variant<LocalInstant, Refusal> instantOfDate(const std::string& option, const std::string& text) {
    auto read = readDate(option, text);
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
    const auto [year, month, day] = std::get<std::array<double, 3>>(read);
    if (!inFiniteYears(year)) return outsideFiniteYears(option + ": ", year);
    // The day may carry a fraction, which becomes hours: day 1.75 of January 2000 gives whole 1,
    // the midnight 2451544.5 and the hour 0.75 x 24 = 18.
    const double whole = std::floor(day);
    return LocalInstant{julianDayFromDate(year, month, whole, 0), (day - whole) * hoursPerDay};
}

}  // namespace orr
