// The almanac's finders: phases and seasons against the Naval Observatory and
// `conjunct`, completeness against a scan of the same quantity, the table of
// kinds, the order and the filters of a search, and twilight and rising at
// the poles.
#include "engine/almanac/almanac_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace orr::almanac {
namespace {

constexpr double second = 1.0 / 86400;

struct KnownEvent {
    bool universal;  // UT, else TT
    double julianDay;
    std::string kind, detail, reference, bodies;
};

std::vector<KnownEvent> knownEvents() {
    std::ifstream in(std::string(ORRAMUND_SOURCE_DIR) + "/tests/data/almanac_phases.txt");
    std::vector<KnownEvent> events;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string scale;
        KnownEvent e;
        fields >> scale >> e.julianDay >> e.kind >> e.detail >> e.reference >> e.bodies;
        e.universal = scale == "UT";
        if (e.detail == "-") e.detail.clear();
        events.push_back(e);
    }
    return events;
}

const AlmanacKind& kind(std::string_view name) {
    const AlmanacKind* k = almanacKindNamed(name);
    EXPECT_NE(k, nullptr) << name;
    return k ? *k : almanacKinds().front();
}

std::vector<AlmanacEvent> search(std::initializer_list<std::string_view> names, const AlmanacQuery& query) {
    std::vector<const AlmanacKind*> kinds;
    for (std::string_view name : names) kinds.push_back(&kind(name));
    return findEvents(kinds, query);
}

AlmanacQuery queryOver(double first, double last, std::optional<AlmanacPlace> place = std::nullopt) {
    AlmanacQuery query;
    query.span = {first, last};
    query.place = place;
    return query;
}

// The family a known event's kind is searched in, and how far the
// references' own theories and roundings leave its instant from ours: the
// Naval Observatory gives the minute; PyEphem's Moon and planets are its own
// theories, and a turn of a distance or an elongation is flat in time.
struct Family {
    std::string_view kind, family;
    double usno, conjunct, pyephem;  // seconds
};
constexpr Family families[] = {
    {"phase", "phases", 90, 60, 0},
    {"season", "seasons", 0, 60, 0},
    {"opposition", "oppositions", 0, 0, 60},                   // 17 s at most in 2024-2030
    {"greatest-elongation", "elongations", 0, 0, 2 * 3600},    // 47 minutes (Venus)
    {"perigee", "lunar-distance", 0, 0, 45 * 60},              // 22 minutes
    {"apogee", "lunar-distance", 0, 0, 45 * 60},
    {"perihelion", "perihelia", 0, 0, 6 * 3600},               // 4.7 hours: a turn 15 km deep
    {"aphelion", "perihelia", 0, 0, 6 * 3600},
};

TEST(Almanac, KnownEventsOfTheNavalObservatoryConjunctAndPyEphem) {
    const std::vector<KnownEvent> known = knownEvents();
    ASSERT_GT(known.size(), 650u);
    for (const KnownEvent& k : known) {
        const Family* f = nullptr;
        for (const Family& candidate : families)
            if (candidate.kind == k.kind) f = &candidate;
        ASSERT_NE(f, nullptr) << k.kind;
        const double seconds = k.reference == "usno" ? f->usno : k.reference == "conjunct" ? f->conjunct : f->pyephem;
        AlmanacQuery query = queryOver(k.julianDay - 2, k.julianDay + 2);
        if (!k.bodies.empty()) query.bodies = {*bodyNamed(k.bodies)};
        int matches = 0;
        for (const AlmanacEvent& e : search({f->family}, query)) {
            if (e.kind != k.kind || e.detail != k.detail) continue;
            ++matches;
            const double got = k.universal ? e.instant.julianDayUT() : e.instant.julianDayTT();
            EXPECT_NEAR(got, k.julianDay, seconds * second) << k.reference << " " << k.kind << " " << k.detail << " "
                                                            << k.bodies << " " << k.julianDay;
            EXPECT_EQ(e.theory, "precise");
        }
        EXPECT_EQ(matches, 1) << k.reference << " " << k.kind << " " << k.detail << " " << k.bodies << " at "
                              << k.julianDay;
    }
}

TEST(Almanac, EveryPhaseAnHourlyScanSeesOnceAndNoOther) {
    const AlmanacSky sky(Theory::precise);
    const double first = 2461406.5, last = first + 2 * 365.25;
    auto quarter = [&](double t) {
        const double e = sky.at(AlmanacBody::moon, t).longitude - sky.at(AlmanacBody::sun, t).longitude;
        return std::floor(std::fmod(std::fmod(e, 360.0) + 360, 360.0) / 90);
    };
    std::vector<double> scanned;
    double previous = quarter(first);
    for (double t = first + 1.0 / 24; t <= last; t += 1.0 / 24) {
        const double now = quarter(t);
        if (now != previous) scanned.push_back(t);
        previous = now;
    }
    const std::vector<AlmanacEvent> found = search({"phases"}, queryOver(first, last));
    ASSERT_EQ(found.size(), scanned.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i].instant.julianDayTT(), scanned[i] - 1.0 / 48, 1.0 / 48 + second) << i;
}

