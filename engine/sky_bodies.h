// The bodies of a sky as numbers: for the Sun, the Moon and every row its
// apparent place, the day's rising, transit and setting, its orbit where it
// has one, and the theory that gave them. Every theory fills this value; the
// data pages' and views' BodyTable is filled from it (engine/body_table.h)
// and the JSON and CSV fields read it (engine/sky_fields.h).
#pragma once

#include <array>
#include <string_view>

#include "engine/places.h"
#include "engine/theory.h"

namespace orr {

namespace body {
inline constexpr int sun = 0, mercury = 1, venus = 2, earth = 3, mars = 4, jupiter = 5,
                     saturn = 6, uranus = 7, neptune = 8, pluto = 9, halley = 10;
inline constexpr int moonInSky = 3;  // the sky window and star map show the Moon in row 3
inline constexpr int firstRow = 1, lastRow = 10;
inline constexpr int rowCount = 12;  // rows indexed by body number, 0 to 11
}  // namespace body

// A row's orbit for the moment: its mean elements and true anomaly.
struct RowOrbit {
    double meanLongitude = 0;       // degrees, 0 or more
    double meanAnomaly = 0;         // degrees
    double eccentricity = 0;
    double inclination = 0;         // degrees
    double perihelionArgument = 0;  // degrees (the Earth: longitude of perihelion)
    double nodeLongitude = 0;       // degrees
    double semiMajorAxis = 0;       // AU
    double trueAnomaly = 0;         // degrees
};

// The Sun's orbit for the moment, degrees and AU.
struct SolarOrbit {
    double meanLongitude = 0, meanAnomaly = 0, eccentricity = 0;
    double obliquity = 0;      // of the ecliptic
    double trueAnomaly = 0;    // unreduced
    double trueLongitude = 0;  // 0 <= value < 360
    double distance = 0;       // AU
};

// Which theory filled the sky, for the marks on the screens; a body whose
// numbers another theory gave says so in its `source`.
struct TheoryMark {
    Theory used = Theory::faithful;  // the theory that filled the sky
    bool outOfRange = false;         // another theory was asked for but does not reach the instant
    bool precise() const { return used == Theory::precise; }
};

// What every body with a place in the sky has.
struct SkyBody {
    EquatorialPlace place;
    std::string_view constellation;  // named where the run's scope asks for it, else empty
    DayEvents events;                // hours after the day's midnight, with q, H and the flag
    Theory source = Theory::faithful;  // the theory whose numbers these are
};

struct SunInSky : SkyBody {
    SolarOrbit orbit;
};

// The Moon's mean arguments and longitudes, and its phase.
struct MoonNumbers {
    double meanLongitude = 0, meanAnomaly = 0, meanElongation = 0, latitudeArgument = 0;  // latest pass
    double longitude = 0, latitude = 0;  // latest pass
    double displayLongitude = 0;         // at the selected moment
    double phaseElongation = 0;          // -180 <= D < 180
    double phaseAngle = 0;
    double illuminatedFraction = 0;      // signed: + waxing, - waning
};

struct MoonInSky : SkyBody, MoonNumbers {
    std::string_view name;
};

// A planet, Pluto or the comet; the Earth's row holds its orbit alone.
struct RowInSky : SkyBody {
    std::string_view name;
    RowOrbit orbit;
    double helioLongitude = 0;  // degrees
    double geoLongitude = 0;    // degrees, 0 <= value < 360
    double geoDistance = 0;     // AU
    double elongation = 0;      // degrees, positive west of the Sun
};

struct SkyBodies {
    std::array<RowInSky, body::rowCount> rows{};  // indexed by body number
    SunInSky sun;
    MoonInSky moon;
    TheoryMark theory;

    RowInSky& row(int number) { return rows[static_cast<std::size_t>(number)]; }
    const RowInSky& row(int number) const { return rows[static_cast<std::size_t>(number)]; }
};

}  // namespace orr
