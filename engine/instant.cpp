// The instant's time scales: UT through the longitude, TT through ΔT.
#include "engine/instant.h"

#include <cmath>
#include <limits>

#include "engine/delta_t.h"

namespace orr {

namespace {
constexpr double degreesPerDay = 360;
constexpr double noLongitude = std::numeric_limits<double>::quiet_NaN();
// ΔT changes by far less than a second a day, so a few fixed-point steps
// from TT find the UT whose TT it is to the last bit; a fixed count, so that
// no NaN or infinity can keep the loop going.
constexpr int inversionSteps = 3;
}  // namespace

Instant Instant::fromUT(double julianDayUT) {
    return Instant(julianDayUT, julianDayUT + deltaTDays(julianDayUT), julianDayUT, noLongitude);
}

Instant Instant::fromTT(double julianDayTT) {
    double universal = julianDayTT - deltaTDays(julianDayTT);
    for (int step = 0; step < inversionSteps; ++step) universal = julianDayTT - deltaTDays(universal);
    return Instant(universal, julianDayTT, universal, noLongitude);
}

Instant Instant::fromLocalMeanTime(double julianDayLocalMean, double eastLongitudeDegrees) {
    const double universal = julianDayLocalMean - eastLongitudeDegrees / degreesPerDay;
    return Instant(universal, universal + deltaTDays(universal), julianDayLocalMean, eastLongitudeDegrees);
}

double Instant::julianDayLocalMean(double eastLongitudeDegrees) const {
    if (eastLongitudeDegrees == localLongitude_) return localMean_;
    return universal_ + eastLongitudeDegrees / degreesPerDay;
}

Instant Instant::shiftedBy(double days) const {
    if (!std::isnan(localLongitude_)) return fromLocalMeanTime(localMean_ + days, localLongitude_);
    return fromUT(universal_ + days);
}

}  // namespace orr
