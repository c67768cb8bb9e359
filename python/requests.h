// The ephemeris command's request from the module's keyword arguments (each
// the text the command line would carry), and the moments of a table given
// as a list of instants.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ephemeris/ephemeris_moment.h"
#include "ephemeris/ephemeris_observer.h"
#include "ephemeris/events_request.h"
#include "ephemeris/table_plan.h"

namespace orr {

// The request of the option names without their dashes ("date", "lat",
// "from", "yes", "tz" …); a name the command does not take is refused.
// --place looks names up in `gazetteerFile`.
std::variant<EphemerisRequest, Refusal> requestOf(const std::map<std::string, std::string>& options,
                                                 const std::filesystem::path& gazetteerFile);

// The events command's options of the option names without their dashes
// ("from", "lat", "kinds", "utc" …); a name the command does not take is
// refused. --place looks names up in `gazetteerFile`.
std::variant<EventsOptions, Refusal> eventsOptionsOf(const std::map<std::string, std::string>& options,
                                                     const std::filesystem::path& gazetteerFile);

// The table's plan on the request's clock (--utc, --tz, --place), as the
// command makes it: --place's latitude and longitude where none are given.
std::variant<TablePlan, Refusal> planOnClock(const EphemerisRequest& request, const std::string& today);

// An instant as the program's own time: the Julian Day of 0 h of the
// observer's date and the hour of local mean time after it.
struct LocalInstant {
    double midnightJulianDay = 0;
    double hour = 0;
};

// The observers of a list of instants at the plan's place, each checked as
// the table checks its dates (the years in which the numbers stay finite).
std::variant<std::vector<ObserverSettings>, Refusal> observersAt(const std::vector<LocalInstant>& instants,
                                                                 const TablePlan& plan, bool yes);

// The plan of a table over a list of instants: the request's place, bodies,
// fields, theory and jobs checked as the command checks them.
std::variant<TablePlan, Refusal> planForInstants(EphemerisRequest request, const std::string& today);

// Whether the precise theory is asked for and misses any of the observers.
bool beyondPrecise(const TablePlan& plan, const std::vector<ObserverSettings>& observers);

// 0 h of a date "Y-M-D" as the command reads it (the day's fraction as hours).
std::variant<LocalInstant, Refusal> instantOfDate(const std::string& option, const std::string& text);

}  // namespace orr
