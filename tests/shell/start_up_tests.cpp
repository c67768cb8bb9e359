// Start-up: the configuration file in every shape, the command line and the
// display-mode selection screen.
#include <filesystem>

#include "shell/config_file.h"
#include "shell/reset_session.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

namespace orr::test {
namespace {

using StartUp = ShellRun;

constexpr std::string_view selectionTitle = " S E L E C T   Y O U R   D I S P L A Y   S C R E E N   M O D E  ";
constexpr std::string_view menuPrompt = "*** MAKE YOUR SELECTION ***";

TEST(ConfigItem, FirstItemOfTheFirstLine) {
    struct Case { std::string text, want; };
    const Case cases[] = {
        {"4\r\n", "4"}, {" 4\r\n", "4"}, {"4,xyz\r\n", "4"}, {"   3", "3"}, {"\r\n5", ""},
        {"", ""}, {"45\r\n", "45"}, {std::string("\0\x01\xff", 3), std::string("\0\x01\xff", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(firstItem(c.text), c.want) << c.text;
}

TEST(DefaultDate, MonthDayYearFromTheSystemDate) {
    struct Case { std::string text; double year, month, day; };
    const Case cases[] = {
        {"04-10-1987", 1987, 4, 10}, {"12-31-2000", 2000, 12, 31}, {"01-01-0001", 1, 1, 1},
        {"", 0, 0, 0}, {"7", 7, 7, 0}, {"ab-cd-efgh", 0, 0, 0},
    };
    for (const Case& c : cases) {
        ObserverSettings o;
        setDefaultDate(o, c.text);
        EXPECT_EQ(o.year, c.year) << c.text;
        EXPECT_EQ(o.month, c.month) << c.text;
        EXPECT_EQ(o.day, c.day) << c.text;
    }
}

TEST(CommandLine, BlanksRemovedInFrontAndLettersInUpperCase) {
    EXPECT_EQ(normaliseCommandLine("install"), "INSTALL");
    EXPECT_EQ(normaliseCommandLine("   InStAlL"), "INSTALL");
    EXPECT_EQ(normaliseCommandLine("INSTALL "), "INSTALL ");
    EXPECT_EQ(normaliseCommandLine("install x"), "INSTALL X");
    EXPECT_EQ(normaliseCommandLine("   "), "");
    EXPECT_EQ(normaliseCommandLine("\xe4z"), "\xe4Z");  // only a to z change
}

// What start-up does with a configuration file and a command line. The keys
// "2", Return always follow: on the selection screen they install mode 2, on
// the main menu they are read and discarded.
struct StartCase {
    const char* what;
    std::optional<std::string> config;  // nothing: no file
    std::string commandLine;
    bool selectionShown;
};

const StartCase startCases[] = {
    {"readable file", "4\r\n", "", false},
    {"a blank before the digit", " 4\r\n", "", false},
    {"digit, comma, more", "4,xyz\r\n", "", false},
    {"missing file", std::nullopt, "", true},
    {"empty file", "", "", true},
    {"empty first line", "\r\n4\r\n", "", true},
    {"digit out of range", "7\r\n", "", true},
    {"binary bytes", std::string("\x01\x00\xfe\xff", 4), "", true},
    {"install", "4\r\n", "install", true},
    {"INSTALL after blanks", "4\r\n", "   INSTALL", true},
    {"INSTALL and a blank", "4\r\n", "INSTALL ", false},
    {"INSTALL and a second word", "4\r\n", "INSTALL X", false},
};

TEST_F(StartUp, ConfigurationFileAndCommandLine) {
    for (const StartCase& c : startCases) {
        ProgramRig run;
        run.options.commandLine = c.commandLine;
        if (c.config) run.writeFile("ORRAMUND.CFG", *c.config);
        run.type("2\r");
        run.run();
        EXPECT_EQ(run.ending.status, 0) << c.what << ": " << run.ending.message;
        const std::string want = c.selectionShown ? "2\r\n" : *c.config;
        EXPECT_EQ(run.readFile("ORRAMUND.CFG"), want) << c.what;
        run.expectAt(22, 27, menuPrompt, c.what);
    }
}

TEST_F(StartUp, HugeConfigurationFileGivesItsFirstItem) {
    // Only the start is read: mode 3 is used, no selection screen, no error.
    const std::string huge = "3\r\n" + std::string(10 << 20, 'x');
    writeFile("ORRAMUND.CFG", huge);
    press(fKey(5));
    run();
    EXPECT_EQ(ending.status, 0) << ending.message;
    EXPECT_EQ(pc().displayMode(), 3);
    EXPECT_EQ(readFile("ORRAMUND.CFG").size(), huge.size());
}

// Reading a directory in place of the file is the first error, passed over;
// the selection screen's write to it fails too: the screen says "not saved"
// and the run goes on in the mode chosen, where a second error would have
// ended it.
TEST_F(StartUp, DirectoryInPlaceOfTheFileIsPassedOverAndItsWriteShownNotSaved) {
    std::filesystem::create_directory(file("ORRAMUND.CFG"));
    type("2");
    run();  // the keys end on the screen that says what became of the choice
    EXPECT_EQ(ending.status, 0) << ending.message;
    EXPECT_EQ(text(20, 25, 27), "Screen mode No. 2 not saved");
    EXPECT_TRUE(std::filesystem::is_directory(file("ORRAMUND.CFG")));
}

TEST_F(StartUp, DirectoryInPlaceOfTheFileLeavesTheModeChosenInUse) {
    std::filesystem::create_directory(file("ORRAMUND.CFG"));
    type("2\r");
    press(fKey(5));
    run();
    EXPECT_EQ(ending.status, 0) << ending.message;
    EXPECT_EQ(pc().displayMode(), 2);
}

TEST_F(StartUp, SelectionScreenTexts) {
    options.commandLine = "INSTALL";
    withMode('3');
    run();  // no keys: the screen as it waits for the first one
    EXPECT_EQ(text(3, 8, static_cast<int>(selectionTitle.size())), selectionTitle);
    expectColours(3, 8, 14, 1, "title");
    EXPECT_EQ(text(5, 28, 24), std::string(24, ' '));
    expectColours(5, 28, 7, 1, "blanked date");
    const char* labels[] = {"1. CGA ( 640 x 200 )", "2. HERCULES ( 720 x 348 )", "3. EGA ( 640 x 200 COLOUR )",
                            "4. EGA ( 640 x 350 COLOUR )", "5. EGA ( 640 x 350 MONO )"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(text(9 + 2 * i, 25, 27).substr(0, std::string(labels[i]).size()), labels[i]);
    expectAt(20, 25, "Selected screen mode is No. 3");
    expectAt(22, 25, "To change mode select new number,");
    expectAt(23, 25, "to accept press RETURN key.    ");
    expectColours(20, 25, 7, 0, "prompt");
    EXPECT_EQ(pc().borderColour(), 0);
    EXPECT_FALSE(pc().keyLineShown());
}

TEST_F(StartUp, InstalledDigitAndItsPrompt) {
    options.commandLine = "INSTALL";
    withMode('3');
    type("5");
    run();
    EXPECT_EQ(readFile("ORRAMUND.CFG"), "5\r\n");
    expectAt(20, 25, "Screen mode No. 5 installed.     ");
    EXPECT_EQ(text(22, 25, 35), std::string(35, ' '));
    expectAt(23, 25, "Press RETURN to continue or ESC ");
}

TEST_F(StartUp, ReturnWithNoModeDoesNothingUntilADigitIsChosen) {
    type("\r\rx");
    press(fKey(1));  // function keys are ordinary keys here, and ignored
    type("\r");
    run();
    EXPECT_FALSE(std::filesystem::exists(file("ORRAMUND.CFG")));
    expectAt(20, 25, "Selected screen mode is No.  ");
}

TEST_F(StartUp, ReturnWithACurrentModeLeavesTheFileUntouched) {
    options.commandLine = "install";
    writeFile("ORRAMUND.CFG", "4,kept\r\n");
    type("\r");
    run();
    EXPECT_EQ(readFile("ORRAMUND.CFG"), "4,kept\r\n");
    expectAt(22, 27, menuPrompt);
}

TEST_F(StartUp, TheSameDigitRewritesTheFile) {
    options.commandLine = "install";
    writeFile("ORRAMUND.CFG", "4,kept\r\n");
    type("4\r");
    run();
    EXPECT_EQ(readFile("ORRAMUND.CFG"), "4\r\n");
}

TEST_F(StartUp, EscapeBringsThePromptBackWithTheInstalledDigit) {
    options.commandLine = "install";
    withMode('1');
    type("3");
    type("\x1b");
    run();
    expectAt(20, 25, "Selected screen mode is No. 3   ");
    expectAt(23, 25, "to accept press RETURN key.    ");

    ProgramRig again;
    again.options.commandLine = "install";
    again.withMode('1');
    again.type("3\x1b\r");
    again.run();
    EXPECT_EQ(again.readFile("ORRAMUND.CFG"), "3\r\n");
    again.expectAt(22, 27, menuPrompt);
}

TEST_F(StartUp, OtherKeysAfterInstallingAreIgnored) {
    type("2x7");
    press(fKey(10));
    run();
    expectAt(23, 25, "Press RETURN to continue or ESC ");
}

TEST_F(StartUp, MissingFileLeadsStraightToTheSelectionScreenWithNoMode) {
    run();  // the header covers the message's row at once; no key is awaited
    EXPECT_EQ(text(3, 8, static_cast<int>(selectionTitle.size())), selectionTitle);
    expectAt(20, 25, "Selected screen mode is No.  ");
}

TEST_F(StartUp, UnreadableFileIsAnErrorThatIsPassedOver) {
    writeFile("ORRAMUND.CFG", "4\r\n");
    faultyFiles().readFaults["ORRAMUND.CFG"] = FileFault::permissionDenied;
    type("2\r");
    run();
    EXPECT_EQ(ending.status, 0) << ending.message;
    EXPECT_EQ(readFile("ORRAMUND.CFG"), "2\r\n");  // offered for mending on the selection screen
    expectAt(22, 27, menuPrompt);
}

TEST_F(StartUp, UnwritableDirectoryIsPassedOverOnceThenEndsTheProgram) {
    // The first failed write is passed over and the chosen mode is used; the
    // next error ends the program with a line naming it.
    faultyFiles().writeFaults["ORRAMUND.CFG"] = FileFault::permissionDenied;
    options.commandLine = "INSTALL";
    type("2\r");
    run();
    EXPECT_EQ(ending.status, 0) << ending.message;
    expectAt(22, 27, menuPrompt);

    ProgramRig twice;
    twice.faultyFiles().writeFaults["ORRAMUND.CFG"] = FileFault::diskFull;
    twice.type("2\x1b" "3");
    twice.run();
    EXPECT_EQ(twice.ending.status, 1);
    EXPECT_NE(twice.ending.message.find("61"), std::string::npos) << twice.ending.message;
    EXPECT_EQ(twice.pc().displayMode(), 0);
    EXPECT_TRUE(twice.rowBlank(20));
}

}  // namespace
}  // namespace orr::test
