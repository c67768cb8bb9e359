// The data pages' and views' adapter of a sky: one row per body number, plus
// the Sun and the Moon, with the display pieces the screens print (hours and
// minutes, degrees and arcminutes) beside each number. It is filled from the
// sky's bodies (engine/sky_bodies.h) by fillBodyTable
// (engine/body_table_writer.h). Whole-number parts are kept as doubles so that
// no value is ever forced into an integer.
#pragma once

#include <array>
#include <string>

#include "engine/sky_bodies.h"

namespace orr {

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

struct BodyRow : SkyPlace, RowOrbit {
    std::string name;
    double helioLongitude = 0;  // degrees
    double geoLongitude = 0;    // degrees, 0 <= value < 360
    double geoDistance = 0;     // AU
    double elongation = 0;      // degrees, positive west of the Sun
    double semiDiurnalArc = 0;  // hours
};

struct SunRecord : SkyPlace, SolarOrbit {};

struct MoonRecord : SkyPlace, MoonNumbers {
    std::string name;
};

struct BodyTable {
    std::array<BodyRow, body::rowCount> rows{};  // indexed by body number, 0 to 11
    SunRecord sun;
    MoonRecord moon;
    TheoryMark theory;
};

}  // namespace orr
