// The ephemeris command on the user's clock (--utc, --tz, --place): the
// typed date and hour read as that clock's, and the moment's and events'
// times written on it beside the program's own local mean time.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ephemeris/ephemeris_json.h"
#include "ephemeris/ephemeris_observer.h"
#include "clock/clock_options.h"
#include "engine/sky.h"
#include "engine/sky_fields.h"

namespace orr {

// The request's clock and place, or nothing when no clock option is given.
std::variant<std::optional<ClockChoice>, Refusal> requestClock(const EphemerisRequest& request);

// The request with --place's latitude and longitude where --lat and --lon
// are not given.
EphemerisRequest withPlace(EphemerisRequest request, const ClockChoice& clock);

// The observer at the local mean date and hour of a date and hour on the
// clock (as the options read them); `note` receives a repeated hour's choice.
std::variant<ObserverSettings, Refusal> observerOnClock(const ObserverSettings& civil, const ClockChoice& clock,
                                                        std::string& note);

// The event fields that have a civil twin ("riseTime" gives "riseTimeCivil").
constexpr std::string_view civilTwinSuffix = "Civil";
std::span<const std::string_view> eventFieldNames();
bool isEventField(std::string_view field);

// The moment's own fields on the clock, in order: julianDayUT, civilTime,
// utcOffset (hours) and zone.
struct MomentOnClock {
    double julianDayUT = 0;
    std::string civilTime;
    double utcOffset = 0;
    std::string zone;
};
MomentOnClock momentOnClock(const Sky& moment, const ZoneRules& zone);

// The civil twin of an event field of a body, or nothing where the body never
// rises or never sets (and for a field that is no event, or a body without it).
std::optional<std::string> eventOnClock(const Sky& moment, BodyChoice::Record record, int row,
                                        std::string_view field,
                                        const ZoneRules& zone);

// The moment's JSON with the clock's fields: julianDayUT and civilTime at the
// top, zone and utcOffset in the observer, each event field's twin after it.
void addClockFields(EphemerisJson& object, const Sky& moment, const ZoneRules& zone);

}  // namespace orr
