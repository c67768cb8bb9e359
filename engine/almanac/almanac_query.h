// What an almanac search is asked: a span of TT instants, the theory, the
// observer's place where a kind needs one, the bodies and, for conjunctions,
// the largest separation kept. The finders of each family of kinds take it
// with the sky they read, and give their events in time order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/almanac/almanac_event.h"
#include "engine/almanac/almanac_sky.h"
#include "engine/search.h"

namespace orr::almanac {

struct AlmanacPlace {
    double latitude = 0;       // degrees, north positive
    double eastLongitude = 0;  // degrees
};

struct AlmanacQuery {
    InstantSpan span{0, 0};
    Theory theory = Theory::precise;
    std::optional<AlmanacPlace> place;  // rising, setting and twilight need one
    std::vector<AlmanacBody> bodies;    // empty: every body the kind concerns
    std::optional<double> within;       // conjunctions and closest approaches up to this separation, degrees

    // Is the body asked for (every body when none is named)?
    bool asks(AlmanacBody body) const;
};

using AlmanacFinder = std::vector<AlmanacEvent> (*)(const AlmanacQuery&, const AlmanacSky&);

// An event of the theory of `sky` at a TT instant.
AlmanacEvent eventAt(const AlmanacSky& sky, double julianDayTT, std::string kind, std::string detail,
                     std::string bodies, std::optional<double> value = std::nullopt);

// "MOON+JUPITER".
std::string bodiesText(AlmanacBody a, AlmanacBody b);
std::string bodiesText(AlmanacBody a);

// The families of kinds.
std::vector<AlmanacEvent> findPhases(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findLunarDistances(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findSeasons(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findTwilight(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findConjunctions(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findOppositions(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findElongations(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findStations(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findPerihelia(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findRiseSet(const AlmanacQuery& query, const AlmanacSky& sky);
// Eclipses are found on the precise theory's places whatever the query's theory.
std::vector<AlmanacEvent> findLunarEclipseEvents(const AlmanacQuery& query, const AlmanacSky& sky);
std::vector<AlmanacEvent> findSolarEclipseEvents(const AlmanacQuery& query, const AlmanacSky& sky);

// The phases of the Moon over a span, for callers that want only them.
std::vector<AlmanacEvent> findPhases(InstantSpan span, Theory theory);

}  // namespace orr::almanac
