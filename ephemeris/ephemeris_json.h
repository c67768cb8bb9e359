// The ephemeris command's JSON form: the time base, the observer, the Sun,
// the Moon, rows 1 to 10 and Jupiter's moons under their field names.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/sky.h"

namespace orr {

using EphemerisJson = nlohmann::ordered_json;

// The moment as one JSON object in the command's field order.
EphemerisJson momentJson(const Sky& moment);

// The theory of Jupiter's moons at the moment (another one's where the
// moment's theory has none of its own).
Theory jupiterMoonsSource(const Sky& moment);

// The object's text; every number reads back as the same double.
std::string ephemerisJsonText(const EphemerisJson& object);

// The path ("sun.riseTime", "bodies[4].geoDistance") of the first number in
// the object that is a NaN or an infinity, if there is one.
std::optional<std::string> firstNonFinite(const EphemerisJson& object);

}  // namespace orr
