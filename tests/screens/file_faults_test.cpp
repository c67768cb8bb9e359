// Files under faults: a configuration or picture write that fails, a program
// directory that is read-only or gone, a picture file that vanishes between
// save and restore, a disk that fills up half-way through a write. The
// program passes the first error over, ends on the next one with an error
// status, restarts after a missing file, and never leaves a half-written file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "golden_screen.h"
#include "support/unprivileged.h"
#include "in_process_run.h"
#include "platform/files.h"
#include "shell/start_program.h"
#include "support/faulty_files.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/test_machine.h"

namespace orr::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* configName = "ORRAMUND.CFG";
constexpr const char* pictureName = "QXSCREEN.PIC";

// Keys, and actions on the world outside the program run between two key
// reads (deleting a file while a help page waits); each shot, and the end,
// keeps the screen's rows.
class ActionConsole : public ScriptedConsole {
public:
    std::vector<std::vector<std::string>> shots;

protected:
    void shotTaken(const std::string&, const DisplayState& display) override { shots.push_back(screenRows(display)); }
};

using Outcome = test::ProgramEnd;

// Runs the program in `dir` on the console's steps with the given file system.
Outcome runProgram(ActionConsole& console, FileSystem& files, const fs::path& dir,
                   std::optional<fs::path> catalogue = std::nullopt) {
    return test::runProgramInProcess(console, files, dir, std::move(catalogue));
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The names in a directory, so that a temporary file left behind shows.
std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

bool rowHas(const std::vector<std::string>& rows, int row, std::string_view text) {
    return rows.at(static_cast<std::size_t>(row - 1)).find(text) != std::string::npos;
}

bool showsSolarHelp(const std::vector<std::string>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const std::string& row) { return row.find("HELP: Solar system") != std::string::npos; });
}

// ---- a configuration write that fails --------------------------------------

struct WriteFault {
    FileFault fault;
    const char* number;
};

const WriteFault writeFaults[] = {
    {FileFault::diskFull, "61"},
    {FileFault::permissionDenied, "70"},
    {FileFault::accessError, "75"},
};

TEST(FileFaults, AFailedConfigurationWriteIsPassedOverAndTheNextErrorEndsTheProgram) {
    for (const WriteFault& w : writeFaults) {
        TempDirectory dir;
        FaultyFileSystem files;
        files.writeFaults[configName] = w.fault;
        ActionConsole console;
        // The mode is chosen and start-up goes on; a missing catalogue then ends the run.
        console.type("4").press("\r").shot().press(extendedKey(scan::f1 + 7)).press("\r");
        const Outcome out = runProgram(console, files, dir.path(), dir.path() / "none.dat");
        const std::string what = std::string("error ") + w.number;
        ASSERT_FALSE(console.shots.empty()) << what;
        EXPECT_TRUE(rowHas(console.shots.front(), 22, "*** MAKE YOUR SELECTION ***")) << what << ": start-up went on";
        EXPECT_NE(out.status, 0) << what;
        EXPECT_NE(out.message.find("53"), std::string::npos) << what << ": " << out.message;
        EXPECT_EQ(out.message.find('\n'), std::string::npos) << what << ": one line";
        EXPECT_FALSE(fs::exists(dir.path() / configName)) << what;
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{}) << what << ": nothing half-written";
    }
}

TEST(FileFaults, WithoutAnEarlierErrorAMissingCatalogueRestartsInstead) {
    TempDirectory dir;
    FaultyFileSystem files;
    ActionConsole console;
    console.type("4").press("\r").press(extendedKey(scan::f1 + 7)).press("\r").shot().type("k").shot();
    const Outcome out = runProgram(console, files, dir.path(), dir.path() / "none.dat");
    EXPECT_EQ(out.status, 0) << out.message;
    ASSERT_GE(console.shots.size(), 2u);
    EXPECT_EQ(console.shots[0][0].substr(0, 16), "  FILE NOT FOUND");
    EXPECT_EQ(console.shots[0][1].substr(0, 27), "  Press any key to continue");
    EXPECT_TRUE(rowHas(console.shots[1], 22, "*** MAKE YOUR SELECTION ***"));
}

