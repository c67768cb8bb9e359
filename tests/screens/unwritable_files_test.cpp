// A program folder that cannot be written and a configuration file that
// cannot be read, on the real disk, as an unprivileged user would meet them.
#include <sys/stat.h>

#include <set>
#include <sstream>

#include "golden_screen.h"
#include "support/unprivileged.h"

namespace orr::test {
namespace {

namespace fs = std::filesystem;

// One headless run of the program as the unprivileged user, with the program
// folder and a shot folder of its own.
struct UnwritableRun {
    // Each run object has folders of its own, so no shot or picture file of one run can be taken
    // for another's. The first is the program folder, whose rights each test sets for itself; the
    // second receives the shots and the captured error output.
    TempDirectory dir, shots;
    UnprivilegedProgram program;
    std::string err;

    // The program runs as another user than the test, so it needs this right to store its shots
    // even when its own folder is closed to it.
    UnwritableRun() { makeWritableByAll(shots.path()); }

    // Plays the keys in one run and returns its exit status, or -1 if it did not exit normally. A
    // run that hangs is ended by timeout after 60 seconds, which gives status 124 instead of a
    // blocked test. Input comes from /dev/null, so the run cannot wait on the terminal. The error
    // text is kept in err for the failure messages.
    int run(const std::string& keys) {
        const fs::path errFile = shots.path() / "stderr.txt";
        const std::string command =
            "timeout 60 " +
            program.command("--headless --dir " + quoted(dir.path().string()) + " --shot-dir " +
                            quoted(shots.path().string()) + " --today 04-10-1987 --keys " + quoted(keys)) +
            " >/dev/null 2>" + quoted(errFile.string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        err = slurp(errFile);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // Rows count from 1: row 20 is the last of twenty lines read. If the shot has fewer lines, the
    // result is empty when the file ends in a newline, otherwise its last line.
    std::string row(const std::string& shot, int number) const {
        std::istringstream lines(slurp(shots.path() / (shot + ".txt")));
        std::string line;
        for (int i = 0; i < number && std::getline(lines, line); ++i) {}
        return line;
    }
    std::set<std::string> namesInDir() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
        return names;
    }
};

TEST(UnwritableFolder, TheModeScreenSaysTheChoiceWasNotSavedAndHelpPagesStillWork) {
    UnwritableRun r;
    makeReadOnly(r.dir.path());
    // The first shot follows the mode choice. Help is then opened twice over the solar view and
    // once over the Jupiter view, with k ending it each time, so the picture is needed repeatedly
    // without a file to hold it.
    const int status = r.run("4{SHOT chosen}{ENTER}{F5}{SHOT solar}{F1}{SHOT help}k{SHOT back}{F1}k{F7}{F1}k{SHOT jupiter}");
    fs::permissions(r.dir.path(), fs::perms::owner_all);
    EXPECT_EQ(status, 0) << r.err;
    EXPECT_NE(r.row("chosen", 20).find("Screen mode No. 4 not saved: permission denied."), std::string::npos)
        << r.row("chosen", 20);
    EXPECT_NE(r.row("help", 4).find("HELP"), std::string::npos) << r.row("help", 4);
    EXPECT_EQ(slurp(r.shots.path() / "back.txt"), slurp(r.shots.path() / "solar.txt")) << "the view comes back";
    EXPECT_NE(r.row("jupiter", 1).find("JUPITER"), std::string::npos) << r.row("jupiter", 1);
    EXPECT_TRUE(r.namesInDir().empty()) << "nothing was written";
}

TEST(UnwritableFolder, AnOldPictureFileStaysAsItWas) {
    UnwritableRun r;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // folder is made read-only.
    std::ofstream(r.dir.path() / "QXSCREEN.PIC", std::ios::binary) << "an older picture";
    // A configuration naming mode 4 skips the mode question, which is why the keys start with F5.
    std::ofstream(r.dir.path() / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
    makeReadOnly(r.dir.path());
    const int status = r.run("{F5}{SHOT solar}{F1}k{SHOT back}");
    fs::permissions(r.dir.path(), fs::perms::owner_all);
    EXPECT_EQ(status, 0) << r.err;
    EXPECT_EQ(slurp(r.shots.path() / "back.txt"), slurp(r.shots.path() / "solar.txt"));
    EXPECT_EQ(slurp(r.dir.path() / "QXSCREEN.PIC"), "an older picture");
}

TEST(UnreadableConfiguration, TheModeScreenSaysWhyAndTheRewriteCanBeReadAgain) {
    UnwritableRun r;
    makeWritableByAll(r.dir.path());
    const fs::path config = r.dir.path() / "ORRAMUND.CFG";
    std::ofstream(config, std::ios::binary) << "4\r\n";
    // Takes the rights from everybody. Root would read the file all the same, so the check depends
    // on the unprivileged run.
    fs::permissions(config, fs::perms::none);
    ASSERT_EQ(r.run("{SHOT selection}3{ENTER}"), 0) << r.err;
    EXPECT_NE(r.row("selection", 7).find("ORRAMUND.CFG cannot be read: permission denied"), std::string::npos)
        << r.row("selection", 7);
    // The rewritten file can be read: the next start goes straight to the menu.
    ASSERT_EQ(r.run("{SHOT menu}"), 0) << r.err;
    EXPECT_NE(r.row("menu", 22).find("*** MAKE YOUR SELECTION ***"), std::string::npos) << r.row("menu", 22);
}

// Opening a FIFO for reading normally waits for a writer, and nobody writes to this one. The shot
// is the proof that the start got past it: a run stopped by the timeout before the shot would have
// no such message in row 7.
TEST(UnreadableConfiguration, AFifoOrADirectoryNeverHoldsUpTheStart) {
    const struct {
        const char* what;
        void (*make)(const fs::path&);
    } cases[] = {
        {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        UnwritableRun r;
        makeWritableByAll(r.dir.path());
        c.make(r.dir.path() / "ORRAMUND.CFG");
        r.run("{SHOT selection}");
        EXPECT_NE(r.row("selection", 7).find("ORRAMUND.CFG cannot be read: not a readable regular file"),
                  std::string::npos)
            << c.what << ": " << r.row("selection", 7);
    }
}

}  // namespace
}  // namespace orr::test
