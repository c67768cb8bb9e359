// The command line: refusals in one line with status 2, the words, the
// ephemeris hand-over, help and version, and the shipped data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/options.h"
#include "support/test_machine.h"
#include "support/unprivileged.h"

namespace orr {
namespace {

using Args = std::vector<std::string>;

// What parse gives the parser in place of the real machine: the date, the data folder and no
// folder for user data. DefaultsAndWords and the help test look for these values, and --user-data
// must be refused with them.
const CommandLineContext context{"07-04-1986", "/data/orramund", {}};

// Takes a copy because the program's name has to stand first, as in argv; the tests then list just
// the words a user would type.
CommandLine parse(Args words) {
    words.insert(words.begin(), "orramund");
    return parseCommandLine(words, context);
}

// Counts line ends, not lines. The error from parseCommandLine has no line end, so one line gives
// 0 there, while the built program prints it with one and gives 1.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct BadLine {
    const char* what;
    Args args;
};

TEST(CommandLineOptions, BadOptionsGiveOneLineAndStatusTwo) {
    test::TempDirectory dir;
    // A path inside the fresh folder that is never created, so the cases that use it fail because
    // nothing is there and not because of the machine the test runs on.
    const std::string missing = (dir.path() / "nothing-here").string();
    const BadLine cases[] = {
        {"unknown option", {"--colour"}},
        {"unknown option after words", {"INSTALL", "--colour"}},
        {"option without its value", {"--today"}},
        {"date with one-digit month", {"--today", "7-04-1986"}},
        {"date with slashes", {"--today", "07/04/1986"}},
        {"date with a five-digit year", {"--today", "07-04-19860"}},
        {"date with letters", {"--today", "ab-cd-efgh"}},
        {"scale zero", {"--scale", "0"}},
        {"negative scale", {"--scale", "-2"}},
        {"scale not a number", {"--scale", "big"}},
        {"negative pace", {"--steps-per-second", "-1"}},
        {"pace beyond an int", {"--steps-per-second", "99999999999999999999"}},
        {"pace with a fraction", {"--steps-per-second", "1.5"}},
        {"empty scale", {"--scale", ""}},
        {"missing directory", {"--dir", missing}},
        {"empty directory name", {"--dir", ""}},
        {"unknown key token", {"--headless", "--keys", "{HOME}"}},
        {"unclosed key token", {"--keys", "{F1"}},
        {"unreadable key file", {"--keys-file", missing}},
        {"both key sources", {"--keys", "a", "--keys-file", missing}},
        {"missing catalogue", {"--catalogue", missing}},
        {"a folder as the catalogue", {"--catalogue", dir.path().string()}},
        {"unknown terminal graphics", {"--terminal", "--terminal-graphics", "ascii"}},
        {"terminal and headless", {"--terminal", "--headless"}},
        {"unknown theory", {"--theory", "modern"}},
        {"theory without its value", {"--theory"}},
        // An empty value is refused, not taken for an option not given.
        {"empty date", {"--today", ""}},
        {"empty catalogue", {"--catalogue", ""}},
        {"empty key file", {"--keys-file", ""}},
        {"empty theory", {"--theory", ""}},
        // A headless run without a script would do nothing.
        {"headless without a script", {"--headless"}},
    };
    // All cases share one outcome: nothing to run, status 2, nothing for standard output, and an
    // error that begins with the program's name. The rfind from position 0 is a test of how the
    // text starts, and 0 line ends means the message fits on one line.
    for (const BadLine& c : cases) {
        const CommandLine result = parse(c.args);
        EXPECT_FALSE(result.run) << c.what;
        EXPECT_EQ(result.exitStatus, 2) << c.what;
        EXPECT_TRUE(result.output.empty()) << c.what;
        EXPECT_EQ(result.error.rfind("orramund: ", 0), 0u) << c.what << ": " << result.error;
        EXPECT_EQ(lineCount(result.error), 0u) << c.what << ": " << result.error;
    }
}

TEST(CommandLineOptions, DefaultsAndWords) {
    // An empty --keys still counts as a script that was given, so this headless run is accepted
    // where --headless alone is refused. The two words are joined with one blank and keep their
    // case.
    const CommandLine result = parse({"install", "now", "--headless", "--keys", ""});
    ASSERT_TRUE(result.run) << result.error;
    const AppOptions& o = *result.run;
    EXPECT_EQ(o.start.commandLine, "install now");
    EXPECT_EQ(o.start.systemDate, "07-04-1986");
    EXPECT_EQ(o.start.directory, ".");
    EXPECT_EQ(o.start.dataDirectory, "/data/orramund");
    EXPECT_FALSE(o.start.catalogue);
    EXPECT_TRUE(o.headless);
    // Without --shot-dir the pictures go to the program's directory, so changing --dir moves both.
    EXPECT_EQ(o.shotDirectory, o.start.directory);
    EXPECT_EQ(o.stepsPerSecond, defaultStepsPerSecond);
    EXPECT_EQ(o.scale, defaultWindowScale);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_FALSE(o.terminal);
    EXPECT_EQ(o.terminalGraphics, TerminalGraphics::automatic);
    EXPECT_FALSE(o.ephemeris);
    EXPECT_TRUE(o.keyScript.empty());
    EXPECT_EQ(o.start.theory, Theory::faithful);
}

TEST(CommandLineOptions, TheTheoryReachesTheRunAndTheEphemerisCommand) {
    const CommandLine program = parse({"--theory", "precise", "--headless", "--keys", ""});
    ASSERT_TRUE(program.run) << program.error;
    EXPECT_EQ(program.run->start.theory, Theory::precise);
    // The form with an equals sign must work like the one with a separate value.
    EXPECT_EQ(parse({"--theory=faithful"}).run->start.theory, Theory::faithful);
    // Before `ephemeris` it becomes that command's default, which the
    // command's own --theory overrides.
    const CommandLine ephemeris = parse({"--theory", "precise", "ephemeris", "--date", "1987-4-10"});
    ASSERT_TRUE(ephemeris.run && ephemeris.run->ephemeris) << ephemeris.error;
    // The command holds its theory as the text that was typed, while start.theory is already the
    // enumerator; the two are therefore compared with different kinds of value.
    EXPECT_EQ(ephemeris.run->ephemeris->theory, "precise");
    const CommandLine own = parse({"--theory", "precise", "ephemeris", "--theory", "faithful"});
    ASSERT_TRUE(own.run && own.run->ephemeris) << own.error;
    EXPECT_EQ(own.run->ephemeris->theory, "faithful");
    // With no --theory on either side the field stays empty, so the command can tell a theory that
    // was not given from one that was.
    EXPECT_FALSE(parse({"ephemeris"}).run->ephemeris->theory);
}

TEST(CommandLineOptions, TheTerminalAndHowItDrawsGraphics) {
    // Writing auto gives the same value as leaving the option out, which DefaultsAndWords checks.
    for (const auto& [word, graphics] : {std::pair{"auto", TerminalGraphics::automatic},
                                         std::pair{"sixel", TerminalGraphics::sixel},
                                         std::pair{"kitty", TerminalGraphics::kitty},
                                         std::pair{"symbols", TerminalGraphics::symbols}}) {
        const CommandLine result = parse({"--terminal", "--terminal-graphics", word});
        ASSERT_TRUE(result.run) << result.error;
        EXPECT_TRUE(result.run->terminal);
        EXPECT_EQ(result.run->terminalGraphics, graphics) << word;
    }
}

TEST(CommandLineOptions, EveryOptionReachesTheRun) {
    test::TempDirectory dir;
    const std::string d = dir.path().string();
    // The file has to be there before the line is parsed, since a missing catalogue is refused.
    // The shots folder, on the other hand, does not exist yet and is accepted.
    std::ofstream(dir.path() / "stars.dat") << "1";
    // The -- ends the options, so the last word reaches the system's command line although it
    // starts with dashes. A pace of 0 is allowed here, while -1 is refused in the test of bad
    // options.
    const CommandLine result = parse({"--dir", d, "--catalogue", d + "/stars.dat", "--today", "12-31-1999", "--keys",
                                      "a{F2}{SHOT s}", "--shot-dir", d + "/shots", "--steps-per-second", "0",
                                      "--scale", "3", "--fullscreen", "--", "--not-an-option"});
    ASSERT_TRUE(result.run) << result.error;
    const AppOptions& o = *result.run;
    EXPECT_EQ(o.start.directory, d);
    EXPECT_EQ(o.start.catalogue, std::filesystem::path(d + "/stars.dat"));
    EXPECT_EQ(o.start.systemDate, "12-31-1999");
    // The script is already split into items, one for the plain letter and one for each token in
    // braces. Function keys are numbered in a row: F2 is extendedKey(60) here, and F3 is 61 in the
    // key file test.
    EXPECT_EQ(o.keyScript, (std::vector<KeyScriptItem>{ScriptKey{"a"}, ScriptKey{extendedKey(60)}, ScriptShot{"s"}}));
    EXPECT_EQ(o.shotDirectory, d + "/shots");
    EXPECT_EQ(o.stepsPerSecond, 0);
    EXPECT_EQ(o.scale, 3);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.start.commandLine, "--not-an-option");
}

