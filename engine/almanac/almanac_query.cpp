// The pieces every finder shares.
#include "engine/almanac/almanac_query.h"

#include <algorithm>

#include "engine/theory_registry.h"

namespace orr::almanac {

// Decides which bodies a query concerns and builds events and their body names in one form. An
// empty body list accepts every body, which the short findPhases relies on when it wraps the full
// one.
bool AlmanacQuery::asks(AlmanacBody body) const {
    return bodies.empty() || std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

// The theory's name is read from the sky, not from a query, and both eclipse details start empty.
AlmanacEvent eventAt(const AlmanacSky& sky, double julianDayTT, std::string kind, std::string detail,
                     std::string bodies, std::optional<double> value) {
    AlmanacEvent event{Instant::fromTT(julianDayTT), std::move(kind), std::move(detail), std::move(bodies), value,
                       std::string(theoryName(sky.theory())), std::nullopt, std::nullopt};
    return event;
}

std::string bodiesText(AlmanacBody a, AlmanacBody b) {
    return std::string(bodyName(a)) + "+" + std::string(bodyName(b));
}
std::string bodiesText(AlmanacBody a) { return std::string(bodyName(a)); }

std::vector<AlmanacEvent> findPhases(InstantSpan span, Theory theory) {
    AlmanacQuery query;
    query.span = span;
    query.theory = theory;
    return findPhases(query, AlmanacSky(theory));
}

}  // namespace orr::almanac
