// The eclipse finders as a developer's tool: every eclipse of a span of
// years in the lines of tests/data/eclipses_pyephem.txt (for
// tools/eclipse_accuracy.py), and the completeness check against a plain
// one-minute scan of the shadow over random windows (a few minutes for a
// thousand windows).
//   eclipse_scan list FIRST_YEAR LAST_YEAR
//   eclipse_scan completeness [WINDOWS] [SEED]
#include <erfa.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/almanac/besselian_elements.h"
#include "engine/almanac/eclipse_places.h"
#include "engine/almanac/lunar_eclipse.h"
#include "engine/almanac/solar_eclipse.h"

namespace {
using namespace orr::almanac;
constexpr double minute = 1.0 / 1440, windowDays = 3;

// ERFA splits the date into the Modified Julian Day's zero point and a day count, so the sum is
// the Julian Day at 0 h: for 2000 it is 2400000.5 + 51544 = 2451544.5.
double startOfYear(int year) {
    double djm0 = 0, djm = 0;
    eraCal2jd(year, 1, 1, &djm0, &djm);
    return djm0 + djm;
}

int list(int first, int last) {
    // The span ends where the year after `last` starts, so `list 2001 2001` covers the whole of
    // 2001.
    const orr::InstantSpan span{startOfYear(first), startOfYear(last + 1)};
    for (const LunarEclipse& e : findLunarEclipses(span, std::nullopt))
        std::printf("lunar %.6f %s %.4f %.4f\n", julianDayUTOf(e.greatestJulianDayTT), std::string(nameOf(e.type)).c_str(),
                    e.details.penumbralMagnitude, e.details.umbralMagnitude);
    for (const SolarEclipse& e : findSolarEclipses(span, std::nullopt))
        std::printf("solar %.6f %s %.4f %.4f\n", julianDayUTOf(e.greatestJulianDayTT), std::string(nameOf(e.type)).c_str(),
                    e.details.gamma, e.details.magnitude);
    return 0;
}

// `missed` and `doubled` count runs of the scan, while `unseen` counts the finder's eclipses.
struct Tally {
    int runs = 0, found = 0, missed = 0, doubled = 0, unseen = 0;
};

// One window: the runs of shadow of a one-minute scan against the finder's eclipses.
template <class Clearance>
void compare(Clearance clearance, const std::vector<double>& found, double first, double last, Tally& tally) {
    // Each pair holds the first and last covered sample of one unbroken run.
    std::vector<std::pair<double, double>> runs;
    bool inside = false;
    for (int i = 0; first + i * minute <= last; ++i) {
        // The time is worked out from the index, not summed step by step, so rounding doesn't
        // build up over the window's 4320 steps.
        const double day = first + i * minute;
        const bool covered = clearance(day) < 0;
        // A run opens with both ends on the same sample, so a single covered minute is a valid run
        // and `runs.back()` on the next line exists.
        if (covered && !inside) runs.push_back({day, day});
        if (covered) runs.back().second = day;
        inside = covered;
    }
    for (const auto& [a, b] : runs) {
        // A run touching the window's edge may be cut off, with its greatest eclipse outside the
        // span given to the finder, so it isn't judged.
        if (a - minute < first || b + minute > last) continue;
        ++tally.runs;
        int matches = 0;
        // The shadow can begin or end between samples, so the run is widened by a minute at both
        // ends.
        for (const double day : found) matches += day > a - minute && day < b + minute;
        tally.missed += matches == 0;
        tally.doubled += matches > 1;
    }
    for (const double day : found) {
        bool seen = false;
        // Runs at the edges count here, so an eclipse inside a cut-off run isn't called unseen.
        for (const auto& [a, b] : runs) seen = seen || (day > a - minute && day < b + minute);
        tally.unseen += !seen;
        ++tally.found;
    }
}

int completeness(int windows, unsigned seed) {
    std::mt19937 random(seed);
    // Windows around new and full moons drawn at random from 1901 to 2100
    // (a third fall in an eclipse season), shifted by up to a day.
    constexpr double meanNewMoon2000 = 2451550.09766, synodicMonthDays = 29.530588861;
    // Counted in half months from a mean new moon: even draws give new moons, odd ones full moons.
    // 2400 halves are about 35,436 days, or 97 years, either side of 2000.
    std::uniform_int_distribution<int> halfLunation(-2400, 2400);
    std::uniform_real_distribution<double> shift(-1, 1);
    Tally lunarTally, solarTally;
    for (int w = 0; w < windows; ++w) {
        const double first = meanNewMoon2000 + halfLunation(random) * synodicMonthDays / 2 + shift(random) - windowDays / 2;
        const double last = first + windowDays;
        // Built once per window and shared by all its samples; the lunar scan uses ICRS axes, the
        // solar one the frame of the window's start, held fixed.
        const SunPath icrs(first + windowDays / 2, icrsAxes()), ofDate(first + windowDays / 2, frameAt(first));
        std::vector<double> lunar, solar;
        for (const LunarEclipse& e : findLunarEclipses({first, last}, std::nullopt)) lunar.push_back(e.greatestJulianDayTT);
        for (const SolarEclipse& e : findSolarEclipses({first, last}, std::nullopt)) solar.push_back(e.greatestJulianDayTT);
        // Negative once the Moon's limb enters the penumbra, so penumbral eclipses count as runs
        // too.
        compare([&icrs](double day) {
            const LunarShadow s = lunarShadowOf(icrs.at(day));
            return s.separation - s.penumbraRadius - s.moonRadius;
        }, lunar, first, last, lunarTally);
        // At full moon the shadow axis, extended backwards, can also pass near the Earth; the
        // positive value for z <= 0 keeps that from counting as shadow.
        compare([&ofDate](double day) {
            const BesselianElements e = besselianAt(day, ofDate);
            const ShadowAtPoint s = shadowAt(e, pointNearestAxis(e));
            return e.z > 0 ? s.distance - s.penumbraRadius : 1;
        }, solar, first, last, solarTally);
    }
    for (const auto& [name, t] : {std::pair{"lunar", lunarTally}, std::pair{"solar", solarTally}})
        std::printf("%s: %d windows of %g days, %d runs of shadow in the 1-minute scan, %d eclipses found; "
                    "%d runs missed by the finder, %d found twice, %d found eclipses the scan stepped over\n",
                    name, windows, windowDays, t.runs, t.found, t.missed, t.doubled, t.unseen);
    // Unseen eclipses don't fail the check, since a graze shorter than a minute can fall between
    // samples.
    return lunarTally.missed + lunarTally.doubled + solarTally.missed + solarTally.doubled == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "list" && argc == 4) return list(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "completeness" && argc <= 4)
        return completeness(argc > 2 ? std::atoi(argv[2]) : 1000,
                            argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 20261230u);
    std::fprintf(stderr, "usage: eclipse_scan list FIRST_YEAR LAST_YEAR | completeness [WINDOWS] [SEED]\n");
    return 2;
}