TEST(CommandLineOptions, KeyFileIsReadAndChecked) {
    test::TempDirectory dir;
    const auto file = dir.path() / "keys.txt";
    // Both kinds of line end are used, and neither becomes a key: the two lines must give exactly
    // two items. The temporary stream closes at the end of the statement, so the file is complete
    // when parse opens it.
    std::ofstream(file) << "{F3}\r\n{IDLE 2}\n";
    const CommandLine good = parse({"--headless", "--keys-file", file.string()});
    ASSERT_TRUE(good.run) << good.error;
    EXPECT_EQ(good.run->keyScript, (std::vector<KeyScriptItem>{ScriptKey{extendedKey(61)}, ScriptIdle{2}}));
    // Opening the file again empties it first, so each of these checks sees just its own content.
    std::ofstream(file) << "{F3";
    EXPECT_EQ(parse({"--keys-file", file.string()}).exitStatus, 2);
    // 1024 * 1024 + 1 is 1048577 bytes, one more than the limit. The letters are a valid script in
    // themselves, so the size is the one thing left to refuse.
    std::ofstream(file) << std::string(1024 * 1024 + 1, 'a');
    EXPECT_EQ(parse({"--keys-file", file.string()}).exitStatus, 2) << "a key file over 1 MiB";
    EXPECT_EQ(parse({"--keys-file", dir.path().string()}).exitStatus, 2) << "a folder as the key file";
}

