// The stars of the date: the shipped catalogue and its motion file carried by
// the precise theory against ERFA's own one-call transformation of the same
// entries, the faithful stars left as the catalogue has them, Mars beside
// Regulus in the year 1000 against PyEphem, and the motion file's faults.
#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/precise/apparent_place.h"
#include "engine/stars.h"
#include "views/star_catalogue.h"

namespace orr::precise {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double arcsecond = pi / (180 * 3600);

std::string shippedFile(const char* name) {
    std::ifstream in(std::string(ORRAMUND_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Shipped {
    std::unique_ptr<StarCatalogue> catalogue = std::make_unique<StarCatalogue>();
    std::unique_ptr<StarMotions> motions = std::make_unique<StarMotions>();
    Shipped() {
        EXPECT_EQ(parseCatalogue(shippedFile("ORRAMUND.DAT"), *catalogue), CatalogueFault::none);
        EXPECT_TRUE(parseStarMotions(shippedFile("ORRAMUND.MOT"), *motions));
    }
};

double separation(double ra1, double dec1, double ra2, double dec2) {
    return eraSeps(ra1, dec1, ra2, dec2);
}

// The star of the catalogue nearest a J2000 place (radians).
std::size_t nearestStar(const StarCatalogue& stars, double ra, double dec) {
    std::size_t best = 1;
    for (std::size_t i = 1; i < stars.rightAscension.size(); ++i)
        if (separation(stars.rightAscension[i], stars.declination[i], ra, dec) <
            separation(stars.rightAscension[best], stars.declination[best], ra, dec))
            best = i;
    return best;
}

TEST(StarsOfDate, AgreeWithErfaOwnTransformationOfTheSameEntries) {
    const Shipped shipped;
    // 1000-05-20, J2000 itself, 2026 and the last year the theory reaches.
    for (const double day : {2086447.5, 2451545.0, 2461040.5, 2816600.5}) {
        const StarCatalogue stars = starsOfInstant(*shipped.catalogue, *shipped.motions, true, day);
        double worst = 0;
        for (std::size_t i = 1; i <= catalogueStars; i += 7) {
            const StarMotion& m = (*shipped.motions)[i];
            const double dec = shipped.catalogue->declination[i];
            const double pr = m.known ? m.rightAscensionMasPerYear / 1000 * arcsecond / std::cos(dec) : 0;
            const double pd = m.known ? m.declinationMasPerYear / 1000 * arcsecond : 0;
            const double px = m.known ? m.parallaxMas / 1000 : 0;
            double ri, di, eo;
            eraAtci13(shipped.catalogue->rightAscension[i], dec, pr, pd, px, 0, day, 0, &ri, &di, &eo);
            const double sep = separation(stars.rightAscension[i], stars.declination[i], eraAnp(ri - eo), di);
            worst = std::fmax(worst, sep / arcsecond);
        }
        EXPECT_LT(worst, 1.0) << day;
    }
}

TEST(StarsOfDate, AgreeWithPyEphemOverTheSpan) {
    // PyEphem's apparent geocentric places of date of the same stars (its own
    // Hipparcos entries, precession, nutation and aberration) at 0 h UT. PyEphem
    // moves a star linearly in right ascension and declination, so Sirius
    // parts from ERFA's rigorous space motion by some 10" in 1000 years.
    struct Case {
        double j2000Ra, j2000Dec;  // degrees, to find the star in the catalogue
        double universalDay, ra, dec;  // radians
    };
    const Case cases[] = {
        {101.287, -16.716, 2086447.5, 1.5753102522489588, -0.27591387686810065},  // Sirius, 1000-05-20
        {213.915, 19.182, 2086447.5, 3.535016498454949, 0.4299768151176808},      // Arcturus
        {101.287, -16.716, 2816573.5, 1.9594906808843913, -0.3255392178355525},   // Sirius, 2999-06-01
        {213.915, 19.182, 2816573.5, 3.934181826309412, 0.2504491795776802},
        {37.955, 89.264, 2268932.5, 0.0649475371249945, 1.511221945802203},       // Polaris, 1500-01-01
    };
    const Shipped shipped;
    for (const Case& c : cases) {
        const std::size_t star = nearestStar(*shipped.catalogue, c.j2000Ra * pi / 180, c.j2000Dec * pi / 180);
        ASSERT_TRUE((*shipped.motions)[star].known) << star;
        const double day = momentOfUniversalTime(c.universalDay).terrestrial;
        const StarCatalogue stars = starsOfInstant(*shipped.catalogue, *shipped.motions, true, day);
        const double sep = separation(stars.rightAscension[star], stars.declination[star], c.ra, c.dec);
        EXPECT_LT(sep / arcsecond, 15) << "star " << star << " day " << c.universalDay;
        // Without its own motion the star would be well away (Sirius and
        // Arcturus move 1.3" and 2.3" a year).
        StarMotions none{};
        const StarCatalogue still = starsOfInstant(*shipped.catalogue, none, true, day);
        if (c.j2000Dec < 80) {
            EXPECT_GT(separation(still.rightAscension[star], still.declination[star], c.ra, c.dec) / arcsecond, 600);
        }
    }
}

TEST(StarsOfDate, TheFaithfulTheoryAndEmptyEntriesKeepTheCatalogueNumbers) {
    const Shipped shipped;
    const StarCatalogue faithful = starsOfInstant(*shipped.catalogue, *shipped.motions, false, 2086447.5);
    EXPECT_EQ(faithful.rightAscension, shipped.catalogue->rightAscension);
    EXPECT_EQ(faithful.declination, shipped.catalogue->declination);
    const StarCatalogue precise = starsOfInstant(*shipped.catalogue, *shipped.motions, true, 2086447.5);
    EXPECT_EQ(precise.rightAscension[0], 0);
    EXPECT_EQ(precise.declination[0], 0);
    EXPECT_EQ(precise.magnitude, shipped.catalogue->magnitude);
    for (const double day : {NAN, INFINITY, -INFINITY}) {
        const StarCatalogue odd = starsOfInstant(*shipped.catalogue, *shipped.motions, true, day);
        EXPECT_EQ(odd.rightAscension, shipped.catalogue->rightAscension);
    }
}

TEST(StarsOfDate, MarsBesideRegulusInTheYear1000) {
    // 1000 May 20, 0 h UT (Julian calendar): PyEphem puts Mars 0 59' 48" from
    // Regulus; the stars at J2000 put them 14 degrees apart.
    const Shipped shipped;
    const Moment moment = momentOfUniversalTime(2086447.5);
    const std::size_t regulus = nearestStar(*shipped.catalogue, 152.093 * pi / 180, 11.967 * pi / 180);
    const StarCatalogue stars = starsOfInstant(*shipped.catalogue, *shipped.motions, true, moment.terrestrial);
    const Spherical mars = sphericalOf(
        apparentOfDate(Source::mars, moment.terrestrial, earthAt(moment.terrestrial), dateFrameAt(moment)));
    const double sep = separation(mars.longitude, mars.latitude, stars.rightAscension[regulus],
                                  stars.declination[regulus]);
    EXPECT_NEAR(sep * 180 / pi, 59.8 / 60, 0.1);
}

TEST(StarMotionFile, ShippedFileCoversNearlyEveryStar) {
    auto motions = std::make_unique<StarMotions>();
    ASSERT_TRUE(parseStarMotions(shippedFile("ORRAMUND.MOT"), *motions));
    int known = 0;
    for (const StarMotion& m : *motions) known += m.known ? 1 : 0;
    EXPECT_GT(known, 1550);
    EXPECT_FALSE((*motions)[0].known);
}

TEST(StarMotionFile, FaultsLeaveTheMotionsAsTheyWere) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"# a comment\n\n5,1.5,-2,3\r\n", true},
        {"1572,0,0,0", true},
        {"0,1,1,1\n", false},          // numbers run from 1
        {"1573,1,1,1\n", false},       // past the last star
        {"2.5,1,1,1\n", false},        // not a whole star number
        {"5,1,1,1\n5,2,2,2\n", false}, // the same star twice
        {"5,1,1\n", false},            // a value missing
        {"5,1,1,1,1\n", false},        // one too many
        {"5,1,x,1\n", false},
        {"5,nan,1,1\n", false},
        {"5,inf,1,1\n", false},
        {"5,1e999,1,1\n", false},
        {"5,,1,1\n", false},
        {"5,1,1,1,\n", false},
    };
    for (const Case& c : cases) {
        auto motions = std::make_unique<StarMotions>();
        (*motions)[9] = {7, 7, 7, true};
        EXPECT_EQ(parseStarMotions(c.text, *motions), c.accepted) << c.text;
        EXPECT_TRUE((*motions)[9].known == !c.accepted) << c.text;
    }
}

}  // namespace
}  // namespace orr::precise
