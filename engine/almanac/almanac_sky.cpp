// The two theories behind the almanac's places. The precise theory keeps the
// frame of date for a day (the precession and nutation move an apparent
// longitude by a tenth of an arcsecond in that time, alike for every body)
// and follows the Earth on arcs between its true places a month apart
// (earth_path.h): ERFA's Earth and its nutation cost ten times a place of
// the Moon. The planets are joined on cubic arcs between their places half a
// day apart. The faithful
// theory evaluates its own formulas at the UT of the instant, as the program
// does, and has no distance for the Moon.
#include "engine/almanac/almanac_sky.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/instant.h"
#include "engine/calendar.h"
#include "engine/element_table.h"
#include "engine/geocentric.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/sidereal_time.h"
#include "engine/sun.h"
#ifndef ORRAMUND_WITHOUT_ERFA
#include "engine/precise/apparent_place.h"
#include "engine/almanac/earth_path.h"
#include "engine/almanac/eclipse_places.h"
#endif

namespace orr::almanac {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double toDegrees = 180 / pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t cacheLimit = 1 << 14;  // instants kept before the cache starts again
constexpr double frameDays = 1;        // the frame of date kept this long
constexpr double yearFrameDays = 365;  // the frame of the year
constexpr double planetNodeDays = 0.5; // the spacing of the planets' true places

// Mercury to Neptune: the bodies whose places are joined between nodes.
bool interpolated(AlmanacBody body) {
    return body != AlmanacBody::sun && body != AlmanacBody::moon && body != AlmanacBody::earth &&
           body != AlmanacBody::pluto && body != AlmanacBody::halley;
}

constexpr std::array<std::string_view, almanacBodyCount> names = {
    "SUN", "MOON", "MERCURY", "VENUS", "EARTH", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO", "HALLEY"};

std::size_t indexOf(AlmanacBody body) { return static_cast<std::size_t>(body); }

// The faithful theory's row for a body with element records.
int rowOf(AlmanacBody body) {
    switch (body) {
        case AlmanacBody::mercury: return orr::body::mercury;
        case AlmanacBody::venus: return orr::body::venus;
        case AlmanacBody::mars: return orr::body::mars;
        case AlmanacBody::jupiter: return orr::body::jupiter;
        case AlmanacBody::saturn: return orr::body::saturn;
        case AlmanacBody::uranus: return orr::body::uranus;
        case AlmanacBody::neptune: return orr::body::neptune;
        case AlmanacBody::pluto: return orr::body::pluto;
        case AlmanacBody::halley: return orr::body::halley;
        case AlmanacBody::sun:
        case AlmanacBody::moon:
        case AlmanacBody::earth: break;
    }
    return -1;
}

SkyPoint fromEcliptic(double longitude, double latitude, double distance, double obliquity) {
    ErrorLog unused;  // the conversion's helpers stay within −1 … 1 for real angles
    const EquatorialPlace e = equatorialFromEcliptic(longitude, latitude, obliquity, unused);
    return {longitude, latitude, e.rightAscension * 15, e.declination, distance};
}

struct FaithfulSky {
    double centuries;
    SolarOrbit sun;

    explicit FaithfulSky(double julianDayUT) : centuries(julianCenturiesOf(julianDayUT)), sun(computeSun(centuries)) {}

    const BodyElements* elementsOf(AlmanacBody body) const {
        for (const BodyElements& b : bodyElements)
            if (b.number == rowOf(body)) return &b;
        return nullptr;
    }
    SkyPoint at(AlmanacBody body) const {
        ErrorLog log;
        if (body == AlmanacBody::sun || body == AlmanacBody::earth)
            return fromEcliptic(sun.trueLongitude, 0, sun.distance, sun.obliquity);
        if (body == AlmanacBody::moon) {
            const LunarPlace moon = computeMoon(centuries, sun, log);
            return fromEcliptic(moon.longitude, moon.latitude, nan, sun.obliquity);
        }
        const BodyElements* elements = elementsOf(body);
        if (!elements) return {nan, nan, nan, nan, nan};
        const HelioPlace helio = computeBody(*elements, centuries, log).place;
        const GeocentricPlace geo = geocentricPlace(helio, sun, log);
        const double sine = helio.radius * std::sin(helio.latitude / toDegrees) / geo.distance;
        return fromEcliptic(geo.longitude, std::asin(std::clamp(sine, -1.0, 1.0)) * toDegrees, geo.distance,
                            sun.obliquity);
    }
    double heliocentricDistance(AlmanacBody body) const {
        if (body == AlmanacBody::earth) return sun.distance;
        ErrorLog log;
        const BodyElements* elements = elementsOf(body);
        return elements ? computeBody(*elements, centuries, log).place.radius : nan;
    }
};

// The mean sidereal time at the date's 0 h UT, advanced by the sidereal hours since.
double faithfulSiderealTime(double julianDayUT) {
    constexpr double siderealPerSolar = 1.00273790935;
    const double midnight = std::floor(julianDayUT - 0.5) + 0.5;
    const double hours = siderealTimeAtMidnight(julianCenturiesOf(midnight)) + (julianDayUT - midnight) * 24 * siderealPerSolar;
    return std::fmod(hours * 15, 360.0);
}
}  // namespace

#ifndef ORRAMUND_WITHOUT_ERFA
namespace {
std::optional<precise::Source> sourceOf(AlmanacBody body) {
    using precise::Source;
    constexpr std::array<std::optional<Source>, almanacBodyCount> sources = {
        Source::sun,    Source::moon,   Source::mercury, Source::venus,   std::nullopt, Source::mars,
        Source::jupiter, Source::saturn, Source::uranus,  Source::neptune, Source::pluto, Source::halley};
    return sources[indexOf(body)];
}
}  // namespace
#endif

#ifndef ORRAMUND_WITHOUT_ERFA
using precise::operator*;
using precise::operator+;
#endif

long long bucketOf(double tt, double days) {
    return static_cast<long long>(std::clamp(std::floor(tt / days), -1e15, 1e15));
}

struct AlmanacSky::Cache {
    struct Instant {
        std::array<std::optional<SkyPoint>, 2 * almanacBodyCount> places{};  // of date, then of the year
#ifndef ORRAMUND_WITHOUT_ERFA
        std::array<std::optional<precise::Vec3>, almanacBodyCount> icrs{};  // apparent, on the ICRS axes
        std::optional<precise::EarthState> earth;
#endif
    };
    std::unordered_map<double, Instant> instants;
    Instant& at(double tt) {
        if (instants.size() > cacheLimit) instants.clear();
        return instants[tt];
    }
#ifndef ORRAMUND_WITHOUT_ERFA
    std::unordered_map<long long, precise::DateFrame> frames[2];

