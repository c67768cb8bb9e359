// The small angle helpers the whole engine shares: fractions, minutes,
// inverse sines and cosines in degrees, directions and range reduction.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "base/error_number.h"

namespace orr {

inline constexpr double pi = std::numbers::pi;  // 4·atan(1)
inline constexpr double degToRad = pi / 180;
inline constexpr double radToDeg = 180 / pi;
inline constexpr double hoursPerDay = 24;

// Sine and cosine of an angle in degrees.
inline double sinDeg(double degrees) { return std::sin(degrees * degToRad); }
inline double cosDeg(double degrees) { return std::cos(degrees * degToRad); }

// The first error met by a computation; later ones are not kept, since the
// shell acts on the first one only.
struct ErrorLog {
    std::optional<ErrorNumber> first;
    void report(ErrorNumber code) {
        if (!first) first = code;
    }
};

// x − trunc(x): the fraction with the sign of x, strictly between −1 and 1.
double fracPart(double x);

// trunc(60 · fracPart(x)): whole minutes of hours or arcminutes of degrees, with the sign of x.
double minutePart(double x);

// Arcsine and arccosine in degrees (−90…90 and 0…180). An argument beyond ±1
// reports the illegal function call to `log` and is taken as ±1.
double asinDeg(double x, ErrorLog& log);
double acosDeg(double x, ErrorLog& log);

// Direction of the point (x, y) in degrees, 0 <= angle < 360, counted from +x
// towards +y; 0 for the origin.
double directionAngle(double y, double x);

// "While value < lower, value += step" and "while value >= upper, value −= step",
// ending for every double: a value the loop would take too long over is
// reduced in one step by the remainder; NaN and infinities stay as they are,
// and so does every value when the step is not a positive number.
void raiseIntoRange(double& value, double lower, double step);
void lowerIntoRange(double& value, double upper, double step);

// Any count of hours brought into 0 <= value < 24 by whole days, exact for
// every finite value (fmod), ending at once for every double: NaN and the
// infinities, which are no time of day at all, give 0, and so does −0.
double hourOfDay(double hours);

// The sign of x as +1, 0 or −1 (0 for NaN).
double signOf(double x);

}  // namespace orr
