// Reading the star catalogue: the shipped file, the number stream's layout
// rules, the faults, and that a half-read catalogue is never kept.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <numbers>
#include <string>

#include "sky_views_fixture.h"
#include "views/star_catalogue.h"

namespace orr::test {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// n numbers "i.5" with the separator between them.
std::string numbers(int n, const std::string& separator = ",") {
    std::string text;
    // The separator goes only between numbers, so the text ends in a digit. Number k reads k.5,
    // which tells from a value alone where in the stream it came from.
    for (int i = 0; i < n; ++i) text += (i ? separator : "") + std::to_string(i + 1) + ".5";
    return text;
}

// Three numbers to a star, in the order right ascension, declination, magnitude: 3 x 1572 = 4716.
constexpr int allNumbers = 3 * catalogueStars;

TEST(StarCatalogueFile, ShippedCatalogueHolds1572StarsSortedByRightAscension) {
    // The catalogue holds fixed arrays for all the stars, so it is kept on the heap rather than in
    // the test's stack frame.
    auto stars = std::make_unique<StarCatalogue>();
    ASSERT_EQ(parseCatalogue(readFile(shippedCatalogue()), *stars), CatalogueFault::none);
    // Stars are numbered from 1. Entry 0 exists but stays zero, and the loops here start after it.
    EXPECT_EQ(stars->rightAscension[0], 0);
    EXPECT_EQ(stars->declination[0], 0);
    for (int i = 1; i <= catalogueStars; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_GE(stars->rightAscension[at], 0);
        EXPECT_LT(stars->rightAscension[at], 2 * std::numbers::pi);
        EXPECT_LE(std::fabs(stars->declination[at]), std::numbers::pi / 2);
        // Zero in both coordinates is how an unfilled entry looks, so no real star may have it.
        EXPECT_FALSE(stars->rightAscension[at] == 0 && stars->declination[at] == 0) << "empty entry " << i;
        // The order matters to the star map, which picks its first index in proportion to the
        // field's right ascension and works outwards from there.
        if (i > 1) {
            EXPECT_LE(stars->rightAscension[at - 1], stars->rightAscension[at]) << i;
        }
    }
    // Sirius, the brightest star, is among them at magnitude -1.46.
    bool sirius = false;
    // The comparison is exact on purpose: the parser must give the same double as the literal
    // -1.46.
    for (int i = 1; i <= catalogueStars; ++i)
        sirius = sirius || stars->magnitude[static_cast<std::size_t>(i)] == -1.46;
    EXPECT_TRUE(sirius);
}

TEST(StarCatalogueFile, AnyMixOfCommasBlanksAndLineEndsSeparatesTheNumbers) {
    // One comma with any blanks or line ends around it counts as a single separator, and blanks or
    // line ends alone do too. Blank lines before the first number are allowed, while a leading
    // comma is a fault.
    const std::string layouts[] = {numbers(allNumbers, ","), numbers(allNumbers, " "),
                                   numbers(allNumbers, "\r\n"), numbers(allNumbers, " , "),
                                   numbers(allNumbers, "\t,\n  "), "\n\n  " + numbers(allNumbers, ",\n")};
    for (const std::string& text : layouts) {
        auto stars = std::make_unique<StarCatalogue>();
        ASSERT_EQ(parseCatalogue(text, *stars), CatalogueFault::none) << text.substr(0, 20);
        // The first three values go to star 1 in the order of the stream, and the last one,
        // 4716.5, is the magnitude of star 1572. A number skipped or read twice would shift it.
        EXPECT_EQ(stars->rightAscension[1], 1.5);
        EXPECT_EQ(stars->declination[1], 2.5);
        EXPECT_EQ(stars->magnitude[1], 3.5);
        EXPECT_EQ(stars->magnitude[catalogueStars], allNumbers + 0.5);
    }
}

TEST(StarCatalogueFile, WhatFollowsTheLastStarIsIgnored) {
    // Each tail starts with a comma, a blank or Ctrl-Z, so the last number is complete before the
    // unread part begins.
    const std::string tails[] = {",1,2,3", " more text that is not read", "\x1A" "garbage", ",,,"};
    for (const std::string& tail : tails) {
        auto stars = std::make_unique<StarCatalogue>();
        EXPECT_EQ(parseCatalogue(numbers(allNumbers) + tail, *stars), CatalogueFault::none) << tail;
    }
}

TEST(StarCatalogueFile, FaultsLeaveTheCatalogueAsItWas) {
    struct Case {
        const char* what;
        std::string text;
        CatalogueFault fault;
    };
    // Most of the malformed texts still contain a full set of numbers after the bad item, so they
    // can only fail because of that item. Ctrl-Z ends the data even though enough numbers follow
    // it. A comma at the very end promises a number that never comes and counts as ending early,
    // not as an empty item.
    const Case cases[] = {
        {"empty file", "", CatalogueFault::endsEarly},
        {"one number short", numbers(allNumbers - 1), CatalogueFault::endsEarly},
        {"a comma at the very end", numbers(allNumbers - 1) + ",", CatalogueFault::endsEarly},
        {"Ctrl-Z before the end", numbers(100) + "\x1A" + numbers(allNumbers), CatalogueFault::endsEarly},
        {"a word", numbers(10) + ",star," + numbers(allNumbers), CatalogueFault::notANumber},
        {"an empty item", numbers(10) + ",," + numbers(allNumbers), CatalogueFault::notANumber},
        {"a leading comma", "," + numbers(allNumbers), CatalogueFault::notANumber},
        {"digits run into letters", "1.5x," + numbers(allNumbers), CatalogueFault::notANumber},
        {"nan", "nan," + numbers(allNumbers), CatalogueFault::notANumber},
        {"a decimal comma as two points", "1.5.5," + numbers(allNumbers), CatalogueFault::notANumber},
    };
    for (const Case& c : cases) {
        auto stars = std::make_unique<StarCatalogue>();
        // Marker values that differ from the zeros of a new catalogue. Finding them in the first
        // and last entries shows that the parser writes to its target only after a full success.
        stars->rightAscension.fill(7);
        stars->magnitude.fill(9);
        EXPECT_EQ(parseCatalogue(c.text, *stars), c.fault) << c.what;
        EXPECT_EQ(stars->rightAscension[1], 7) << c.what;
        EXPECT_EQ(stars->magnitude[catalogueStars], 9) << c.what;
    }
}

// These tests run the loader with the rig's context, so they see what the parser's tests can't:
// which path is chosen, which error is raised and whether the loaded flag is set.
class CatalogueLoading : public ::testing::Test {
protected:
    SkyRig rig;
    void write(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the loader opens it. Binary mode keeps line ends and control bytes unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(CatalogueLoading, AMissingFileRaises53AndStaysUnloaded) {
    // An explicit file is used as given, so a name that does not exist is an error and no other
    // directory is searched.
    rig.catalogue.explicitFile = rig.tm.dir.path() / "NOWHERE.DAT";
    loadCatalogue(rig.ctx);
    EXPECT_EQ(rig.errors, std::vector<int>{errnum::fileNotFound});
    EXPECT_FALSE(rig.view.starMap.catalogueLoaded);
}

TEST_F(CatalogueLoading, ADamagedCatalogueEndsTheProgramNamingTheFileAndKeepsNothing) {
    const struct {
        // The first text has three numbers too few and so stops after star 1571. The third would
        // parse, since anything after the last star is ignored; it is refused for its size alone.
        std::string text;
        int error;
        const char* says;
    } cases[] = {
        {numbers(allNumbers - 3), errnum::inputPastEnd, "ends before its 1572nd star"},
        {numbers(30) + ",x," + numbers(allNumbers), errnum::illegalFunctionCall, "not a number"},
        {numbers(allNumbers) + std::string(largestCatalogueBytes, ' '), errnum::pathFileAccess, "over 4 MiB"},
    };
    for (const auto& c : cases) {
        rig.errors.clear();
        const auto path = rig.tm.dir.path() / "BAD.DAT";
        write(path, c.text);
        rig.catalogue.explicitFile = path;
        try {
            loadCatalogue(rig.ctx);
            // Reached only if the loader returns normally. A damaged file must throw
            // UnhandledError, unlike a missing one, which is recorded in rig.errors and lets the
            // program go on.
            ADD_FAILURE() << c.says << ": the program went on";
        } catch (const UnhandledError& fatal) {
            EXPECT_EQ(fatal.number, c.error) << c.says;
            EXPECT_NE(fatal.what.find(path.string()), std::string::npos) << fatal.what;
            EXPECT_NE(fatal.what.find(c.says), std::string::npos) << fatal.what;
        }
        EXPECT_TRUE(rig.errors.empty()) << "never passed over as an ordinary error";
        EXPECT_FALSE(rig.view.starMap.catalogueLoaded);
        // The catalogue was never filled in this test, so zero is its starting value. The numbers
        // in the first two texts would have put 1.5 here.
        EXPECT_EQ(rig.view.starMap.catalogue.rightAscension[1], 0) << "nothing of the half-read file is kept";
    }
}

TEST_F(CatalogueLoading, AMissingCatalogueIsAnOrdinaryFileNotFound) {
    rig.catalogue.explicitFile = rig.tm.dir.path() / "NONE.DAT";
    loadCatalogue(rig.ctx);
    EXPECT_EQ(rig.errors, std::vector<int>{errnum::fileNotFound});
    EXPECT_FALSE(rig.view.starMap.catalogueLoaded);
}

TEST_F(CatalogueLoading, TheProgramDirectoryComesBeforeTheDataDirectory) {
    // The order is tested from the last choice to the first: the data directory alone, then a file
    // in the program's directory, and finally an explicit file that overrides both.
    rig.catalogue.explicitFile.reset();
    rig.catalogue.dataDirectory = shippedCatalogue().parent_path();
    EXPECT_EQ(cataloguePath(rig.catalogue, rig.pc().files()), shippedCatalogue());
    write(rig.tm.dir.path() / "ORRAMUND.DAT", numbers(allNumbers));
    EXPECT_EQ(cataloguePath(rig.catalogue, rig.pc().files()), rig.tm.dir.path() / "ORRAMUND.DAT");
    loadCatalogue(rig.ctx);
    EXPECT_TRUE(rig.view.starMap.catalogueLoaded);
    // The value 1.5 is the first number of the generated text, so the loader followed the same
    // path as cataloguePath.
    EXPECT_EQ(rig.view.starMap.catalogue.rightAscension[1], 1.5);
    rig.catalogue.explicitFile = shippedCatalogue();
    EXPECT_EQ(cataloguePath(rig.catalogue, rig.pc().files()), shippedCatalogue());
}

}  // namespace
}  // namespace orr::test
