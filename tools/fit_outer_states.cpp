// Fits the heliocentric states of Uranus and Neptune at J2000 that, integrated
// under the Sun and the giant planets, follow JPL's DE405 most closely. Reads
// "body day x y z" lines (TDB Julian Day, AU, ICRF) from stdin, as
// tools/sample_de405.py writes them; prints the states for uranusAtJ2000 and
// neptuneAtJ2000 in engine/precise/integrated_orbit.cpp. Built and run by
// tools/fit_outer_states.sh.
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "engine/precise/planet_series.h"
#include "tools/state_fit.h"

using namespace orr::precise;

int main() {
    constexpr double j2000 = 2451545.0;
    std::map<std::string, fit::Targets> targets;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string body;
        double day, x, y, z;
        if (!(fields >> body >> day >> x >> y >> z)) continue;
        targets[body].days.push_back(day);
        targets[body].positions.push_back({x, y, z});
    }
    struct Fitted {
        const char* sample;
        const char* name;
        IntegratedBody body;
        Planet series;  // the first guess
    };
    for (const Fitted& f : {Fitted{"uranus", "uranusAtJ2000", IntegratedBody::uranus, Planet::uranus},
                            Fitted{"neptune", "neptuneAtJ2000", IntegratedBody::neptune, Planet::neptune}}) {
        const fit::Targets& t = targets[f.sample];
        if (t.days.empty()) {
            std::cerr << "no " << f.sample << " positions on stdin\n";
            return 1;
        }
        const Vec3 p = planetFromSeries(f.series, j2000);
        const Vec3 v = 0.5 * (planetFromSeries(f.series, j2000 + 1) - planetFromSeries(f.series, j2000 - 1));
        fit::printState(f.name, fit::fitState(f.body, j2000, {p, v}, t, 5));
    }
}
