// The precise theory's places as the web page's WebAssembly computes them:
// for each moment given as YEAR MONTH DAY HOUR (local mean time at longitude
// 0, latitude 50, as the ephemeris command's defaults), one JSON line with the
// right ascension (hours) and declination (degrees) of the Sun, the Moon and
// each row, to 17 digits, and whether the precise theory gave them. tests/web/precise_places.test.js sets them against
// the native program's ephemeris command.
#include <cstdio>
#include <cstdlib>

#include "engine/calculation.h"
#include "engine/time_base.h"

namespace {

void printPlace(const char* name, const orr::SkyPlace& place, const char* separator) {
    std::printf("%s\"%s\": [%.17g, %.17g]", separator, name, place.rightAscension, place.declination);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int wordsPerMoment = 4;
    for (int i = 1; i + wordsPerMoment <= argc; i += wordsPerMoment) {
        orr::ObserverSettings observer;
        observer.year = std::atof(argv[i]);
        observer.month = std::atof(argv[i + 1]);
        observer.day = std::atof(argv[i + 2]);
        observer.hour = std::atof(argv[i + 3]);
        observer.hemisphereSign = 1;
        orr::EngineState engine;
        engine.theory = orr::Theory::precise;
        engine.instant = orr::instantOf(observer);
        orr::runCalculation(engine, observer, orr::CalculationScope::complete);
        const orr::BodyTable& bodies = engine.bodies;
        std::printf("{\"precise\": %s", bodies.theory.used == orr::Theory::precise ? "true" : "false");
        printPlace("sun", bodies.sun, ", ");
        printPlace("moon", bodies.moon, ", ");
        for (const orr::BodyRow& row : bodies.rows)
            if (!row.name.empty() && row.name != "EARTH") printPlace(row.name.c_str(), row, ", ");
        std::printf("}\n");
    }
    return 0;
}
