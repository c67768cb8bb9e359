// A solar eclipse at one place: the observer carried through the shadow on
// the fundamental plane by the Earth's turning; the eclipse begins and ends
// where the observer's distance from the axis equals the penumbra's radius
// at the observer's height, and is deepest where it falls furthest below.
#include <cmath>

#include "engine/almanac/besselian_elements.h"
#include "engine/almanac/eclipse_places.h"
#include "engine/almanac/solar_eclipse.h"

namespace orr::almanac {

namespace {
constexpr double localWindowDays = 0.3;  // the penumbra stays on the Earth for at most about six and a half hours
constexpr double localStepDays = 0.02;
constexpr double horizonStepDays = 0.004;  // six minutes: the Sun crosses the horizon once at most in so short a time but near the poles

struct LocalShadow {
    const precise::Observer& observer;
    SunPath path;
    ShadowAtPoint at(double day) const {
        return shadowAt(besselianAt(day, path), observerPosition(observer, day, path.frame()));
    }
    double clearance(double day) const {
        const ShadowAtPoint s = at(day);
        return s.distance - s.penumbraRadius;
    }
    bool sunUp(double day) const { return altitudeSeen(path.at(day).sun, observer, day, path.frame()) > 0; }
    EclipseContact contact(double day) const { return {day, sunUp(day)}; }
};

// Whether the Sun stands above the horizon at any instant of the eclipse.
bool seenAtAll(const LocalShadow& local, double begin, double end) {
    const auto steps = static_cast<int>(std::ceil((end - begin) / horizonStepDays));
    for (int i = 0; i <= steps; ++i)
        if (local.sunUp(std::fmin(end, begin + i * horizonStepDays))) return true;
    return false;
}
}  // namespace

std::optional<SolarLocalCircumstances> localCircumstances(double greatest, const precise::Observer& observer) {
    if (!std::isfinite(greatest) || !std::isfinite(observer.latitude) || !std::isfinite(observer.eastLongitude))
        return std::nullopt;
    const LocalShadow local{observer, SunPath(greatest, frameAt(greatest))};
    const SearchQuantity clearance{[&local](double day) { return local.clearance(day); }, localStepDays};
    const std::optional<Extremum> deepest = leastMinimum(clearance, {greatest - localWindowDays, greatest + localWindowDays});
    if (!deepest || deepest->value >= 0) return std::nullopt;
    const SearchQuantity edge{clearance.at, localWindowDays};
    const std::vector<double> before = findCrossings(edge, 0, {greatest - localWindowDays, deepest->julianDayTT});
    const std::vector<double> after = findCrossings(edge, 0, {deepest->julianDayTT, greatest + localWindowDays});
    if (before.empty() || after.empty()) return std::nullopt;
    if (!seenAtAll(local, before.back(), after.front())) return std::nullopt;
    return SolarLocalCircumstances{local.contact(before.back()), local.contact(deepest->julianDayTT),
                                   local.contact(after.front()), local.at(deepest->julianDayTT).magnitude()};
}

}  // namespace orr::almanac
