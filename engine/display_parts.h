// The pieces a number is printed in: whole hours or degrees, and their
// minutes or arcminutes. The data pages' table and the JSON and CSV fields
// take them from here, so that both print the same pieces of one number.
#pragma once

#include <cmath>

#include "engine/angles.h"

namespace orr {

// Whole hours or degrees, with the sign of the number.
inline double wholePart(double x) { return std::trunc(x); }

// Whole arcminutes of a declination, without its sign (the degrees carry it).
inline double arcminutePart(double degrees) { return std::fabs(minutePart(degrees)); }

}  // namespace orr
