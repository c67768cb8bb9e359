// Kepler's equation for an elliptic orbit, solved by Newton's method in degrees.
#pragma once

namespace orr {

struct KeplerSolution {
    double eccentricAnomaly = 0;  // E, degrees
    double trueAnomaly = 0;       // ν, degrees, −180 … 180
};

// E − e·(180/π)·sin E = M for a mean anomaly M in degrees (any sign) and an
// eccentricity 0 <= e < 1, from the start value E = M until a step changes E
// by no more than 1e-5 of itself; then ν = 2·atan(√((1+e)/(1−e))·tan(E/2)).
// Newton's method as in Meeus, Astronomical Formulae for Calculators, ch. 22.
KeplerSolution solveKepler(double meanAnomaly, double eccentricity);

}  // namespace orr
