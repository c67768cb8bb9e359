// Every text screen of the shell through the program itself, headless,
// against its golden dump: the selection screen, the main menu, the date
// screen, the help pages and the three data pages.
#include <sys/wait.h>

#include <algorithm>

#include "golden_screen.h"
#include "in_process_run.h"
#include "platform/headless_console.h"
#include "platform/key_script.h"

namespace orr::test {
namespace {

struct ScreenCase {
    const char* name;
    const char* config;  // nullptr: no configuration file
    const char* keys;    // ends in {SHOT name}
};

const ScreenCase screenCases[] = {
    {"selection", nullptr, "{SHOT selection}"},
    {"selection-installed", nullptr, "3{SHOT selection-installed}"},
    {"main-menu", "4\r\n", "{SHOT main-menu}"},
    {"date-screen", "4\r\n", "{F2}{SHOT date-screen}"},
    {"date-entered", "4\r\n", "{F2}2000{ENTER}1{ENTER}1{ENTER}12{ENTER}-33.5{ENTER}151{ENTER}w{ENTER}{SHOT date-entered}"},
    {"heliocentric-page", "4\r\n", "{F3}{SHOT heliocentric-page}"},
    {"geocentric-page-1", "4\r\n", "{F4}{SHOT geocentric-page-1}"},
    {"geocentric-page-2", "4\r\n", "{F4}{F4}{SHOT geocentric-page-2}"},
    {"help-heliocentric", "4\r\n", "{F3}{F1}{SHOT help-heliocentric}"},
    {"help-geocentric-1", "4\r\n", "{F4}{F1}{SHOT help-geocentric-1}"},
    {"help-geocentric-2", "4\r\n", "{F4}{F4}{F1}{SHOT help-geocentric-2}"},
    {"help-solar", "4\r\n", "{F5}{F1}{SHOT help-solar}"},
    {"help-jupiter", "4\r\n", "{F7}{F1}{SHOT help-jupiter}"},
    {"help-sky", "4\r\n", "{F6}{F1}{SHOT help-sky}"},
    {"help-stars", "4\r\n", "{F8}{ENTER}{IDLE 3000}{F1}{SHOT help-stars}"},
    {"file-not-found", "4\r\n", "{F8}{ENTER}{SHOT file-not-found}"},
};

// A catalogue that is missing once the program runs: the command line refuses
// to name one, so such a run is made in this process, with the headless front
// end writing its shots into the run's folder as the program would.
ProgramEnd runWithMissingCatalogue(const ProgramRun& run, const std::string& keys) {
    KeyScript script = parseKeyScript(keys);
    HeadlessConsole console(std::move(script.items), run.dir.path());
    const auto disk = makeDiskFileSystem();
    return runProgramInProcess(console, *disk, run.dir.path(), run.dir.path() / "none.dat");
}

TEST(Screens, AgainstTheirGoldenDumps) {
    for (const ScreenCase& c : screenCases) {
        ProgramRun run;
        if (c.config) run.config(c.config);
        // The file-not-found case must not find the shipped catalogue.
        if (std::string(c.name) == "file-not-found")
            EXPECT_EQ(runWithMissingCatalogue(run, c.keys).status, 0) << c.name;
        else
            EXPECT_EQ(run.run(c.keys), 0) << c.name << ": " << run.stderrText();
        const nlohmann::json shot = run.shot(c.name);
        expectGolden(shot, c.name);
        std::string lines;  // the text dump holds the same characters, line by line
        if (shot.is_object())
            for (const auto& row : shot["text"]) lines += row.get<std::string>() + "\n";
        EXPECT_EQ(slurp(run.dir.path() / (std::string(c.name) + ".txt")), lines) << c.name;
    }
}

TEST(Screens, QuitLeavesAClearedTextScreenAndStatusZero) {
    ProgramRun run;
    run.config("4\r\n");
    EXPECT_EQ(run.run("{F5}{F10}"), 0) << run.stderrText();
    EXPECT_EQ(run.stderrText(), "");
}

TEST(Screens, AnErrorThatEndsTheProgramGivesOneLineAndAnErrorStatus) {
    ProgramRun run;
    run.config("");  // passed over once
    const ProgramEnd end = runWithMissingCatalogue(run, "4{ENTER}{F8}{ENTER}");
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.message.find("53"), std::string::npos) << end.message;
    EXPECT_EQ(std::count(end.message.begin(), end.message.end(), '\n'), 0) << end.message;
}

TEST(Screens, ADamagedCatalogueEndsTheBinaryAtOnceNamingTheFile) {
    ProgramRun run;
    run.config("4\r\n");
    const std::filesystem::path stars = run.dir.path() / "short.dat";
    std::ofstream(stars) << "0.1,0.2,3\r\n";
    EXPECT_EQ(run.run("{F8}{ENTER}{IDLE 100}{SHOT after}", "--catalogue " + quoted(stars.string())), 1);
    const std::string err = run.stderrText();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("error 62"), std::string::npos) << err;
    EXPECT_NE(err.find(stars.string()), std::string::npos) << err;
    EXPECT_FALSE(run.shot("after").is_object()) << "no empty star map";
}

TEST(Screens, ThePictureFileStaysAfterAViewsHelp) {
    ProgramRun run;
    run.config("1\r\n");
    EXPECT_EQ(run.run("{F5}{F1}k{SHOT back}"), 0) << run.stderrText();
    const std::string picture = slurp(run.dir.path() / "QXSCREEN.PIC");
    ASSERT_EQ(picture.size(), 7u + 16384u);
    EXPECT_EQ(static_cast<unsigned char>(picture[0]), 0xFD);
    const nlohmann::json back = run.shot("back");
    ASSERT_TRUE(back.is_object());
    EXPECT_EQ(back["mode"], 1);
    EXPECT_EQ(back["legend"], true);
}

}  // namespace
}  // namespace orr::test
