// The time base of the selected moment: its Julian Day and the Julian
// centuries T that every polynomial of the theory takes, set together so
// that the two always describe the same moment.
#pragma once

#include "engine/calendar.h"
#include "engine/observer_settings.h"

namespace orr {

class TimeBase {
public:
    TimeBase() : TimeBase(0) {}
    explicit TimeBase(double julianDay) : julianDay_(julianDay), julianCenturies_(julianCenturiesOf(julianDay)) {}

    double julianDay() const { return julianDay_; }
    double julianCenturies() const { return julianCenturies_; }  // T = (julianDay − 2415020) / 36525

private:
    double julianDay_;
    double julianCenturies_;
};

// The moment the observer's date and hour (local mean time) name.
inline TimeBase timeBaseOf(const ObserverSettings& observer) {
    return TimeBase(julianDayFromDate(observer.year, observer.month, observer.day, observer.hour));
}

}  // namespace orr
