// The sources of each theory by body name.
#include "engine/position_source.h"

#include "engine/faithful_sources.h"
#ifndef ORRAMUND_WITHOUT_ERFA
#include "engine/precise/precise_sources.h"
#endif

namespace orr {

// Makes three placeAt calls and takes the frame and position from the middle one alone. On axes of
// date the outer samples stand on slightly turned axes, so the velocity includes that slow
// turning.
GeometricMotion PositionSource::motionAt(double julianDayTT) const {
    constexpr double halfStep = 1.0 / 24;  // days
    const GeometricPlace at = placeAt(julianDayTT);
    const GeometricPlace before = placeAt(julianDayTT - halfStep), after = placeAt(julianDayTT + halfStep);
    GeometricMotion motion{at.frame, at.position, {}};
    // The samples lie 1/12 day apart, so a change of 0.001 AU gives 0.012 AU per day.
    for (std::size_t k = 0; k < 3; ++k) motion.velocity[k] = (after.position[k] - before.position[k]) / (2 * halfStep);
    return motion;
}

std::unique_ptr<PositionSource> positionSource(Theory theory, std::string_view body) {
    switch (theory) {
        case Theory::faithful: return faithfulPositionSource(body);
        case Theory::precise:
#ifdef ORRAMUND_WITHOUT_ERFA
            // Callers must be ready for null here.
            return nullptr;
#else
            return precise::precisePositionSource(body);
#endif
    }
    return nullptr;
}

}  // namespace orr
