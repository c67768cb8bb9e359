// The window as a module: a copy of the program without a usable module
// says which file it could not load and suggests --headless (status 2),
// while headless runs and the ephemeris command work without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_machine.h"

namespace orr {
namespace {

// The program copied into a fresh folder tree of its own, with its module
// folder at the same place relative to it as in the build tree.
struct ProgramCopy {
    test::TempDirectory root;
    std::filesystem::path program = root.path() / "bin" / "orramund";
    std::filesystem::path module;

    ProgramCopy() {
        const std::filesystem::path built = ORRAMUND_BINARY;
        const auto moduleFolder = std::filesystem::relative(ORRAMUND_MODULE_DIR, built.parent_path());
        module = (program.parent_path() / moduleFolder / "orramund-window.so").lexically_normal();
        std::filesystem::create_directories(program.parent_path());
        std::filesystem::create_directories(module.parent_path());
        std::filesystem::copy_file(built, program);
    }

    struct Run {
        int status = -1;
        std::string out, err;
    };
    Run run(const std::string& arguments) const {
        const auto out = root.path() / "out", err = root.path() / "err";
        const std::string command = "'" + program.string() + "' " + arguments + " >'" + out.string() + "' 2>'" +
                                    err.string() + "' </dev/null";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    }
    static std::string slurp(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct BadModule {
    const char* what;
    const char* copiedFrom;  // nullptr: no file; "" a file of text
    const char* reason;      // part of the message
};

TEST(WindowModule, MissingOrBrokenModuleNamesTheFileAndSuggestsHeadless) {
    const BadModule cases[] = {
        {"missing", nullptr, "missing"},
        {"text, not a shared object", "", ""},
        {"a library without a front end", ORRAMUND_FAKE_PLAIN_LIBRARY, "not an orramund front-end module"},
        {"a module of another interface", ORRAMUND_FAKE_STALE_MODULE, "another version"},
    };
    for (const BadModule& c : cases) {
        ProgramCopy copy;
        if (c.copiedFrom && *c.copiedFrom) std::filesystem::copy_file(c.copiedFrom, copy.module);
        else if (c.copiedFrom) std::ofstream(copy.module) << "not a module\n";
        test::TempDirectory dir;
        const auto run = copy.run("--today 04-10-1987 --dir '" + dir.path().string() + "'");
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_TRUE(run.out.empty()) << c.what;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(copy.module.string()), std::string::npos) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << c.what << ": " << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.what;
    }
}

TEST(WindowModule, HeadlessAndEphemerisNeedNoModule) {
    ProgramCopy copy;
    test::TempDirectory dir;
    const auto headless = copy.run("--headless --today 04-10-1987 --dir '" + dir.path().string() +
                                   "' --keys '4{ENTER}{F3}{SHOT page}{F10}'");
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_TRUE(headless.err.empty()) << headless.err;
    EXPECT_NE(ProgramCopy::slurp(dir.path() / "page.txt").find("MERCURY"), std::string::npos);
    const auto ephemeris = copy.run("ephemeris --date 1987-4-10");
    EXPECT_EQ(ephemeris.status, 0) << ephemeris.err;
    EXPECT_NE(ephemeris.out.find("\"julianDay\": 2446895.5"), std::string::npos);
}

}  // namespace
}  // namespace orr