// ---- a picture file that vanishes between save and restore ------------------------

struct GraphicView {
    const char* name;
    std::function<void(ActionConsole&)> open;
};

const GraphicView graphicViews[] = {
    {"solar view", [](ActionConsole& c) { c.press(extendedKey(scan::f1 + 4)); }},
    {"Jupiter view", [](ActionConsole& c) { c.press(extendedKey(scan::f1 + 6)); }},
    {"sky window", [](ActionConsole& c) { c.press(extendedKey(scan::f1 + 5)); }},
    {"star map", [](ActionConsole& c) { c.press(extendedKey(scan::f1 + 7)).press("\r").idle(4000); }},
};

TEST(FileFaults, APictureDeletedWhileTheHelpPageIsShownRestartsWithFileNotFound) {
    for (const GraphicView& v : graphicViews) {
        TempDirectory dir;
        writeFile(dir.path() / configName, "4\r\n");
        FaultyFileSystem files;
        ActionConsole console;
        // A new date and place first, so that the restart's defaults show.
        console.press(extendedKey(scan::f1 + 1)).type("2000").press("\r").press("\r").press("\r").press("\r");
        console.type("-33").press("\r").press("\r");
        v.open(console);
        console.press(extendedKey(scan::f1));
        console.then([&] { fs::remove(dir.path() / pictureName); }).type("k").shot().type("k").shot();
        const Outcome out = runProgram(console, files, dir.path());
        ASSERT_EQ(out.status, 0) << v.name << ": " << out.message;
        ASSERT_GE(console.shots.size(), 2u) << v.name;
        EXPECT_EQ(console.shots[0][0].substr(0, 16), "  FILE NOT FOUND") << v.name;
        EXPECT_EQ(console.shots[0][1].substr(0, 27), "  Press any key to continue") << v.name;
        const auto& menu = console.shots[1];
        EXPECT_TRUE(rowHas(menu, 22, "*** MAKE YOUR SELECTION ***")) << v.name;
        EXPECT_TRUE(rowHas(menu, 5, "1987 *  4 * 10 *  0:00")) << v.name << ": " << menu[4];
        EXPECT_TRUE(rowHas(menu, 7, "Latitude:  50\xF8    Longitude:    0\xF8")) << v.name << ": " << menu[6];
    }
}

TEST(FileFaults, APictureThatCannotBeSavedIsHeldInMemoryAndTheFileStaysAsItWas) {
    for (const WriteFault& w : writeFaults) {
        for (const bool oldPicture : {false, true}) {
            TempDirectory dir;
            writeFile(dir.path() / configName, "4\r\n");
            if (oldPicture) writeFile(dir.path() / pictureName, "an older picture");
            FaultyFileSystem files;
            files.writeFaults[pictureName] = w.fault;
            ActionConsole console;
            console.press(extendedKey(scan::f1 + 4)).shot();
            for (int help = 0; help < 2; ++help) console.press(extendedKey(scan::f1)).shot().type("k").shot();
            const Outcome out = runProgram(console, files, dir.path());
            const std::string what = std::string("error ") + w.number + (oldPicture ? " over an old file" : "");
            ASSERT_GE(console.shots.size(), 5u) << what;
            EXPECT_TRUE(showsSolarHelp(console.shots[1])) << what << ": the help page is shown";
            EXPECT_EQ(console.shots[2], console.shots[0]) << what << ": the view comes back";
            EXPECT_EQ(console.shots[4], console.shots[0]) << what << ": and again";
            EXPECT_EQ(out.status, 0) << what << ": " << out.message;
            if (oldPicture) {
                EXPECT_EQ(slurp(dir.path() / pictureName), "an older picture") << what;
            }
            EXPECT_EQ(namesIn(dir.path()).count(pictureName), oldPicture ? 1u : 0u) << what;
        }
    }
}