    const precise::DateFrame& frameNear(double tt, SkyFrame which) {
        const double days = which == SkyFrame::ofDate ? frameDays : yearFrameDays;
        auto& kept = frames[which == SkyFrame::ofDate ? 0 : 1];
        const long long key = bucketOf(tt, days);
        if (kept.size() > cacheLimit) kept.clear();
        auto found = kept.find(key);
        if (found != kept.end()) return found->second;
        const double centre = (static_cast<double>(key) + 0.5) * days;
        return kept.emplace(key, precise::dateFrameAt({orr::Instant::fromTT(centre).julianDayUT(), centre})).first->second;
    }
    EarthPath earth;
    // The planets' series are the costliest places: their apparent vectors
    // are taken half a day apart and joined by cubic Lagrange arcs through
    // four of them (within a few tenths of an arcsecond for Mars at its nearest).
    std::unordered_map<long long, precise::Vec3> planetNodes[almanacBodyCount];
    precise::Vec3 planetNode(precise::Source source, AlmanacBody body, long long key) {
        auto& kept = planetNodes[indexOf(body)];
        if (kept.size() > cacheLimit) kept.clear();
        auto found = kept.find(key);
        if (found != kept.end()) return found->second;
        const double t = static_cast<double>(key) * planetNodeDays;
        return kept.emplace(key, precise::apparentOfDate(source, t, earth.at(t), icrsAxes())).first->second;
    }
    precise::Vec3 planetAt(precise::Source source, AlmanacBody body, double tt) {
        const long long key = bucketOf(tt, planetNodeDays);
        const double x = tt / planetNodeDays - static_cast<double>(key);  // 0 … 1 between nodes 0 and 1
        const std::array<double, 4> nodes = {-1, 0, 1, 2};
        precise::Vec3 sum{};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            double weight = 1;
            for (std::size_t j = 0; j < nodes.size(); ++j)
                if (j != i) weight *= (x - nodes[j]) / (nodes[i] - nodes[j]);
            sum = sum + weight * planetNode(source, body, key + static_cast<long long>(nodes[i]));
        }
        return sum;
    }
    const precise::Vec3& icrsOf(precise::Source source, AlmanacBody body, double tt, Instant& kept) {
        std::optional<precise::Vec3>& v = kept.icrs[indexOf(body)];
        if (v) return *v;
        if (interpolated(body)) {
            v = planetAt(source, body, tt);
            return *v;
        }
        if (body == AlmanacBody::moon) {  // geocentric: no Earth needed
            v = precise::apparentOfDate(source, tt, precise::EarthState{}, icrsAxes(), precise::MoonEvaluation::direct);
            return *v;
        }
        if (!kept.earth) {
            const precise::Vec3 moon = icrsOf(precise::Source::moon, AlmanacBody::moon, tt, kept);
            kept.earth = earth.at(tt, moon);
        }
        v = precise::apparentOfDate(source, tt, *kept.earth, icrsAxes());
        return *v;
    }
#endif
};

