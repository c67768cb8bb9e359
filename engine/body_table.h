// The engine's results: one row per body number, plus the Sun and the Moon;
// every theory fills the same table. Whole-number parts (hours, minutes,
// degrees) are kept as doubles so that no value is ever forced into an integer.
#pragma once

#include <array>
#include <string>

#include "engine/theory.h"

namespace orr {

namespace body {
inline constexpr int sun = 0, mercury = 1, venus = 2, earth = 3, mars = 4, jupiter = 5,
                     saturn = 6, uranus = 7, neptune = 8, pluto = 9, halley = 10;
inline constexpr int moonInSky = 3;  // the sky window and star map show the Moon in row 3
inline constexpr int firstRow = 1, lastRow = 10;
}  // namespace body

// Whether a body crosses the horizon on the day.
enum class RiseFlag { risesAndSets, neverRises, neverSets };

// Fields shared by every record that gets an equatorial place and rise/set times.
struct SkyPlace {
    double rightAscension = 0;  // hours, 0 <= value < 24
    double raHour = 0, raMinute = 0;
    double declination = 0;     // degrees
    double decDegree = 0;       // trunc, signed
    double decMinute = 0;       // |minutePart|
    std::string constellation;
    double horizonCosine = 0;
    RiseFlag riseFlag = RiseFlag::risesAndSets;
    double riseTime = 0, transitTime = 0, setTime = 0;  // hours, 0 or more
    double riseHour = 0, riseMinute = 0, transitHour = 0, transitMinute = 0, setHour = 0, setMinute = 0;
    Theory source = Theory::faithful;  // the theory whose numbers these are
};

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

struct BodyRow : SkyPlace, RowOrbit {
    std::string name;
    double helioLongitude = 0;  // degrees
    double geoLongitude = 0;    // degrees, 0 <= value < 360
    double geoDistance = 0;     // AU
    double elongation = 0;      // degrees, positive west of the Sun
    double semiDiurnalArc = 0;  // hours
};

// The Sun's orbit for the moment, degrees and AU.
struct SolarOrbit {
    double meanLongitude = 0, meanAnomaly = 0, eccentricity = 0;
    double obliquity = 0;      // of the ecliptic
    double trueAnomaly = 0;    // unreduced
    double trueLongitude = 0;  // 0 <= value < 360
    double distance = 0;       // AU
};

struct SunRecord : SkyPlace, SolarOrbit {};

struct MoonRecord : SkyPlace {
    std::string name;
    double meanLongitude = 0, meanAnomaly = 0, meanElongation = 0, latitudeArgument = 0;  // latest pass
    double longitude = 0, latitude = 0;  // latest pass
    double displayLongitude = 0;         // at the selected moment
    double phaseElongation = 0;          // -180 <= D < 180
    double phaseAngle = 0;
    double illuminatedFraction = 0;      // signed: + waxing, - waning
};

// Which theory filled the table, for the marks on the screens; a record
// whose numbers another theory gave says so in its `source`.
struct TheoryMark {
    Theory used = Theory::faithful;  // the theory that filled the table
    bool outOfRange = false;         // another theory was asked for but does not reach the instant
    bool precise() const { return used == Theory::precise; }
};

struct BodyTable {
    std::array<BodyRow, 12> rows{};  // indexed by body number, 0 to 11
    SunRecord sun;
    MoonRecord moon;
    TheoryMark theory;
};

}  // namespace orr
