// Instants of events: TT to UT through ΔT.
#include "engine/almanac/event_instant.h"

#include "engine/precise/delta_t.h"

namespace orr::almanac {

namespace {
constexpr double secondsPerDay = 86400;
}

double deltaTDays(double julianDayTT) {
    return precise::deltaTSeconds(precise::decimalYearOf(julianDayTT)) / secondsPerDay;
}

Instant Instant::fromTT(double julianDayTT) { return {julianDayTT, julianDayTT - deltaTDays(julianDayTT)}; }

}  // namespace orr::almanac
