// The program's starting moment and place from its command line: --date,
// --hour (a number, or `now`), --lat, --lon and --place, read on the clock of
// --utc, --tz or --place as the ephemeris command reads them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "ephemeris/ephemeris_observer.h"
#include "clock/clock_options.h"

namespace orr {

struct StartRequest {
    std::optional<std::string> date, hour, latitude, longitude;
    ClockRequest clock;
    bool given() const { return date || hour || latitude || longitude || clock.given(); }
};

inline constexpr std::string_view nowWord = "now";

struct StartMoment {
    ObserverSettings observer;  // the date and hour in local mean time, as the program keeps them
    bool place = false;         // latitude and longitude given (--lat, --lon or --place)
    std::string note;           // a repeated hour's choice, for standard error
    std::optional<ClockChoice> clock;  // the clock the screens show
};

// Nothing when none of the options is given; `nowJulianDayUT` is the
// instant `--hour now` names.
std::variant<std::optional<StartMoment>, Refusal> readStartMoment(const StartRequest& request, const std::string& today,
                                                                  const std::filesystem::path& gazetteerFile,
                                                                  double nowJulianDayUT);

// The present instant from the system clock, as a Julian day in UT.
double julianDayUTNow();

}  // namespace orr
