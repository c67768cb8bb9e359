// One moment of the ephemeris: the request read on its clock, the sky of
// that moment and its JSON text, every number checked to be finite. The
// `ephemeris` command prints it as JSON or as the data pages; the Python
// module hands the JSON over.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "engine/sky.h"
#include "ephemeris/ephemeris_observer.h"

namespace orr {

// The command's name, in front of every line it writes on standard error.
inline constexpr std::string_view ephemerisCommandPrefix = "orramund ephemeris: ";
// Said when the precise theory is asked for a moment beyond its years.
inline constexpr std::string_view beyondPreciseNote =
    "warning: the precise theory reaches the years 1000 to 2999 only (1000-01-01 0h TT up to 3000-01-01 0h TT); "
    "the faithful theory is used there\n";

struct EphemerisMoment {
    Sky sky;
    std::string json;  // the moment's indented JSON, with the clock's fields when a zone is chosen
};

// The moment of the request (its --date, --hour, --lat, --lon, --theory and
// clock options; without --date the system date `today`). The notes the user
// must read (a repeated hour, the precise theory's years) go to `err`, each a
// line with the command's name, before any refusal is returned.
std::variant<EphemerisMoment, Refusal> ephemerisMoment(const EphemerisRequest& request, const std::string& today,
                                                       std::ostream& err);

}  // namespace orr
