// The kinds, in the order `--help` lists them.
#include "engine/almanac/almanac_kinds.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace orr::almanac {

namespace {
// Maps each kind's name to its finder and runs a chosen set of them as one search.
// almanacKindNamed gives pointers into the table below; findEvents takes such pointers, calls
// their finders on one shared sky and sorts the pooled events.
constexpr std::array<AlmanacKind, 12> kinds = {{
    {"phases", findPhases, false, true},
    {"seasons", findSeasons, false, true},
    {"lunar-distance", findLunarDistances, false, true},
    {"conjunctions", findConjunctions, false, true},
    {"oppositions", findOppositions, false, true},
    {"elongations", findElongations, false, true},
    {"stations", findStations, false, true},
    {"perihelia", findPerihelia, false, true},
    {"lunar-eclipses", findLunarEclipseEvents, false, true},
    {"solar-eclipses", findSolarEclipseEvents, false, true},
    {"rise-set", findRiseSet, true, false},
    {"twilight", findTwilight, true, false},
}};
}  // namespace

std::span<const AlmanacKind> almanacKinds() { return kinds; }

const AlmanacKind* almanacKindNamed(std::string_view name) {
    for (const AlmanacKind& kind : kinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// A null from almanacKindNamed must be dropped before this call, since each pointer is followed.
std::vector<AlmanacEvent> findEvents(std::span<const AlmanacKind* const> chosen, const AlmanacQuery& query) {
    // One sky serves every finder, so places cached for one kind are reused by the next.
    const AlmanacSky sky(query.theory);
    std::vector<AlmanacEvent> events;
    for (const AlmanacKind* kind : chosen) {
        std::vector<AlmanacEvent> found = kind->find(query, sky);
        events.insert(events.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    // Sorting is needed even for one kind: findConjunctions gathers its events pair by pair, not
    // by time. Stability keeps the finder's order where all three keys tie.
    std::stable_sort(events.begin(), events.end(), [](const AlmanacEvent& a, const AlmanacEvent& b) {
        return std::forward_as_tuple(a.instant.julianDayTT(), a.kind, a.bodies) <
               std::forward_as_tuple(b.instant.julianDayTT(), b.kind, b.bodies);
    });
    return events;
}

}  // namespace orr::almanac
