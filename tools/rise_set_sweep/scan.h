// The reference for the rising, transit and setting of a local date: a plain
// scan, minute by minute (or at any step), of the precise theory's own
// apparent places with no interpolation over the days (every sample is the
// full theory at its instant), against the horizon the theory uses; every
// sign change between samples is then bisected on the same places to well
// under a second.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/body_table.h"
#include "engine/precise/apparent_place.h"
#include "engine/precise/event_search.h"

namespace sweep {

struct Target {
    const char* name;
    orr::precise::Source source;
    orr::precise::Horizon horizon;
    int row;  // the body's row in the table, or −1 for the Sun, −2 for the Moon
};

inline constexpr int sunRow = -1, moonRow = -2;
inline constexpr std::size_t targetCount = 11;
extern const std::array<Target, targetCount> targets;

struct Place {
    double latitude, eastLongitude;  // degrees
};

// The height above the body's horizon (degrees) and the hour angle (degrees,
// −180 … 180) at a UT Julian Day.
struct Look {
    double height, hourAngle;
};
Look lookAt(const Target& target, const Place& place, double universalDay);

// What the date holds, in hours from its 0 h (local mean time), by the same
// rules as the program's pages: the first rising and setting of the date,
// else of the next date; the flag when the date has no crossing or one kind
// of crossing is missing from both dates.
struct Expected {
    orr::RiseFlag flag = orr::RiseFlag::risesAndSets;
    std::optional<double> rise, set, transit;
    int crossingsInDate = 0;
    double closestHeight = 0;  // degrees: the smallest |height| of the samples, how near a graze it came
    std::vector<double> dateTurns;  // heights (degrees) of the samples where the height turns, within the date
};

// Scans the date that starts at `dateStartUT` and the next date at `stepDays`.
Expected scanDate(const Target& target, const Place& place, double dateStartUT, double stepDays);

}  // namespace sweep
