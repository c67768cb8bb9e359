// The time base of the faithful theory: the Julian Day of local mean time
// and the Julian centuries T that every polynomial of the theory takes, set
// together so that the two always describe the same moment; and the one
// place where the observer's date and hour become the selected instant.
#pragma once

#include "engine/calendar.h"
#include "engine/instant.h"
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

// The instant the observer's date and hour (local mean time at the
// observer's longitude) name.
inline Instant instantOf(const ObserverSettings& observer) {
    return Instant::fromLocalMeanTime(julianDayFromDate(observer.year, observer.month, observer.day, observer.hour),
                                      observer.eastLongitude());
}

// The faithful time base of an instant: its local mean time at the observer.
inline TimeBase timeBaseOf(const Instant& instant, const ObserverSettings& observer) {
    return TimeBase(instant.julianDayLocalMean(observer.eastLongitude()));
}

}  // namespace orr
