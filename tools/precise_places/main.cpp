// Prints, for each moment read from standard input ("year month day hour
// latitude eastLongitude" per line), the places and event times of every
// body in both theories, one line per body and theory:
//   theory BODY rightAscension declination riseTime transitTime setTime flag
// The accuracy script (tools/precise_accuracy.py) compares them with PyEphem.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"
#include "engine/rise_flag_text.h"

namespace {

void printPlace(const char* theory, const std::string& name, const orr::SkyPlace& p) {
    std::printf("%s %s %.9f %.9f %.6f %.6f %.6f %s\n", theory, name.c_str(), p.rightAscension, p.declination,
                p.riseTime, p.transitTime, p.setTime, p.riseFlag == orr::RiseFlag::risesAndSets ? "__" : std::string(orr::riseFlagText(p.riseFlag)).c_str());
}

void printMoment(orr::Theory theory, const orr::ObserverSettings& o) {
    orr::EngineState state;
    state.instant = orr::instantOf(o);
    state.theory = theory;
    orr::runCalculation(state, o, orr::CalculationScope::complete);
    const std::string used(orr::theoryName(orr::theoryUsed(state.bodies)));
    const orr::BodyTable& b = state.bodies;
    printPlace(used.c_str(), "SUN", b.sun);
    printPlace(used.c_str(), "MOON", b.moon);
    for (int i = orr::body::firstRow; i <= orr::body::lastRow; ++i) {
        if (i == orr::body::earth) continue;
        const orr::BodyRow& row = b.rows[static_cast<std::size_t>(i)];
        const bool pluto = i == orr::body::pluto && b.rows[orr::body::pluto].source != b.theory.used;
        printPlace(pluto ? "faithful" : used.c_str(), row.name, row);
    }
}

}  // namespace

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        orr::ObserverSettings o;
        double east = 0;
        if (!(in >> o.year >> o.month >> o.day >> o.hour >> o.latitude >> east)) continue;
        o.longitude = std::fabs(east);
        o.hemisphereSign = east < 0 ? -1 : 1;
        std::printf("moment %s", line.c_str());
        std::printf("\n");
        printMoment(orr::Theory::faithful, o);
        printMoment(orr::Theory::precise, o);
    }
    return 0;
}
