// What a theory gives for one body: its geometric heliocentric place at a TT
// instant, on the axes of a named frame, and the span of instants over which
// that place holds. The faithful and the precise theory are two sets of
// sources; a new planetary theory, an integrated orbit or another star
// catalogue is one more behind the same interface.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/theory.h"
#include "engine/theory_registry.h"

namespace orr {

// The frames a source's axes can be.
enum class PlaceFrame {
    meanEclipticOfDate,  // the faithful theory's: mean ecliptic and equinox of the instant
    icrs                 // the precise theory's: the International Celestial Reference System
};

struct GeometricPlace {
    PlaceFrame frame = PlaceFrame::meanEclipticOfDate;
    std::array<double, 3> position{};  // heliocentric, AU, x towards the frame's equinox
    double longitude = 0;              // degrees, 0 <= value < 360, in the frame's fundamental plane
    double latitude = 0;               // degrees
    double distance = 0;               // AU from the Sun
};

// A geometric place with its motion: heliocentric position (AU) and
// velocity (AU per day) on the axes of the frame.
struct GeometricMotion {
    PlaceFrame frame = PlaceFrame::meanEclipticOfDate;
    std::array<double, 3> position{};
    std::array<double, 3> velocity{};
};

class PositionSource {
public:
    virtual ~PositionSource() = default;
    virtual Theory theory() const = 0;
    virtual std::string_view body() const = 0;  // as the pages print it
    virtual TheorySpan span() const = 0;
    // The geometric place at a TT Julian Day; outside span() it is the
    // source's extrapolation, finite or not, never a crash.
    virtual GeometricPlace placeAt(double julianDayTT) const = 0;
    // The position and velocity at a TT Julian Day. A source without a
    // velocity of its own gets the central difference of placeAt over an
    // hour either side.
    virtual GeometricMotion motionAt(double julianDayTT) const;
};

// The source of a body (a planet, Pluto or Halley's comet, as the pages
// print the name) in a theory, or none where the theory has no source of its
// own for it (the precise theory in a build without ERFA).
std::unique_ptr<PositionSource> positionSource(Theory theory, std::string_view body);

}  // namespace orr
