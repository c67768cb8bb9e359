// The instant of an almanac event on both time scales, from a Julian day of
// Terrestrial Time; Universal Time through the program's one ΔT model.
#pragma once

namespace orr::almanac {

class Instant {
public:
    static Instant fromTT(double julianDayTT);
    double julianDayTT() const { return tt_; }
    double julianDayUT() const { return ut_; }

private:
    Instant(double tt, double ut) : tt_(tt), ut_(ut) {}
    double tt_, ut_;
};

// TT − UT in days at a TT Julian day.
double deltaTDays(double julianDayTT);

}  // namespace orr::almanac
