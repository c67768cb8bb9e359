// An instant of time that knows its time scales: Universal Time, Terrestrial
// Time (through the one ΔT model) and the local mean time of any longitude.
// The program's own Julian Day is local mean time of the observer; an instant
// built from it gives that same double back for the same longitude, so the
// program's numbers never pass through a round trip.
#pragma once

namespace orr {

class Instant {
public:
    Instant() : Instant(fromLocalMeanTime(0, 0)) {}

    static Instant fromUT(double julianDayUT);
    static Instant fromTT(double julianDayTT);
    // UT = local − eastLongitude / 360 days.
    static Instant fromLocalMeanTime(double julianDayLocalMean, double eastLongitudeDegrees);

    double julianDayUT() const { return universal_; }
    double julianDayTT() const { return terrestrial_; }
    double julianDayLocalMean(double eastLongitudeDegrees) const;

    // The same instant moved by a number of days on every scale; built from
    // local mean time, it keeps its longitude.
    Instant shiftedBy(double days) const;

private:
    Instant(double universal, double terrestrial, double localMean, double localLongitude)
        : universal_(universal), terrestrial_(terrestrial), localMean_(localMean), localLongitude_(localLongitude) {}

    double universal_, terrestrial_;
    // The local mean Julian Day the instant was built from and its east
    // longitude; the longitude is NaN for an instant built from UT or TT.
    double localMean_, localLongitude_;
};

}  // namespace orr