TEST(CommandLineOptions, EphemerisTakesTheRestOfTheLine) {
    const CommandLine result =
        parse({"--today", "01-02-2003", "ephemeris", "--date", "1987-4-10.5", "--lon", "-.5", "--hour=-1"});
    ASSERT_TRUE(result.run) << result.error;
    EXPECT_EQ(result.run->start.systemDate, "01-02-2003");
    ASSERT_TRUE(result.run->ephemeris);
    // The values arrive as the text that was typed, with the separate and the equals form alike,
    // and an option that was not given is an empty optional.
    EXPECT_EQ(result.run->ephemeris->date, "1987-4-10.5");
    EXPECT_EQ(result.run->ephemeris->longitude, "-.5");  // a value may begin with a minus sign
    EXPECT_EQ(result.run->ephemeris->hour, "-1");
    EXPECT_FALSE(result.run->ephemeris->latitude);
    // Only as the first word: elsewhere it is part of the system's command line.
    const CommandLine later = parse({"INSTALL", "ephemeris"});
    ASSERT_TRUE(later.run);
    // The same word as above, but second on the line, so no command is made and it is joined to
    // the word before it.
    EXPECT_FALSE(later.run->ephemeris);
    EXPECT_EQ(later.run->start.commandLine, "INSTALL ephemeris");
    // The program's own options stand before the command, not after it.
    EXPECT_EQ(parse({"ephemeris", "--today", "01-02-2003"}).exitStatus, 2);
}

