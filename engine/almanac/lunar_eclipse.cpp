// The lunar eclipse's greatest instant, magnitudes and contacts from the
// shadow's angular geometry on the precise theory's places.
#include "engine/almanac/lunar_eclipse.h"

#include <array>
#include <cmath>

#include "engine/almanac/eclipse_span.h"

namespace orr::almanac {

namespace {
using precise::Vec3;
constexpr double danjonParallaxFactor = 1.01;  // (1 + 1/85) × 0.99834, the mean radius at 45°
constexpr double moonRadiusEarthRadii = 0.2725076;
constexpr double nodeLatitudeLimitDegrees = 1.8;   // above the 1.6° a penumbral eclipse can reach
constexpr double greatestWindowDays = 0.25;        // greatest eclipse lies within an hour or two of the full moon
constexpr double greatestStepDays = 0.05;
constexpr double contactWindowDays = 0.3;          // a penumbral eclipse lasts at most about six hours

// The three circles a contact touches: the Moon's limb on the outer edge of
// the penumbra (P1, P4), on the outer edge of the umbra (U1, U4) and inside it (U2, U3).
enum class Edge { penumbraOuter, umbraOuter, umbraInner };
double clearance(const LunarShadow& s, Edge edge) {
    switch (edge) {
        case Edge::penumbraOuter: return s.separation - (s.penumbraRadius + s.moonRadius);
        case Edge::umbraOuter: return s.separation - (s.umbraRadius + s.moonRadius);
        case Edge::umbraInner: return s.separation - (s.umbraRadius - s.moonRadius);
    }
    return 0;
}

struct ContactRule {
    Edge edge;
    std::optional<EclipseContact> LunarEclipseContacts::*before;
    std::optional<EclipseContact> LunarEclipseContacts::*after;
};
constexpr std::array<ContactRule, 3> contactRules = {{
    {Edge::penumbraOuter, &LunarEclipseContacts::P1, &LunarEclipseContacts::P4},
    {Edge::umbraOuter, &LunarEclipseContacts::U1, &LunarEclipseContacts::U4},
    {Edge::umbraInner, &LunarEclipseContacts::U2, &LunarEclipseContacts::U3},
}};

// The instant of least separation near a full moon, if the search finds one.
std::optional<double> greatestNear(double fullMoon, const SunPath& path) {
    const SearchQuantity separation{[&path](double day) { return lunarShadowOf(path.at(day)).separation; },
                                             greatestStepDays};
    const std::optional<Extremum> least = leastMinimum(separation, {fullMoon - greatestWindowDays, fullMoon + greatestWindowDays});
    if (!least) return std::nullopt;
    return least->julianDayTT;
}

// The one crossing of the edge within a half of the eclipse, if it has one.
std::optional<double> contactWithin(Edge edge, double from, double to, const SunPath& path) {
    const SearchQuantity q{[edge, &path](double day) { return clearance(lunarShadowOf(path.at(day)), edge); },
                                    std::fabs(to - from)};
    const std::vector<double> found = findCrossings(q, 0, {std::fmin(from, to), std::fmax(from, to)});
    if (found.empty()) return std::nullopt;
    return found.front();
}

EclipseContact contactAt(double day, const std::optional<precise::Observer>& observer,
                         const std::optional<precise::DateFrame>& frame) {
    EclipseContact contact{day, std::nullopt};
    if (observer && frame) contact.aboveHorizon = altitudeSeen(moonAt(day, *frame), *observer, day, *frame) > 0;
    return contact;
}

LunarEclipseType typeOf(double umbralMagnitude) {
    if (umbralMagnitude >= 1) return LunarEclipseType::total;
    return umbralMagnitude > 0 ? LunarEclipseType::partial : LunarEclipseType::penumbral;
}

void findContacts(LunarEclipse& eclipse, const std::optional<precise::Observer>& observer, const SunPath& path) {
    const double greatest = eclipse.greatestJulianDayTT;
    std::optional<precise::DateFrame> frame;  // the true equator of date, for the observer's horizon
    if (observer) frame = frameAt(greatest);
    LunarEclipseContacts& contacts = eclipse.details.contacts;
    contacts.greatest = contactAt(greatest, observer, frame);
    for (const ContactRule& rule : contactRules) {
        if (clearance(lunarShadowOf(path.at(greatest)), rule.edge) >= 0) continue;  // the Moon never reaches this edge
        if (const auto day = contactWithin(rule.edge, greatest, greatest - contactWindowDays, path))
            contacts.*rule.before = contactAt(*day, observer, frame);
        if (const auto day = contactWithin(rule.edge, greatest, greatest + contactWindowDays, path))
            contacts.*rule.after = contactAt(*day, observer, frame);
    }
}
}  // namespace

std::string_view nameOf(LunarEclipseType type) {
    switch (type) {
        case LunarEclipseType::penumbral: return "penumbral";
        case LunarEclipseType::partial: return "partial";
        case LunarEclipseType::total: return "total";
    }
    return "";
}

LunarShadow lunarShadowAt(double julianDayTT) { return lunarShadowOf(sunMoonAt(julianDayTT)); }

LunarShadow lunarShadowOf(const SunMoon& p) {
    const double moonDistance = precise::length(p.moon), sunDistance = precise::length(p.sun);
    const double moonParallax = std::asin(1 / moonDistance), sunParallax = std::asin(1 / sunDistance);
    const double sunRadius = std::asin(sunRadiusEarthRadii / sunDistance);
    LunarShadow s;
    s.separation = angleBetween(p.moon, -1.0 * p.sun);
    s.moonRadius = std::asin(moonRadiusEarthRadii / moonDistance);
    s.penumbraRadius = danjonParallaxFactor * moonParallax + sunParallax + sunRadius;
    s.umbraRadius = danjonParallaxFactor * moonParallax + sunParallax - sunRadius;
    return s;
}

std::vector<LunarEclipse> findLunarEclipses(InstantSpan span, const std::optional<precise::Observer>& observer) {
    std::vector<LunarEclipse> eclipses;
    const std::optional<InstantSpan> within = eclipseSpanOf(span);
    if (!within) return eclipses;
    for (const double fullMoon : syzygiesNearNode(Syzygy::fullMoon, *within, nodeLatitudeLimitDegrees)) {
        const SunPath path(fullMoon, icrsAxes());
        const std::optional<double> greatest = greatestNear(fullMoon, path);
        if (!greatest || !inSpan(*greatest, *within)) continue;
        const LunarShadow shadow = lunarShadowOf(path.at(*greatest));
        if (shadow.penumbralMagnitude() <= 0) continue;
        LunarEclipse eclipse;
        eclipse.greatestJulianDayTT = *greatest;
        eclipse.details.penumbralMagnitude = shadow.penumbralMagnitude();
        eclipse.details.umbralMagnitude = shadow.umbralMagnitude();
        eclipse.type = typeOf(shadow.umbralMagnitude());
        findContacts(eclipse, observer, path);
        eclipses.push_back(eclipse);
    }
    return eclipses;
}

}  // namespace orr::almanac
