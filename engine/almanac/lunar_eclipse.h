// Lunar eclipses: the Moon in the Earth's shadow at a full moon near a node.
// The shadow is a pair of cones whose angular radii at the Moon's distance
// follow Danjon's rule: the Earth's radius enlarged by 1/85 for its
// atmosphere (1.01 times the Moon's parallax, the Earth's flattening folded
// in), so that the penumbra and the umbra grow by the same angle:
//   penumbra = 1.01·πMoon + πSun + sSun,  umbra = 1.01·πMoon + πSun − sSun.
// Greatest eclipse is the instant the Moon's centre passes nearest the
// shadow's axis; the contacts are the instants its limb touches a cone.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/almanac/eclipse_details.h"
#include "engine/almanac/eclipse_places.h"
#include "engine/search.h"
#include "engine/precise/event_search.h"

namespace orr::almanac {

enum class LunarEclipseType { penumbral, partial, total };
std::string_view nameOf(LunarEclipseType type);  // "penumbral", "partial", "total"

// The shadow seen from the Earth's centre at one instant, all in radians.
struct LunarShadow {
    double separation = 0;      // the Moon's centre from the shadow's axis (the point opposite the Sun)
    double moonRadius = 0;      // the Moon's geocentric semi-diameter
    double penumbraRadius = 0;  // the cones' angular radii at the Moon's distance
    double umbraRadius = 0;
    double penumbralMagnitude() const { return (penumbraRadius + moonRadius - separation) / (2 * moonRadius); }
    double umbralMagnitude() const { return (umbraRadius + moonRadius - separation) / (2 * moonRadius); }
};
LunarShadow lunarShadowAt(double julianDayTT);
LunarShadow lunarShadowOf(const SunMoon& places);  // from the two places (any axes)

struct LunarEclipse {
    LunarEclipseType type = LunarEclipseType::penumbral;
    double greatestJulianDayTT = 0;
    LunarEclipseDetails details;
};

// Every lunar eclipse whose greatest eclipse falls within the span (TT
// Julian days), ascending; with an observer, whether the Moon stands above
// the horizon at each contact. A span that is reversed or not finite has none;
// the span is cut to the precise theory's.
std::vector<LunarEclipse> findLunarEclipses(InstantSpan span, const std::optional<precise::Observer>& observer);

}  // namespace orr::almanac