TEST(CommandLineOptions, EphemerisHelpListsItsOptions) {
    // The flag stands after a complete request, so this also checks that help takes the place of
    // the calculation and does not just appear when nothing else was asked.
    for (const char* flag : {"--help", "-h"}) {
        const CommandLine help = parse({"ephemeris", "--date", "1987-4-10", flag});
        EXPECT_FALSE(help.run) << flag;
        EXPECT_EQ(help.exitStatus, 0) << flag;
        EXPECT_TRUE(help.error.empty()) << flag;
        // The last two entries are not options but pieces of descriptions, a range and a default,
        // so a help text that lists bare names would fail.
        for (const char* option : {"--date", "--hour", "--lat", "--lon", "--format", "--from", "--to", "--step",
                                   "--bodies", "--fields", "--jobs", "--shard", "--yes", "-90 to 90", "default: 50"})
            EXPECT_NE(help.output.find(option), std::string::npos) << flag << " lacks " << option;
        EXPECT_EQ(help.output.find("--keys-file"), std::string::npos) << "the program's options are not the command's";
    }
}

TEST(CommandLineOptions, HelpListsEveryOptionAndVersionPrintsIt) {
    const CommandLine help = parse({"--help"});
    EXPECT_FALSE(help.run);
    EXPECT_EQ(help.exitStatus, 0);
    // The last two entries are values: the default pace, and the date from context. The date shows
    // that the help is filled in from the context it is given and not from the machine's clock.
    for (const char* option : {"--dir", "--catalogue", "--today", "--headless", "--keys", "--keys-file", "--shot-dir",
                               "--steps-per-second", "--scale", "--fullscreen", "--help", "--version", "ephemeris",
                               "default: 20", "07-04-1986"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    const CommandLine version = parse({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // ORRAMUND_VERSION is a string literal, which the compiler joins to the texts beside it. The
    // line end is part of the output, unlike in error texts.
    EXPECT_EQ(version.output, "orramund " ORRAMUND_VERSION "\n");
}

TEST(CommandLineOptions, DateTextShape) {
    // 2000 is a leap year because 400 divides it. 1900, in the refused list below, is not, as 100
    // divides it but 400 does not.
    EXPECT_TRUE(isDateText("02-29-2000"));
    // Year 0000 is accepted; 00-00-0000 below is refused for its month and day.
    EXPECT_TRUE(isDateText("12-31-0000"));
    // The date the program writes for today must pass its own check.
    EXPECT_TRUE(isDateText(localDateText()));
    // First texts of the wrong shape (a short field, another separator, a trailing blank, a
    // letter), then texts of the right shape that name no day of the calendar. Both kinds have to
    // be refused.
    for (const char* bad : {"", "2-29-2000", "02-29-200", "02_29_2000", "02-29-2000 ", "0a-29-2000", "13-40-2020",
                            "00-00-0000", "00-10-2020", "01-00-2020", "02-29-1900", "02-29-2019", "04-31-2020",
                            "12-32-2020"})
        EXPECT_FALSE(isDateText(bad)) << bad;
}

// A refusal names the option and what is wrong with its value.
TEST(CommandLineOptions, RefusalsNameTheOptionAndTheFault) {
    test::TempDirectory dir;
    const std::string file = (dir.path() / "a-file").string();
    std::ofstream(file) << "x";
    const std::string missing = (dir.path() / "nothing-here").string();
    const std::string loop = (dir.path() / "loop").string();
    // A link that points to itself: following it can never end, and the system gives up with an
    // error of its own. It need not have a target to be created.
    std::filesystem::create_symlink(loop, loop);
    // The text in says is looked for anywhere in the error, so a case may give just the beginning
    // of a message. The messages about symbolic links and the long file name are the system's own
    // wording. The name of 300 letters is over the 255 bytes that the usual Linux file systems
    // allow.
    const struct {
        Args args;
        std::string says;
    } cases[] = {
        {{"--today", "13-40-2020"}, "--today: no such date: 13-40-2020"},
        {{"--today", "00-00-0000"}, "--today: no such date"},
        {{"--today", "02-29-2019", "ephemeris"}, "--today: no such date"},  // not a --date error of the command
        {{"--today", "7-4-1986"}, "--today: expected MM-DD-YYYY"},
        {{"--dir", file}, "--dir: not a directory: " + file},
        {{"--dir", missing}, "--dir: no such directory"},
        {{"--headless", "--shot-dir", file}, "--shot-dir: not a directory: " + file},
        {{"--headless", "--shot-dir", file + "/shots"}, "--shot-dir: not a directory"},  // cannot be made
        {{"--shot-dir", ""}, "--shot-dir: no such directory"},
        // Refused at start, not at the first shot: a loop of links, a name
        // too long for the file system, a folder that cannot be made there.
        {{"--shot-dir", loop}, "--shot-dir: Too many levels of symbolic links"},
        {{"--shot-dir", loop + "/shots"}, "--shot-dir: Too many levels of symbolic links"},
        {{"--shot-dir", missing + "/" + std::string(300, 'n')}, "--shot-dir: File name too long"},
        {{"--shot-dir", "/proc/newdir"}, "--shot-dir: cannot be made"},
    };
    for (const auto& c : cases) {
        const CommandLine result = parse(c.args);
        EXPECT_EQ(result.exitStatus, 2) << c.says;
        EXPECT_FALSE(result.run) << c.says;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
    }
    EXPECT_TRUE(parse({"--shot-dir", dir.path().string()}).run);
    // A shot folder that does not exist is accepted as long as it can be made, here together with
    // its missing parent.
    EXPECT_TRUE(parse({"--shot-dir", missing + "/shots"}).run) << "made on the first shot";
    EXPECT_FALSE(std::filesystem::exists(missing)) << "the check makes nothing";
    // The folder should hold a-file and the loop and nothing else. The loop is left out of the
    // count by comparing paths, without following it, so the count must be 1; a probe folder left
    // behind would make it 2.
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left += entry.path() != loop;
    EXPECT_EQ(left, 1u) << "the check's probe folder is gone";
}

// A folder the user cannot write is refused at start (as the unprivileged
// user when the tests run as root).
TEST(ProgramCommandLine, AShotFolderTheUserCannotWriteIsRefusedAtStart) {
    test::TempDirectory dir;
    // The program may run as another user, who needs to be able to write in the --dir folder. With
    // just the shots folder closed, the refusal can come from nothing else.
    test::makeWritableByAll(dir.path());
    const std::filesystem::path shots = dir.path() / "shots";
    std::filesystem::create_directory(shots);
    test::makeReadOnly(shots);
    test::UnprivilegedProgram program;
    const std::string command = program.command("--headless --keys '{SHOT s}' --dir '" + dir.path().string() +
                                                 "' --shot-dir '" + shots.string() + "'") + " 2>/dev/null";
    const int raw = std::system(command.c_str());
    // The owner's permissions are given back as soon as the program has ended, so the check of the
    // folder's content and its removal do not depend on what makeReadOnly left.
    std::filesystem::permissions(shots, std::filesystem::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << raw;
    EXPECT_TRUE(std::filesystem::is_empty(shots));
}

// Each option line of a help text: the option and its value's name, two
// blanks at least, then the description; and the window's own keys.
TEST(CommandLineOptions, HelpColumnsStayApartAndNameTheWindowKeys) {
    // An example of what it catches: in "  --dir NAME Text" one blank is left after the value's
    // name, so neither with nor without the optional group are there two blanks before the
    // description, and the line does not match.
    const std::regex optionLine(R"(^  (-[-a-z0-9,]+)( [^ ]+)?  +[^ ].*$)");
    for (const Args& args : {Args{"--help"}, Args{"ephemeris", "--help"}}) {
        const std::string help = parse(args).output;
        std::istringstream lines(help);
        int options = 0;
        for (std::string line; std::getline(lines, line);) {
            // Headings, blank lines and continued descriptions do not begin with two blanks and a
            // dash and are passed over.
            if (line.rfind("  -", 0) != 0) continue;
            ++options;
            EXPECT_TRUE(std::regex_match(line, optionLine)) << line;
            EXPECT_EQ(line.find("Excludes"), std::string::npos) << line;
        }
        // Without this count a help text with no option lines, or one indented differently, would
        // pass the loop unchecked.
        EXPECT_GT(options, 5) << help;
    }
    const std::string help = parse({"--help"}).output;
    for (const char* key : {"Alt+Enter", "Ctrl+F5", "F11"}) EXPECT_NE(help.find(key), std::string::npos) << key;
    std::ifstream man(std::string(ORRAMUND_SOURCE_DIR) + "/data/orramund.1");
    std::ostringstream page;
    page << man.rdbuf();
    for (const char* key : {"Alt+Enter", "Ctrl+F5", "F11", "\\-\\-shard"})
        EXPECT_NE(page.str().find(key), std::string::npos) << "the man page lacks " << key;
}

TEST(DataDirectory, PrefersTheInstalledTreeThenTheBuildTree) {
    test::TempDirectory root;
    // Makes a folder, with or without the catalogue file, and hands its path back so that the
    // caller can build on it in the same expression.
    const auto make = [&](const std::filesystem::path& dir, bool withCatalogue) {
        std::filesystem::create_directories(dir);
        if (withCatalogue) std::ofstream(dir / "ORRAMUND.DAT") << "0 0 1\n";
        return dir;
    };
    // Just the path is needed; no program file is made at it.
    const auto program = make(root.path() / "prefix" / "bin", false) / "orramund";
    const auto build = make(root.path() / "build" / "data", true);
    const auto install = root.path() / "install";
    EXPECT_EQ(findDataDirectory(program, build, install), build);
    const auto shipped = make(root.path() / "prefix" / "share" / "orramund", true);
    // The installed folder is found from the program's own path: prefix/bin/orramund leads to
    // prefix/share/orramund. It now wins although the build folder still has its catalogue.
    EXPECT_EQ(findDataDirectory(program, build, install), shipped);
    // The folders stay and just their ORRAMUND.DAT goes, so it is the file that makes a folder
    // count. With neither left, the install path is the answer even though nothing exists there.
    std::filesystem::remove(shipped / "ORRAMUND.DAT");
    std::filesystem::remove(build / "ORRAMUND.DAT");
    EXPECT_EQ(findDataDirectory(program, build, install), install);
}

// ---- the built program ---------------------------------------------------

struct ProgramRun {
    // Stays apart from any real exit status, which lies between 0 and 255; it marks a run that did
    // not exit by itself, for example one ended by a signal.
    int status = -1;
    std::string out, err;
};

// Read as binary so that the bytes are compared as they were written. A file that cannot be opened
// gives an empty string and no error, which is why the man page test first asserts that its page
// is not empty.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built program, with `prefix` (an env command) in front of it.
ProgramRun runProgram(const std::string& arguments, const std::string& prefix = "") {
    // The outputs go to a folder of their own and not to the caller's --dir, because several tests
    // check that the program left that one empty.
    test::TempDirectory dir;
    const auto out = dir.path() / "out", err = dir.path() / "err";
    // The prefix and arguments are pasted in unquoted, so the shell reads them as commands and
    // words; a caller must quote its own paths. Standard input is /dev/null, so a program that
    // wrongly waited for a key would meet the end of input and not the terminal.
    const std::string command = prefix + " '" + ORRAMUND_BINARY + "' " + arguments + " >'" + out.string() +
                                "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

TEST(ProgramCommandLine, RefusesBadOptionsBeforeDoingAnything) {
    test::TempDirectory dir;
    for (const std::string args : {"--bogus", "--today 1-1-2000 --headless", "--scale 0", "--headless --keys '{X}'",
                             "--headless --shot-dir /dev/null/shots"}) {
        // The --dir added here is a good one, so the refusal is due to the arguments of the case.
        // The printed message ends with a line end, hence a count of 1 here.
        const ProgramRun run = runProgram(args + " --dir '" + dir.path().string() + "'");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
        EXPECT_EQ(lineCount(run.err), 1u) << args << ": " << run.err;
    }
    // Checked once after the loop, as all the cases share the folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a refused command line wrote files";
}

TEST(ProgramCommandLine, HelpAndVersion) {
    const ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--steps-per-second"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
    const ProgramRun version = runProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "orramund " ORRAMUND_VERSION "\n");
}

// Help, the version and the ephemeris command's help that cannot be written
// fail; they do not end with success.
TEST(ProgramCommandLine, OutputThatCannotBeWrittenIsAFailure) {
    for (const char* args : {"--help", "--version", "ephemeris --help"}) {
        // Opening /dev/full works, but writing to it fails as on a full disk. Output held in a
        // buffer may fail only when it is flushed, so the program has to look at the result after
        // that. Status 1 keeps this apart from the 2 of a refused command line.
        const std::string command = std::string("'") + ORRAMUND_BINARY + "' " + args + " >/dev/full 2>/dev/null";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << args;
    }
}

// A value shown in a message cannot reach the terminal as a control: an
// escape sequence that would set the window's title, a C1 control in a key
// script, a byte that is not UTF-8; text in UTF-8 is shown as it is.
TEST(ProgramCommandLine, ValuesInMessagesHaveTheirControlCharactersEscaped) {
    // The values made by the shell's printf (octal escapes).
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--dir \"$(printf 'x\\033]2;TITLE\\007')\"", "x\\x1B]2;TITLE\\x07"},
        {"--headless --keys \"$(printf '{\\302\\2332J}')\"", "{??2J}"},
        {"--today \"$(printf '\\233\\377-01-2000')\"", "\\x9B\\xFF-01-2000"},
        {"--dir \"$(printf 'caf\\303\\251\\r')\"", "caf\xc3\xa9\\x0D"},
    };
    for (const auto& [args, shown] : cases) {
        const ProgramRun run = runProgram(args);
        EXPECT_EQ(run.status, 2) << args;
        // The escaped form depends on where the value is shown: a lone byte 0x9B in the date
        // appears as \x9B, while in the key token the two bytes that encode the control U+009B
        // become two question marks. The two bytes of the letter é in the folder's name stay as
        // they are.
        EXPECT_NE(run.err.find(shown), std::string::npos) << args << ": " << run.err;
        // The last byte, the message's own line end, is left out, as it would fail the test for
        // control characters.
        for (const char c : run.err.substr(0, run.err.size() - 1)) {
            // Where char is signed, the bytes of é would be negative and fail the comparison with
            // 0x20; the cast makes them 0xC3 and 0xA9.
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << args << ": " << testing::PrintToString(run.err);
        }
        // The loop lets bytes from 0x80 up pass for the sake of UTF-8 text, so the encoded form of
        // the control U+009B needs this check of its own.
        EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos) << args;
    }
}

// Every option that the program's --help or the ephemeris command's lists
// is in the man page (as roff writes it, each '-' as "\-").
TEST(ManPage, NamesEveryOptionOfBothHelps) {
    const std::string page = slurp(std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data" / "orramund.1");
    ASSERT_FALSE(page.empty());
    // Takes long names at the start or after a comma, so -h,--help yields --help and short names
    // are not looked for.
    const std::regex optionName(R"((?:^|,)(--[a-z][a-z-]*))");
    for (const Args& args : {Args{"--help"}, Args{"ephemeris", "--help"}}) {
        const CommandLine help = parse(args);
        ASSERT_FALSE(help.output.empty()) << args.front();
        std::istringstream lines(help.output);
        std::size_t named = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos || line.compare(start, 1, "-") != 0) continue;
            // Just the first word of the line is kept, which cuts off the value's name and the
            // description; an option mentioned in a description is therefore not counted.
            const std::string options = line.substr(start, line.find(' ', start) - start);
            for (std::sregex_iterator m(options.begin(), options.end(), optionName), end; m != end; ++m) {
                std::string roff;
                // Turns the name into its form in the page: --help becomes \-\-help, which is what
                // the search needs to find.
                for (const char c : (*m)[1].str()) roff += c == '-' ? std::string("\\-") : std::string(1, c);
                EXPECT_NE(page.find(roff), std::string::npos) << (*m)[1] << " (" << args.front()
                                                              << ") is not in data/orramund.1";
                ++named;
            }
        }
        // Guards against a change in the help's layout that would leave the loop with nothing to
        // look up.
        EXPECT_GT(named, 10u) << args.front();
    }
}

TEST(ProgramCommandLine, WithoutADisplayTheWindowSuggestsHeadless) {
    test::TempDirectory dir;
    // SDL's failed start leaves D-Bus allocations behind: not the program's leaks.
    for (const char* display : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97 ASAN_OPTIONS=detect_leaks=0"}) {
        // The first environment names no display at all, the second names one where no server is
        // expected, so both ways of having no screen must end in the same single line and status
        // 2.
        const ProgramRun run = runProgram("--dir '" + dir.path().string() + "'", display);
        EXPECT_EQ(run.status, 2) << display;
        EXPECT_EQ(lineCount(run.err), 1u) << display << ": " << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProgramCommandLine, HeadlessRunEndsWithTheScript) {
    test::TempDirectory dir;
    // The script is empty but given, so the run has no key to type and must still end by itself,
    // with success and nothing on standard error.
    const ProgramRun run = runProgram("--headless --today 04-10-1987 --dir '" + dir.path().string() + "' --keys ''");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
}

}  // namespace
}  // namespace orr

