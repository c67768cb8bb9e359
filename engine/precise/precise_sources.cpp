// Each body's precise source: the heliocentric ICRS position and velocity
// the apparent places are built from, with the span the registry gives the
// body.
#include "engine/precise/precise_sources.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/precise/integrated_orbit.h"
#include "engine/precise/planet_series.h"
#include "engine/sky_bodies.h"

namespace orr::precise {

namespace {
constexpr double toDegrees = 180 / 3.14159265358979323846;

using StateAt = PlanetState (*)(double terrestrialDay);

// The state is a plain function pointer, so the whole table can be constexpr and needs no set-up
// at run time.
struct NamedSource {
    std::string_view body;  // as the pages print it
    int row;
    Source source;
    StateAt state;
};

// The body is a template argument, so each instantiation takes just the day and fits StateAt.
template <Planet P>
PlanetState planetAt(double day) { return planetPlace(P, day); }
template <IntegratedBody B>
PlanetState integrated(double day) { return integratedState(B, day); }

// The order here is the order preciseBodies() hands out, so keep it by row. A new entry also needs
// the array size raised; a size too large would leave an entry with a null state function.
constexpr std::array<NamedSource, 9> namedSources = {{
    {"MERCURY", body::mercury, Source::mercury, planetAt<Planet::mercury>},
    {"VENUS", body::venus, Source::venus, planetAt<Planet::venus>},
    {"MARS", body::mars, Source::mars, planetAt<Planet::mars>},
    {"JUPITER", body::jupiter, Source::jupiter, planetAt<Planet::jupiter>},
    {"SATURN", body::saturn, Source::saturn, planetAt<Planet::saturn>},
    {"URANUS", body::uranus, Source::uranus, planetAt<Planet::uranus>},
    {"NEPTUNE", body::neptune, Source::neptune, planetAt<Planet::neptune>},
    {"PLUTO", body::pluto, Source::pluto, integrated<IntegratedBody::pluto>},
    {"HALLEY", body::halley, Source::halley, integrated<IntegratedBody::halley>},
}};

class PreciseSource final : public PositionSource {
public:
    // Only a reference is kept, so `named` must outlive the source; the entries of namedSources
    // do, being static.
    explicit PreciseSource(const NamedSource& named) : named_(named) {}
    Theory theory() const override { return Theory::precise; }
    std::string_view body() const override { return named_.body; }

    // The registry's coverage is matched by exact name; a body it does not list gets the span of
    // the whole theory.
    TheorySpan span() const override {
        const TheoryEntry& entry = theoryEntry(Theory::precise);
        for (const BodyCoverage& coverage : entry.bodies)
            if (coverage.body == named_.body) return coverage.span;
        return entry.span;
    }

    // Longitude and latitude are taken on the ICRS axes, not the ecliptic, and turned from radians
    // into degrees.
    GeometricPlace placeAt(double julianDayTT) const override {
        const Vec3 v = named_.state(julianDayTT).position;
        const Spherical s = sphericalOf(v);
        GeometricPlace out;
        out.frame = PlaceFrame::icrs;
        out.position = v;
        out.longitude = s.longitude * toDegrees;
        out.latitude = s.latitude * toDegrees;
        out.distance = s.radius;
        return out;
    }

    // One evaluation yields both vectors, so position and velocity belong to the same instant.
    GeometricMotion motionAt(double julianDayTT) const override {
        const PlanetState state = named_.state(julianDayTT);
        return {PlaceFrame::icrs, state.position, state.velocity};
    }

private:
    const NamedSource& named_;
};

// One source per body for the life of the program, and the bodies' table.
struct Sources {
    // Must stay declared before `bodies`: members are initialised in this order, and each
    // PreciseBody refers to an element here.
    std::array<PreciseSource, namedSources.size()> sources;
    std::array<PreciseBody, namedSources.size()> bodies;
    // Keys without a table entry stay null, as for the Sun and the Moon.
    std::array<const PositionSource*, sourceCount> byKey{};  // indexed by Source

    // Neither element type has a default constructor, so the pack fills both arrays in place: k =
    // 0 gives Mercury, k = 8 Halley.
    template <std::size_t... k>
    explicit Sources(std::index_sequence<k...>)
        : sources{PreciseSource(namedSources[k])...},
          bodies{PreciseBody{namedSources[k].row, namedSources[k].source, sources[k]}...} {
        for (const PreciseBody& b : bodies) byKey[static_cast<std::size_t>(b.source)] = &b.place;
    }
};

const Sources& allSources() {
    // Built on the first call and never copied, since its references and pointers lead into
    // itself.
    static const Sources all(std::make_index_sequence<namedSources.size()>{});
    return all;
}
}  // namespace

std::span<const PreciseBody> preciseBodies() { return allSources().bodies; }

const PositionSource* preciseSourceOf(Source source) {
    const auto key = static_cast<std::size_t>(source);
    // The bound is checked before indexing, so a key outside the enumeration gives null.
    return key < sourceCount ? allSources().byKey[key] : nullptr;
}

// The caller owns a fresh object, apart from the shared ones. The match is case-sensitive: "MARS"
// is found, "Mars" gives null.
std::unique_ptr<PositionSource> precisePositionSource(std::string_view body) {
    for (const NamedSource& named : namedSources)
        if (named.body == body) return std::make_unique<PreciseSource>(named);
    return nullptr;
}

}  // namespace orr::precise
