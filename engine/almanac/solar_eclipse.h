// Solar eclipses: the Moon's shadow on the Earth at a new moon near a node,
// from the Besselian elements. Greatest eclipse is the instant the shadow's
// axis passes nearest the Earth's centre, gamma that least distance in
// Earth radii (positive north). The type is read at the point of the Earth
// nearest the axis: total or annular where the umbra or antumbra reaches
// the Earth there, hybrid where the umbra's vertex lies under the surface at
// greatest eclipse but above it at an end of the central path, else partial.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/almanac/eclipse_details.h"
#include "engine/search.h"
#include "engine/precise/event_search.h"

namespace orr::almanac {

enum class SolarEclipseType { partial, annular, total, hybrid };
std::string_view nameOf(SolarEclipseType type);  // "partial", "annular", "total", "hybrid"

struct SolarEclipse {
    SolarEclipseType type = SolarEclipseType::partial;
    double greatestJulianDayTT = 0;
    SolarEclipseDetails details;
};

// Every solar eclipse whose greatest eclipse falls within the span (TT
// Julian days), ascending; with an observer, its local circumstances where
// it is seen there. A reversed or unbounded span has none; the span is cut
// to the precise theory's.
std::vector<SolarEclipse> findSolarEclipses(InstantSpan span, const std::optional<precise::Observer>& observer);

// What the observer sees of the solar eclipse whose greatest eclipse is at
// the TT instant: nothing where the penumbra misses the place or the Sun
// stays below the horizon all the while it covers it.
std::optional<SolarLocalCircumstances> localCircumstances(double greatestJulianDayTT, const precise::Observer& observer);

}  // namespace orr::almanac
