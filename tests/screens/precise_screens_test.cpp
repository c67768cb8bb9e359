// The screens with --theory precise: the same layout as the faithful ones,
// the theory named where it disturbs nothing (row 4 of the data pages'
// header box, row 2 of the views at the right), and the faithful theory
// named where the precise one does not reach the date.
#include <gtest/gtest.h>

#include <string>

#include "golden_screen.h"

namespace orr::test {
namespace {

nlohmann::json goldenDump(const std::string& name) {
    return nlohmann::json::parse(
        slurp(std::filesystem::path(ORRAMUND_SOURCE_DIR) / "tests" / "golden" / (name + ".json")), nullptr, false);
}

std::string row(const nlohmann::json& shot, int number) {
    return shot["text"][static_cast<std::size_t>(number - 1)].get<std::string>();
}

// The last 15 characters of a row (rows are UTF-8: a degree sign is two bytes).
std::string rowEnd(const nlohmann::json& shot, int number) {
    const std::string text = row(shot, number);
    return text.size() < 15 ? text : text.substr(text.size() - 15);
}

TEST(PreciseScreens, DataPagesKeepTheirLayoutAndNameTheTheory) {
    ProgramRun run;
    run.config("4\r\n");
    ASSERT_EQ(run.run("{F3}{SHOT h}{F4}{SHOT g1}{F4}{SHOT g2}", "--theory precise"), 0) << run.stderrText();
    const struct { const char* shot; const char* golden; } pages[] = {
        {"h", "heliocentric-page"}, {"g1", "geocentric-page-1"}, {"g2", "geocentric-page-2"}};
    for (const auto& page : pages) {
        const nlohmann::json shot = run.shot(page.shot), golden = goldenDump(page.golden);
        ASSERT_TRUE(shot.is_object()) << page.shot;
        EXPECT_EQ(row(shot, 4), std::string(32, ' ') + "PRECISE THEORY" + std::string(34, ' ')) << page.shot;
        EXPECT_EQ(shot["bg"][3], golden["bg"][3]) << page.shot;  // inside the blue box
        for (int r : {1, 2, 3, 5, 8, 25}) EXPECT_EQ(row(shot, r), row(golden, r)) << page.shot << " row " << r;
        EXPECT_EQ(shot["fg"], golden["fg"]) << page.shot;
    }
    // The true sky: the Sun sets 3 minutes later than the mean theory has it.
    EXPECT_NE(row(run.shot("g2"), 11), row(goldenDump("geocentric-page-2"), 11));
    EXPECT_NE(row(run.shot("g2"), 11).find("18:45"), std::string::npos);
}

TEST(PreciseScreens, ViewsNameTheTheoryAtTheRightOfRowTwo) {
    for (const char* theory : {"precise", "faithful"}) {
        ProgramRun run;
        run.config("4\r\n");
        ASSERT_EQ(run.run("{F5}{SHOT solar}{F7}{SHOT jupiter}{F6}{SHOT sky}{F8}{ENTER}{IDLE 3000}{SHOT stars}",
                          std::string("--theory ") + theory),
                  0)
            << run.stderrText();
        for (const char* view : {"solar", "jupiter", "sky", "stars"}) {
            if (std::string(theory) == "precise")
                EXPECT_EQ(rowEnd(run.shot(view), 2), " PRECISE THEORY") << view;
            else
                EXPECT_EQ(row(run.shot(view), 2).find("THEORY"), std::string::npos) << view;
        }
    }
}

TEST(PreciseScreens, DatesBeyondItsReachAreSaidToBeFaithful) {
    ProgramRun run;
    run.config("4\r\n");
    const std::string year500 = "{F2}500{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}";
    const std::string year1850 = "{F2}1850{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}";
    ASSERT_EQ(run.run(year500 + "{F3}{SHOT far}{F5}{SHOT solar}" + year1850 + "{F3}{SHOT pluto}", "--theory precise"), 0)
        << run.stderrText();
    EXPECT_NE(row(run.shot("far"), 4).find("THE PRECISE THEORY DOES NOT REACH THIS DATE: FAITHFUL THEORY"),
              std::string::npos);
    EXPECT_EQ(rowEnd(run.shot("solar"), 2), "FAITHFUL THEORY");
    // Pluto is integrated over the whole span: 1850 is precise throughout.
    EXPECT_EQ(row(run.shot("pluto"), 4).find("PLUTO: MEAN ORBIT"), std::string::npos);
    EXPECT_NE(row(run.shot("pluto"), 4).find("PRECISE THEORY"), std::string::npos);
}

}  // namespace
}  // namespace orr::test