AlmanacSky::AlmanacSky(Theory theory) : theory_(theory), cache_(std::make_unique<Cache>()) {}
AlmanacSky::~AlmanacSky() = default;
AlmanacSky::AlmanacSky(AlmanacSky&&) noexcept = default;
AlmanacSky& AlmanacSky::operator=(AlmanacSky&&) noexcept = default;

SkyPoint AlmanacSky::at(AlmanacBody body, double tt, SkyFrame which) const {
    if (!std::isfinite(tt)) return {nan, nan, nan, nan, nan};
    Cache::Instant& instant = cache_->at(tt);
    const std::size_t slot = indexOf(body) + (which == SkyFrame::ofDate ? 0 : almanacBodyCount);
    std::optional<SkyPoint>& kept = instant.places[slot];
    if (kept) return *kept;
#ifndef ORRAMUND_WITHOUT_ERFA
    if (theory_ == Theory::precise) {
        const AlmanacBody seen = body == AlmanacBody::earth ? AlmanacBody::sun : body;
        const precise::DateFrame& frame = cache_->frameNear(tt, which);
        const precise::Vec3 v = frame.toTrueEquator * cache_->icrsOf(*sourceOf(seen), seen, tt, instant);
        const precise::Spherical e = precise::sphericalOf(precise::trueEclipticOf(v, frame));
        const precise::Spherical q = precise::sphericalOf(v);
        kept = SkyPoint{e.longitude * toDegrees, e.latitude * toDegrees, q.longitude * toDegrees,
                        q.latitude * toDegrees, e.radius};
        return *kept;
    }
#endif
    kept = FaithfulSky(Instant::fromTT(tt).julianDayUT()).at(body);
    return *kept;
}

double AlmanacSky::heliocentricDistance(AlmanacBody body, double tt) const {
    if (!std::isfinite(tt) || body == AlmanacBody::sun || body == AlmanacBody::moon) return nan;
#ifndef ORRAMUND_WITHOUT_ERFA
    if (theory_ == Theory::precise) {
        if (body == AlmanacBody::earth) return precise::length(cache_->earth.at(tt).position);
        return precise::length(precise::heliocentricOf(*sourceOf(body), tt));
    }
#endif
    return FaithfulSky(Instant::fromTT(tt).julianDayUT()).heliocentricDistance(body);
}

double AlmanacSky::greenwichSiderealTime(double tt) const {
    const double ut = Instant::fromTT(tt).julianDayUT();
#ifndef ORRAMUND_WITHOUT_ERFA
    if (theory_ == Theory::precise)
        return precise::apparentSiderealTime(ut, cache_->frameNear(tt, SkyFrame::ofDate)) * toDegrees;
#endif
    return faithfulSiderealTime(ut);
}

std::string_view bodyName(AlmanacBody body) { return names[indexOf(body)]; }

std::optional<AlmanacBody> bodyNamed(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool same = names[i].size() == name.size() &&
                          std::equal(name.begin(), name.end(), names[i].begin(), [](char a, char b) {
                              return std::toupper(static_cast<unsigned char>(a)) == b;
                          });
        if (same) return static_cast<AlmanacBody>(i);
    }
    return std::nullopt;
}

double separationDegrees(const SkyPoint& a, const SkyPoint& b) {
    const double l1 = a.longitude / toDegrees, b1 = a.latitude / toDegrees;
    const double l2 = b.longitude / toDegrees, b2 = b.latitude / toDegrees;
    // The haversine form keeps small separations exact.
    const double s = std::sin((b2 - b1) / 2), t = std::sin((l2 - l1) / 2);
    const double h = s * s + std::cos(b1) * std::cos(b2) * t * t;
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * toDegrees;
}

}  // namespace orr::almanac