// Two instances in one folder share QXSCREEN.PIC: a picture of the same mode
// that the other one saved while this one shows a help page is not shown as
// this one's screen; the file is still written as always.
TEST(FileFaults, APictureAnotherInstanceSavedMeanwhileIsNotShown) {
    TempDirectory dir;
    writeFile(dir.path() / configName, "4\r\n");
    FaultyFileSystem files;
    ActionConsole other;  // the other instance: Jupiter's moons behind a help page
    other.press(extendedKey(scan::f1 + 6)).press(extendedKey(scan::f1)).type("k");
    ASSERT_EQ(runProgram(other, files, dir.path()).status, 0);
    const std::string othersPicture = slurp(dir.path() / pictureName);
    ASSERT_FALSE(othersPicture.empty());

    ActionConsole console;
    console.press(extendedKey(scan::f1 + 4)).shot().press(extendedKey(scan::f1));
    console.then([&] {
        EXPECT_NE(slurp(dir.path() / pictureName), othersPicture) << "this instance wrote the file";
        writeFile(dir.path() / pictureName, othersPicture);
    });
    console.type("k").shot();
    const Outcome out = runProgram(console, files, dir.path());
    EXPECT_EQ(out.status, 0) << out.message;
    ASSERT_GE(console.shots.size(), 2u);
    EXPECT_EQ(console.shots[1], console.shots[0]) << "the solar view comes back, not the other's Jupiter view";
}

TEST(FileFaults, APictureOfAnotherModeIsRefusedNotTrusted) {
    // Mode 1's picture file loaded into mode 4, then a shortened one.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{7}, std::size_t{100}}) {
        TempDirectory dir;
        writeFile(dir.path() / configName, "4\r\n");
        FaultyFileSystem files;
        ActionConsole console;
        console.press(extendedKey(scan::f1 + 4)).press(extendedKey(scan::f1));
        console.then([&] {
            const fs::path picture = dir.path() / pictureName;
            const std::string bytes = slurp(picture);
            writeFile(picture, keep == 0 ? std::string(7 + 16384, '\x55') : bytes.substr(0, keep));
        });
        // Passed over once: the view takes keys again (F9 redraws it); the
        // next error (a missing catalogue) ends the run.
        console.type("k").press(extendedKey(scan::f1 + 8)).shot().press(extendedKey(scan::f1 + 7)).press("\r");
        const Outcome out = runProgram(console, files, dir.path(), dir.path() / "none.dat");
        ASSERT_FALSE(console.shots.empty()) << keep;
        EXPECT_TRUE(rowHas(console.shots.front(), 1, "SOLAR SYSTEM")) << keep << ": the view goes on";
        EXPECT_NE(out.status, 0) << keep;
        EXPECT_NE(out.message.find("53"), std::string::npos) << keep << ": " << out.message;
    }
}

// ---- the program directory gone or read-only ------------------------------------

TEST(FileFaults, AVanishedProgramDirectoryEndsInOneOfTheDefinedHandlings) {
    TempDirectory parent;
    const fs::path dir = parent.path() / "run";
    fs::create_directories(dir);
    writeFile(dir / configName, "4\r\n");
    const auto files = makeDiskFileSystem();
    ActionConsole console;
    console.press(extendedKey(scan::f1 + 4)).then([&] { fs::remove_all(dir); }).press(extendedKey(scan::f1)).shot();
    console.type("k").press(extendedKey(scan::f1 + 4)).press(extendedKey(scan::f1)).type("kk");
    const Outcome out = runProgram(console, *files, dir);
    // The pictures are held in memory, so the views come back; or an error
    // ends the run at once; never a crash, a hang or a file outside.
    if (out.status == 0) {
        ASSERT_FALSE(console.shots.empty());
        EXPECT_TRUE(showsSolarHelp(console.shots.front()));
    } else {
        EXPECT_FALSE(out.message.empty());
        EXPECT_EQ(out.message.find('\n'), std::string::npos) << out.message;
    }
    EXPECT_FALSE(fs::exists(dir)) << "nothing recreated the directory";
    EXPECT_TRUE(fs::is_empty(parent.path()));
}