namespace orr {
namespace {

TEST(UserDataFolder, FollowsTheXdgRule) {
    // Null stands for a variable that is not set and "" for one that is set but empty; both fall
    // back to the home folder. A home that is missing or relative gives an empty path, meaning
    // that there is no folder to use.
    const struct {
        const char *xdg, *home, *want;
    } cases[] = {
        {"/x/data", "/home/u", "/x/data/orramund"},
        {"relative/data", "/home/u", "/home/u/.local/share/orramund"},  // a relative XDG_DATA_HOME is ignored
        {"", "/home/u", "/home/u/.local/share/orramund"},
        {nullptr, "/home/u", "/home/u/.local/share/orramund"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userDataFolder(c.xdg, c.home), std::filesystem::path(c.want))
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

TEST(UserDataFolder, IsTheProgramsDirectoryMadePrivateOnFirstUse) {
    test::TempDirectory dir;
    const std::filesystem::path folder = dir.path() / "share" / "orramund";
    // parse uses a context without a folder for user data, so this test calls parseCommandLine
    // itself with a changed copy.
    CommandLineContext withFolder = context;
    withFolder.userDataDirectory = folder;
    const CommandLine result = parseCommandLine({"orramund", "--user-data", "--headless", "--keys", ""}, withFolder);
    ASSERT_TRUE(result.run) << result.error;
    EXPECT_EQ(result.run->start.directory, folder);
    EXPECT_EQ(result.run->shotDirectory, folder);
    // Neither share nor orramund existed before, so parsing the line has made the parent as well.
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    // Compared for equality: the owner has all rights, and any right for the group or others would
    // fail the test.
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(parseCommandLine({"orramund", "--user-data"}, withFolder).run) << "an existing folder is used";

    // Both options say where the program's files go, so giving the two together is refused.
    EXPECT_EQ(parseCommandLine({"orramund", "--user-data", "--dir", "."}, withFolder).exitStatus, 2);
    EXPECT_EQ(parseCommandLine({"orramund", "--user-data"}, context).exitStatus, 2) << "no folder known";
    std::ofstream(dir.path() / "file") << "x";
    // The parent of the folder is now an ordinary file, so the folder cannot be made. That has to
    // be a refusal that names the option, not an exception or a run without a folder.
    withFolder.userDataDirectory = dir.path() / "file" / "orramund";
    const CommandLine blocked = parseCommandLine({"orramund", "--user-data"}, withFolder);
    EXPECT_EQ(blocked.exitStatus, 2);
    EXPECT_NE(blocked.error.find("--user-data"), std::string::npos) << blocked.error;
}

TEST(UserDataFolder, TheDesktopEntryKeepsTheProgramsFilesThere) {
    test::TempDirectory home, cwd;
    // runProgram puts this in front of the program, so the cd happens in the same shell.
    // XDG_DATA_HOME is removed because it would take precedence over the temporary HOME and lead
    // to the real user's folder.
    const std::string env = "cd '" + cwd.path().string() + "' && env -u XDG_DATA_HOME HOME='" +
                            home.path().string() + "'";
    const ProgramRun run = runProgram("--user-data --headless --today 04-10-1987 --keys '4{ENTER}{F5}{F1}k'", env);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::filesystem::path folder = home.path() / ".local" / "share" / "orramund";
    EXPECT_TRUE(std::filesystem::exists(folder / "ORRAMUND.CFG"));
    EXPECT_TRUE(std::filesystem::exists(folder / "QXSCREEN.PIC"));
    // The current folder is a second, separate one, so a file written by a relative path would
    // show up here.
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path())) << "nothing loose in the current folder";
    std::ifstream entry(std::string(ORRAMUND_SOURCE_DIR) + "/data/orramund.desktop");
    // The braces keep this from being read as the declaration of a function; the empty pair is the
    // iterator for the end of the file.
    const std::string text{std::istreambuf_iterator<char>(entry), {}};
    // With the line ends on both sides the whole line has to match, so a further argument after
    // --user-data would fail.
    EXPECT_NE(text.find("\nExec=orramund --user-data\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace orr
