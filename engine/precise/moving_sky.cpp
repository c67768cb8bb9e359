// Each body's numbers fitted once over the span: ten evaluations of the full
// theory, where a search asks for a hundred places a body.
#include "engine/precise/moving_sky.h"

#include <cmath>
#include <optional>

#include "engine/precise/date_nodes.h"

namespace orr::precise {

namespace {
constexpr std::size_t keptSkies = 2;  // a date's span, and the next date's while a table crosses midnight

using Numbers = std::array<double, 9>;
Vec3 part(const Numbers& v, std::size_t at) { return {v[at], v[at + 1], v[at + 2]}; }

// The nine numbers of a body at a TT day, on the true equator of date.
Numbers numbersAt(Source source, double day, const EarthState& earth, const DateFrame& frame) {
    // The Moon's own vector is its apparent place already (see apparentOfDate).
    const Vec3 geocentric = source == Source::moon
                                ? apparentOfDate(source, day, earth, frame)
                                : frame.toTrueEquator * geocentricAfterLightTime(source, day, earth.position);
    const Vec3 e = frame.toTrueEquator * earth.position, v = frame.toTrueEquator * earth.velocity;
    return {geocentric[0], geocentric[1], geocentric[2], e[0], e[1], e[2], v[0], v[1], v[2]};
}
}  // namespace

MovingSky::MovingSky(double first, double last)
    : first_(first), last_(last), deltaT_(momentOfUniversalTime(first).terrestrial - first) {
    const double days = last > first ? last - first : 1;  // a point is held on a day's segment
    using Place = ChebyshevSegment<numbers, nodes>;
    std::array<std::array<Place::Values, nodes>, sources> values{};
    std::array<std::array<double, 1>, nodes> gaps{};
    for (std::size_t j = 0; j < nodes; ++j) {
        // One frame and one Earth at each node for every body.
        const double day = momentOfUniversalTime(Place::node(first, days, j)).terrestrial;
        const EarthState earth = interpolatedEarth(day);
        const DateFrame frame = interpolatedFrame(day);
        for (std::size_t s = 0; s < sources; ++s) values[s][j] = numbersAt(static_cast<Source>(s), day, earth, frame);
        gaps[j][0] = frame.originsGap;
    }
    for (std::size_t s = 0; s < sources; ++s) places_[s] = Place::fromNodes(values[s], first, days);
    originsGap_ = ChebyshevSegment<1, nodes>::fromNodes(gaps, first, days);
}

Vec3 MovingSky::apparent(Source source, double universalDay) const {
    const auto v = places_[static_cast<std::size_t>(source)].at(universalDay);
    const Vec3 geocentric = part(v, 0);
    if (source == Source::moon) return geocentric;
    const Vec3 direction = apparentDirection(geocentric, source != Source::sun, part(v, 3), part(v, 6));
    return length(geocentric) * direction;
}

double MovingSky::siderealTime(double universalDay) const {
    DateFrame frame;
    frame.originsGap = originsGap_.at(universalDay)[0];
    return apparentSiderealTime(universalDay, frame);
}

const MovingSky& movingSkyOver(double first, double last) {
    thread_local std::array<std::optional<MovingSky>, keptSkies> kept;
    thread_local std::size_t next = 0;
    for (const std::optional<MovingSky>& sky : kept)
        if (sky && sky->first() == first && sky->last() == last) return *sky;
    std::optional<MovingSky>& slot = kept[next];
    next = (next + 1) % keptSkies;
    return slot.emplace(first, last);
}

}  // namespace orr::precise