// An empty configuration file in a read-only folder, on the real disk (run
// without privileges, where the folder's mode holds): the empty file's read
// is the error passed over; the selection's write into the folder then fails
// too, and the screen says "not saved" and the run goes on to the end of its
// script, where a second error would have ended the program.
TEST(FileFaults, AReadOnlyDirectoryOnTheRealDisk) {
    ProgramRun run;
    UnprivilegedProgram program;
    run.config("");
    makeReadOnly(run.dir.path());
    const fs::path err = fs::temp_directory_path() / ("orramund-err-" + std::to_string(::getpid()));
    const std::string command = program.command("--headless --dir " + quoted(run.dir.path().string()) +
                                                 " --today 04-10-1987 --keys '4{ENTER}'") +
                                " >/dev/null 2>" + quoted(err.string());
    const int raw = std::system(command.c_str());
    fs::permissions(run.dir.path(), fs::perms::owner_all);
    const std::string stderrText = slurp(err);
    fs::remove(err);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw << ": " << stderrText;
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(namesIn(run.dir.path()), std::set<std::string>{configName});
    EXPECT_EQ(slurp(run.dir.path() / configName), "");
}

// A configuration "file" that is a directory, on the real disk (this works as
// root too): its read is the error passed over and shown on the selection
// screen; the selection's write fails too and is shown as "not saved", and
// the run goes on with the mode chosen instead of ending on a second error.
TEST(FileFaults, AConfigurationThatIsADirectoryIsShownNotSavedAndTheRunGoesOn) {
    ProgramRun run;
    fs::create_directory(run.dir.path() / configName);
    EXPECT_EQ(run.run("{SHOT selection}4{SHOT chosen}{ENTER}{SHOT menu}{F10}"), 0) << run.stderrText();
    EXPECT_EQ(run.stderrText(), "");
    const nlohmann::json selection = run.shot("selection");
    ASSERT_TRUE(selection.is_object());
    EXPECT_NE(selection["text"][2].get<std::string>().find("S E L E C T   Y O U R   D I S P L A Y"), std::string::npos);
    const nlohmann::json chosen = run.shot("chosen");
    ASSERT_TRUE(chosen.is_object());
    EXPECT_NE(chosen["text"][19].get<std::string>().find("Screen mode No. 4 not saved"), std::string::npos)
        << chosen["text"][19];
    const nlohmann::json menu = run.shot("menu");
    ASSERT_TRUE(menu.is_object());
    EXPECT_EQ(menu["mode"], 0);
    EXPECT_NE(menu["text"][21].get<std::string>().find("MAKE YOUR SELECTION"), std::string::npos) << menu["text"];
    EXPECT_TRUE(fs::is_directory(run.dir.path() / configName));
}

// ---- star catalogues that cannot be read whole ------------------------------

struct BadCatalogue {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* number;
};

