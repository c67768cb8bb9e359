// The solar eclipse's greatest instant, gamma, type and magnitude.
#include "engine/almanac/solar_eclipse.h"

#include <cmath>

#include "engine/almanac/besselian_elements.h"
#include "engine/almanac/eclipse_places.h"
#include "engine/almanac/eclipse_span.h"

namespace orr::almanac {

namespace {
constexpr double nodeLatitudeLimitDegrees = 1.8;  // above the 1.59° a partial eclipse can reach
constexpr double greatestWindowDays = 0.25;
constexpr double greatestStepDays = 0.05;
constexpr double pathWindowDays = 0.25;  // the axis crosses the Earth in under four hours

// The least distance of the axis from the Earth's centre near a new moon.
std::optional<double> greatestNear(double newMoon, const SunPath& path) {
    const SearchQuantity squared{[&path](double day) {
                                              const BesselianElements e = besselianAt(day, path);
                                              return e.x * e.x + e.y * e.y;
                                          },
                                          greatestStepDays};
    const std::optional<Extremum> least = leastMinimum(squared, {newMoon - greatestWindowDays, newMoon + greatestWindowDays});
    if (!least) return std::nullopt;
    return least->julianDayTT;
}

// Whether the umbra's vertex lies beyond the surface (total) at the two
// ends of the central path, where the axis grazes the Earth's outline.
bool typeChangesAlongPath(double greatest, bool totalAtGreatest, const SunPath& path) {
    const SearchQuantity grazing{
        [&path](double day) { return besselianAt(day, path).flattenedDistance() - 1; }, pathWindowDays};
    for (const double end : findCrossings(grazing, 0, {greatest - pathWindowDays, greatest + pathWindowDays})) {
        const BesselianElements e = besselianAt(end, path);
        const bool totalThere = shadowAt(e, pointNearestAxis(e)).umbraRadius < 0;
        if (totalThere != totalAtGreatest) return true;
    }
    return false;
}

// The eclipse at its greatest instant, or none where the penumbra misses.
std::optional<SolarEclipse> eclipseAt(double greatest, const SunPath& path) {
    const BesselianElements e = besselianAt(greatest, path);
    const ShadowAtPoint s = shadowAt(e, pointNearestAxis(e));
    if (!(e.z > 0 && s.distance < s.penumbraRadius)) return std::nullopt;
    SolarEclipse eclipse;
    eclipse.greatestJulianDayTT = greatest;
    eclipse.details.gamma = e.distance();
    eclipse.details.magnitude = s.magnitude();
    if (s.distance < std::fabs(s.umbraRadius)) {
        const bool total = s.umbraRadius < 0;
        eclipse.type = total ? SolarEclipseType::total : SolarEclipseType::annular;
        if (e.flattenedDistance() < 1 && typeChangesAlongPath(greatest, total, path))
            eclipse.type = SolarEclipseType::hybrid;
    }
    return eclipse;
}
}  // namespace

std::string_view nameOf(SolarEclipseType type) {
    switch (type) {
        case SolarEclipseType::partial: return "partial";
        case SolarEclipseType::annular: return "annular";
        case SolarEclipseType::total: return "total";
        case SolarEclipseType::hybrid: return "hybrid";
    }
    return "";
}

std::vector<SolarEclipse> findSolarEclipses(InstantSpan span, const std::optional<precise::Observer>& observer) {
    std::vector<SolarEclipse> eclipses;
    const std::optional<InstantSpan> within = eclipseSpanOf(span);
    if (!within) return eclipses;
    for (const double newMoon : syzygiesNearNode(Syzygy::newMoon, *within, nodeLatitudeLimitDegrees)) {
        const SunPath path(newMoon, frameAt(newMoon));
        const std::optional<double> greatest = greatestNear(newMoon, path);
        if (!greatest || !inSpan(*greatest, *within)) continue;
        std::optional<SolarEclipse> eclipse = eclipseAt(*greatest, path);
        if (!eclipse) continue;
        if (observer) {
            eclipse->details.observed = true;
            eclipse->details.local = localCircumstances(*greatest, *observer);
        }
        eclipses.push_back(*eclipse);
    }
    return eclipses;
}

}  // namespace orr::almanac