TEST(Almanac, TheKindsTableNamesEveryKindOnce) {
    const std::vector<std::string_view> names = {"phases",      "seasons",  "lunar-distance", "conjunctions",
                                                 "oppositions", "elongations", "stations",    "perihelia",
                                                 "rise-set",    "twilight"};
    for (std::string_view name : names) {
        const AlmanacKind& k = kind(name);
        EXPECT_EQ(k.needsPlace, name == "rise-set" || name == "twilight") << name;
        EXPECT_EQ(k.byDefault, !k.needsPlace) << name;
    }
    EXPECT_EQ(almanacKindNamed("eclipses"), nullptr);
    EXPECT_EQ(almanacKindNamed("Phases"), nullptr);
}

TEST(Almanac, EveryKindInOrderInsideTheSpanAndFiltered) {
    // 2027 January 1 to April 15: Mars's retrograde loop lies inside.
    AlmanacQuery query = queryOver(2461406.5, 2461511.5, AlmanacPlace{50, 10});
    query.bodies = {AlmanacBody::sun, AlmanacBody::moon, AlmanacBody::venus, AlmanacBody::jupiter};
    std::vector<const AlmanacKind*> all;
    for (const AlmanacKind& k : almanacKinds()) all.push_back(&k);
    const std::vector<AlmanacEvent> events = findEvents(all, query);
    ASSERT_FALSE(events.empty());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_GE(events[i].instant.julianDayTT(), query.span.firstJulianDayTT);
        EXPECT_LE(events[i].instant.julianDayTT(), query.span.lastJulianDayTT);
        if (i > 0) {
            EXPECT_LE(events[i - 1].instant.julianDayTT(), events[i].instant.julianDayTT());
        }
        EXPECT_EQ(events[i].bodies.find("MARS"), std::string::npos) << events[i].bodies;
    }
    // The Moon meets Venus and Jupiter about monthly, within 2° seldom.
    query.within = 2;
    for (const AlmanacEvent& e : search({"conjunctions"}, query)) {
        ASSERT_TRUE(e.value);
        EXPECT_LE(*e.value, 2) << e.bodies;
    }
    // Mars's opposition of 2027 February 19 and its stations around it.
    query.bodies = {AlmanacBody::mars};
    const std::vector<AlmanacEvent> mars = search({"oppositions", "stations"}, query);
    ASSERT_EQ(mars.size(), 3u);
    EXPECT_EQ(mars[0].detail, "retrograde");
    EXPECT_EQ(mars[1].kind, "opposition");
    EXPECT_NEAR(mars[1].instant.julianDayUT(), 2461456.16, 0.5);
    EXPECT_EQ(mars[2].detail, "direct");
}

// Twilight and rising where the Sun stays up, stays down or dips only a little.
TEST(Almanac, TwilightAndRisingAtHighLatitudes) {
    struct Case {
        double latitude, firstDay;
        int civil, nautical, astronomical, sunRises;  // events over the three days
    };
    const double june = 2461577.5, march = 2461484.5;  // 2027 June 20 and March 20, 0 h TT
    const Case cases[] = {
        {80, june, 0, 0, 0, 0},       // midnight sun
        {-80, june, 0, 0, 6, 0},      // the Sun climbs to −13.4° at noon: astronomical twilight only
        {60, june, 6, 0, 0, 3},       // down to −6.6°: civil twilight only
        {0, march, 6, 6, 6, 3},       // every twilight twice a day
        {89.9, march, 0, 0, 0, 0},    // the Sun on the horizon all day: no twilight, and not yet risen
    };
    for (const Case& c : cases) {
        const AlmanacQuery query = queryOver(c.firstDay, c.firstDay + 3, AlmanacPlace{c.latitude, 0});
        int civil = 0, nautical = 0, astronomical = 0, rises = 0, transits = 0;
        for (const AlmanacEvent& e : search({"twilight"}, query)) {
            civil += e.detail.rfind("civil", 0) == 0;
            nautical += e.detail.rfind("nautical", 0) == 0;
            astronomical += e.detail.rfind("astronomical", 0) == 0;
        }
        AlmanacQuery sun = query;
        sun.bodies = {AlmanacBody::sun};
        for (const AlmanacEvent& e : search({"rise-set"}, sun)) {
            rises += e.kind == "rise";
            transits += e.kind == "transit";
        }
        const std::string where = "latitude " + std::to_string(c.latitude);
        EXPECT_EQ(civil, c.civil) << where;
        EXPECT_EQ(nautical, c.nautical) << where;
        EXPECT_EQ(astronomical, c.astronomical) << where;
        EXPECT_EQ(rises, c.sunRises) << where;
        EXPECT_EQ(transits, 3) << where;
    }
}

TEST(Almanac, TheFaithfulTheoryFindsItsOwnPhasesAndNamesItself) {
    AlmanacQuery query = queryOver(2461406.5, 2461437.5);
    query.theory = Theory::faithful;
    const std::vector<AlmanacEvent> faithful = search({"phases"}, query);
    query.theory = Theory::precise;
    const std::vector<AlmanacEvent> precise = search({"phases"}, query);
    ASSERT_EQ(faithful.size(), precise.size());
    for (std::size_t i = 0; i < faithful.size(); ++i) {
        EXPECT_EQ(faithful[i].theory, "faithful");
        EXPECT_EQ(faithful[i].detail, precise[i].detail);
        // The short lunar theory is off by up to a few hours.
        EXPECT_NEAR(faithful[i].instant.julianDayTT(), precise[i].instant.julianDayTT(), 0.25);
        EXPECT_NE(faithful[i].instant.julianDayTT(), precise[i].instant.julianDayTT());
    }
}

}  // namespace
}  // namespace orr::almanac