std::string repeatedLine(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

const BadCatalogue badCatalogues[] = {
    {"empty", [](const fs::path& p) { writeFile(p, ""); }, "62"},
    {"ten stars", [](const fs::path& p) { writeFile(p, repeatedLine("0.1,0.2,3\r\n", 10)); }, "62"},
    {"text in it", [](const fs::path& p) { writeFile(p, "0.1,0.2,abc\r\n" + repeatedLine("0.1,0.2,3\r\n", 1600)); }, "5"},
    {"nan and inf", [](const fs::path& p) { writeFile(p, repeatedLine("nan,inf,1\r\n", 1600)); }, "5"},
    {"huge numbers", [](const fs::path& p) { writeFile(p, repeatedLine("1e999,-1e999,1e999\r\n", 1600)); }, ""},
    {"a directory", [](const fs::path& p) { fs::create_directory(p); }, "75"},
};

TEST(FileFaults, ACatalogueThatCannotBeReadWholeEndsTheProgramAtOnce) {
    for (const BadCatalogue& c : badCatalogues) {
        TempDirectory dir;
        writeFile(dir.path() / configName, "4\r\n");
        const fs::path catalogue = dir.path() / "stars.dat";
        c.make(catalogue);
        FaultyFileSystem files;
        ActionConsole console;
        for (int map = 0; map < 2; ++map) console.press(extendedKey(scan::f1 + 7)).press("\r").idle(4000).shot();
        const Outcome out = runProgram(console, files, dir.path(), catalogue);
        if (std::string(c.number).empty()) {
            // Numbers, however large, are stars: both maps are drawn.
            EXPECT_EQ(out.status, 0) << c.name << ": " << out.message;
            EXPECT_EQ(console.shots.size(), 3u) << c.name;
            EXPECT_TRUE(rowHas(console.shots.front(), 13, "Field WIDTH")) << c.name;
        } else {
            // The first reading ends the program, whatever the error mode.
            EXPECT_TRUE(console.shots.empty()) << c.name << ": no star map without its stars";
            EXPECT_EQ(out.status, 1) << c.name;
            EXPECT_NE(out.message.find(std::string("error ") + c.number), std::string::npos) << c.name << ": "
                                                                                               << out.message;
            EXPECT_NE(out.message.find(catalogue.string()), std::string::npos) << c.name << ": " << out.message;
            EXPECT_EQ(out.message.find('\n'), std::string::npos) << c.name;
        }
    }
}

// ---- a disk that fills up half-way through a write -------------------------------

// Limits the size of any file this process writes, so that a write stops
// half-way with "file too large" as on a full disk; restored on leaving.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    sighandler_t oldSignal_ = SIG_DFL;
};

TEST(FileFaults, APictureWriteThatFailsHalfWayLeavesTheOldPictureWhole) {
    TempDirectory dir;
    writeFile(dir.path() / configName, "4\r\n");
    const auto files = makeDiskFileSystem();
    std::unique_ptr<FileSizeLimit> limit;
    std::string before;
    ActionConsole console;
    // A first help page saves a good picture; the second save runs into the limit.
    console.press(extendedKey(scan::f1 + 4)).press(extendedKey(scan::f1)).type("k").type("O");
    console.then([&] {
        before = slurp(dir.path() / pictureName);
        limit = std::make_unique<FileSizeLimit>(4096);
    });
    console.press(extendedKey(scan::f1)).then([&] { limit.reset(); }).shot().type("k").shot();
    const Outcome out = runProgram(console, *files, dir.path());
    limit.reset();
    EXPECT_EQ(out.status, 0) << out.message;
    ASSERT_GT(before.size(), 4096u) << "the picture is larger than the limit";
    EXPECT_EQ(slurp(dir.path() / pictureName), before) << "the old picture is kept whole";
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{configName, pictureName})) << "no temporary file remains";
    ASSERT_EQ(console.shots.size(), 3u);
    EXPECT_TRUE(showsSolarHelp(console.shots[0])) << "the help page is shown";
    EXPECT_TRUE(rowHas(console.shots[1], 1, "SOLAR SYSTEM")) << "the view is back: " << console.shots[1][0];
}

TEST(FileFaults, AConfigurationWriteThatFailsHalfWayLeavesNoFile) {
    TempDirectory dir;
    const auto files = makeDiskFileSystem();
    std::unique_ptr<FileSizeLimit> limit;
    ActionConsole console;
    // A limit of one byte: the configuration's three bytes stop after the first.
    console.then([&] { limit = std::make_unique<FileSizeLimit>(1); }).type("3");
    console.then([&] { limit.reset(); }).press("\r").shot();
    const Outcome out = runProgram(console, *files, dir.path());
    limit.reset();
    EXPECT_EQ(out.status, 0) << out.message;
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{}) << "neither a half-written file nor a temporary one";
    ASSERT_FALSE(console.shots.empty());
    EXPECT_TRUE(rowHas(console.shots.front(), 22, "*** MAKE YOUR SELECTION ***")) << "passed over";
}

}  // namespace
}  // namespace orr::test
