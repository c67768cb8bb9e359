// Each body's precise source: the heliocentric ICRS vector the apparent
// places are built from, with the span the registry gives the body.
#include "engine/precise/precise_sources.h"

#include <array>
#include <cmath>

#include "engine/precise/apparent_place.h"

namespace orr::precise {

namespace {
constexpr double toDegrees = 180 / 3.14159265358979323846;

struct NamedSource {
    std::string_view body;
    Source source;
};
constexpr std::array<NamedSource, 9> namedSources = {{{"MERCURY", Source::mercury},
                                                     {"VENUS", Source::venus},
                                                     {"MARS", Source::mars},
                                                     {"JUPITER", Source::jupiter},
                                                     {"SATURN", Source::saturn},
                                                     {"URANUS", Source::uranus},
                                                     {"NEPTUNE", Source::neptune},
                                                     {"PLUTO", Source::pluto},
                                                     {"HALLEY", Source::halley}}};

class PreciseSource final : public PositionSource {
public:
    explicit PreciseSource(const NamedSource& named) : named_(named) {}
    Theory theory() const override { return Theory::precise; }
    std::string_view body() const override { return named_.body; }

    TheorySpan span() const override {
        const TheoryEntry& entry = theoryEntry(Theory::precise);
        for (const BodyCoverage& coverage : entry.bodies)
            if (coverage.body == named_.body) return coverage.span;
        return entry.span;
    }

    GeometricPlace placeAt(double julianDayTT) const override {
        const Vec3 v = heliocentricOf(named_.source, julianDayTT);
        const Spherical s = sphericalOf(v);
        GeometricPlace out;
        out.frame = PlaceFrame::icrs;
        out.position = {v[0], v[1], v[2]};
        out.longitude = s.longitude * toDegrees;
        out.latitude = s.latitude * toDegrees;
        out.distance = s.radius;
        return out;
    }

private:
    const NamedSource& named_;
};
}  // namespace

std::unique_ptr<PositionSource> precisePositionSource(std::string_view body) {
    for (const NamedSource& named : namedSources)
        if (named.body == body) return std::make_unique<PreciseSource>(named);
    return nullptr;
}

}  // namespace orr::precise
