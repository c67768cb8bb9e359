// The sky as a value and the data pages' table filled from it: over moments
// of five centuries, latitudes up to the poles and both theories, every place
// and event field the JSON reads from the value is the very number (sign and
// all) or text the pages' table holds for that body.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/rise_flag_text.h"
#include "engine/sky_fields.h"
#include "engine/theory_registry.h"

namespace orr {
namespace {

// Ties a field's JSON name to the SkyPlace member that must hold the same number, so one loop can
// compare them all through a pointer to member. Only double members fit; the constellation, rise
// flag and source are compared separately.
struct PlaceField {
    std::string_view name;
    double SkyPlace::*member;
};
// Each name here has to exist among the fields of every body with a place, because the comparison
// asserts that its lookup succeeds.
constexpr PlaceField placeFields[] = {
    {"rightAscension", &SkyPlace::rightAscension}, {"raHour", &SkyPlace::raHour},
    {"raMinute", &SkyPlace::raMinute},             {"declination", &SkyPlace::declination},
    {"decDegree", &SkyPlace::decDegree},           {"decMinute", &SkyPlace::decMinute},
    {"horizonCosine", &SkyPlace::horizonCosine},   {"riseTime", &SkyPlace::riseTime},
    {"transitTime", &SkyPlace::transitTime},       {"setTime", &SkyPlace::setTime},
    {"riseHour", &SkyPlace::riseHour},             {"riseMinute", &SkyPlace::riseMinute},
    {"transitHour", &SkyPlace::transitHour},       {"transitMinute", &SkyPlace::transitMinute},
    {"setHour", &SkyPlace::setHour},               {"setMinute", &SkyPlace::setMinute},
};

// Finds a body's place inside the table without copying it, so the result lives only as long as
// the table. Row numbers index table.rows directly, with no offset for body::firstRow. The Earth's
// row yields null, and the caller skips it.
const SkyPlace* tablePlace(const BodyTable& table, const BodyChoice& body) {
    switch (body.record) {
        case BodyChoice::Record::sun: return &table.sun;
        case BodyChoice::Record::moon: return &table.moon;
        case BodyChoice::Record::row: break;
    }
    return body.row == body::earth ? nullptr : &table.rows[static_cast<std::size_t>(body.row)];
}

// Linear search by exact name; null when the body has no such field. The pointer refers into the
// list fieldsOf gives, so that list has to outlive the call.
const BodyField* fieldNamed(const BodyChoice& body, std::string_view name) {
    for (const BodyField& field : fieldsOf(body))
        if (field.name == name) return &field;
    return nullptr;
}

// Comparing bytes tells 0.0 from -0.0, which == would call equal. Two NaNs count as the same
// whatever their bits, whereas == would reject even identical ones.
bool sameNumber(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// Reads each field from the value by name and holds it against the table's member. A failed
// ASSERT_NE leaves only this function, so the calling test goes on to its next moment; `where`
// tells the moments apart in the output.
void expectTableMatchesValue(const Sky& sky, const BodyTable& table, const std::string& where) {
    EXPECT_EQ(sky.theory(), table.theory.used) << where;
    for (const BodyChoice& body : allBodies()) {
        const SkyPlace* place = tablePlace(table, body);
        if (place == nullptr) continue;
        for (const PlaceField& f : placeFields) {
            const BodyField* field = fieldNamed(body, f.name);
            ASSERT_NE(field, nullptr) << body.name << " " << f.name;
            const double fromValue = field->read(sky, body.row).number;
            EXPECT_TRUE(sameNumber(fromValue, place->*f.member))
                << where << " " << body.name << " " << f.name << ": " << fromValue << " against " << place->*f.member;
        }
        EXPECT_EQ(fieldNamed(body, "constellation")->read(sky, body.row).text, place->constellation) << where;
        // The table keeps the flag itself, so it goes through riseFlagText before it can be
        // compared with the field's text.
        EXPECT_EQ(fieldNamed(body, "riseFlag")->read(sky, body.row).text, riseFlagText(place->riseFlag)) << where;
        EXPECT_EQ(sourceOf(sky, body), place->source) << where << " " << body.name;
    }
    // Relies on the order of allBodies: the second entry has to be the Moon, since its field is
    // compared with table.moon.
    const BodyChoice moon = allBodies()[1];
    EXPECT_EQ(fieldNamed(moon, "illuminatedFraction")->read(sky, 0).number, table.moon.illuminatedFraction) << where;
    for (int row = body::firstRow; row <= body::lastRow; ++row) {
        const BodyRow& r = table.rows[static_cast<std::size_t>(row)];
        const BodyChoice choice{BodyChoice::Record::row, row, {}};
        // Checked before the Earth is skipped, so the Earth's row takes part here although it has
        // no place to compare. EXPECT_EQ uses plain ==, so a NaN on both sides would fail, unlike
        // in sameNumber.
        EXPECT_EQ(fieldNamed(choice, "trueAnomaly")->read(sky, row).number, r.trueAnomaly) << where << " " << row;
        if (row == body::earth) continue;
        EXPECT_EQ(fieldNamed(choice, "semiDiurnalArc")->read(sky, row).number, r.semiDiurnalArc) << where;
        EXPECT_EQ(fieldNamed(choice, "name")->read(sky, row).text, r.name) << where;
    }
}

TEST(SkyValue, TheTableHoldsTheValuesNumbersAndPieces) {
    // The fixed seed repeats the same draws on every run with a given standard library, so a
    // failing k can be reproduced.
    std::mt19937 random(19);
    std::uniform_real_distribution<double> year(1600, 2200), day(1, 28), hour(0, 24), latitude(-90, 90);
    for (int k = 0; k < 48; ++k) {
        ObserverSettings o;
        // Flooring a draw from 1 up to 28 gives days 1 to 27, which exist in every month; k = 13
        // gives month 2.
        o.year = std::floor(year(random)), o.month = 1 + k % 12, o.day = std::floor(day(random));
        // Every tenth case is forced to high latitude: k = 0, 20 and 40 stand at 90, k = 10 and 30
        // at -89.9, and the others are drawn.
        o.hour = hour(random), o.latitude = k % 10 == 0 ? (k % 20 == 0 ? 90 : -89.9) : latitude(random);
        o.longitude = 7.5 * (k % 24), o.hemisphereSign = k % 2 == 0 ? 1 : -1;
        for (Theory theory : {Theory::faithful, Theory::precise}) {
            const Sky sky = skyOfObserver(o, theory);
            EngineState state;
            // The instant and theory have to be set before the run, and match those given to
            // skyOfObserver, or the two sides would describe different skies.
            state.instant = instantOf(o);
            state.theory = theory;
            runCalculation(state, o, CalculationScope::complete);
            expectTableMatchesValue(sky, state.bodies,
                                    std::string(theoryName(theory)) + " " + std::to_string(o.year) + " k=" + std::to_string(k));
        }
    }
}

// A run of the orbits alone refills the Sun and the rows from the value and
// leaves the Moon and the rows' constellations of the moment before, in both
// theories.
TEST(SkyValue, AnOrbitsRunLeavesTheMoonAndTheRowsConstellations) {
    for (Theory theory : {Theory::faithful, Theory::precise}) {
        ObserverSettings o;
        o.year = 1987, o.month = 4, o.day = 10, o.latitude = 50;
        EngineState state;
        state.theory = theory;
        state.instant = instantOf(o);
        runCalculation(state, o, CalculationScope::complete);
        // A copy, not a reference: the next run writes into state.bodies, and the checks below
        // need the earlier numbers.
        const BodyTable before = state.bodies;
        // Without this shift a recomputed Moon would equal the old one, and the equalities below
        // could not show that it was left alone.
        state.instant = state.instant.shiftedBy(45);
        runCalculation(state, o, CalculationScope::orbitsOnly);
        EXPECT_NE(state.bodies.sun.rightAscension, before.sun.rightAscension);
        EXPECT_NE(state.bodies.rows[body::mars].geoLongitude, before.rows[body::mars].geoLongitude);
        EXPECT_EQ(state.bodies.moon.rightAscension, before.moon.rightAscension);
        EXPECT_EQ(state.bodies.moon.riseTime, before.moon.riseTime);
        EXPECT_EQ(state.bodies.rows[body::mercury].constellation, before.rows[body::mercury].constellation);
        EXPECT_EQ(state.bodies.theory.used, theory);
    }
}

}  // namespace
}  // namespace orr
