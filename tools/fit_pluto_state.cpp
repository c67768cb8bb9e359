// Fits the heliocentric state of Pluto at J2000 that, integrated under the Sun
// and the planets, follows its periodic series (Chapront and Francou, good to
// 0.5" from 1885 to 2099) most closely. Prints the state for plutoAtJ2000 in
// engine/precise/integrated_orbit.cpp. Built and run by tools/fit_pluto_state.sh.
#include "engine/precise/pluto_series.h"
#include "tools/state_fit.h"

using namespace orr::precise;

int main() {
    constexpr double j2000 = 2451545.0;
    fit::Targets targets;
    for (double d = plutoSeriesFirstDay; d < plutoSeriesEndDay; d += 100) {
        targets.days.push_back(d);
        targets.positions.push_back(plutoHeliocentric(d));
    }
    const Vec3 p = plutoHeliocentric(j2000);
    const Vec3 v = 0.5 * (plutoHeliocentric(j2000 + 1) - plutoHeliocentric(j2000 - 1));
    fit::printState("plutoAtJ2000", fit::fitState(IntegratedBody::pluto, j2000, {p, v}, targets, 4));
}
