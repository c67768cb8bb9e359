// Long runs: twenty thousand continuous steps in each moving view and two
// hundred star maps, in process, with the resident memory read at the start
// and the end of each; and the peak memory of a whole headless run.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "in_process_run.h"
#include "platform/files.h"
#include "shell/start_program.h"
#include "support/keys.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/test_machine.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORR_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORR_SOAK_UNDER_ASAN 1
#endif
#endif

namespace orr::test {
namespace {

namespace fs = std::filesystem;

// Under AddressSanitizer memory figures mean nothing and steps are slow: a
// shorter soak there still looks for crashes.
#ifdef ORR_SOAK_UNDER_ASAN
constexpr bool measureMemory = false;
constexpr int soakSteps = 2000;
constexpr int soakStarMaps = 20;
#else
constexpr bool measureMemory = true;
constexpr int soakSteps = 20000;
constexpr int soakStarMaps = 200;
#endif
constexpr int warmUpSteps = 1000;
constexpr int warmUpStarMaps = 10;
constexpr long allowedGrowthKb = 1024;
constexpr long allowedPeakKb = 16 * 1024;

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
long statusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// A soak script: keys, polls that find no key (which continuous stepping and
// star plotting take as "go on"), and marks that read the resident memory.
class SoakConsole : public ScriptedConsole {
public:
    std::vector<long> residentKb;  // one figure per mark
    std::string lastTopRow;        // row 1 when the script ended

    void mark() {
        then([this] { residentKb.push_back(statusKb("VmRSS")); });
    }

protected:
    void shotTaken(const std::string& name, const DisplayState& display) override {
        if (name == "end") lastTopRow = rowText(display, 1);
    }
};

void runSoak(SoakConsole& console) {
    TempDirectory dir;
    test::chooseModeFour(dir.path());
    const auto files = makeDiskFileSystem();
    const test::ProgramEnd end = test::runProgramInProcess(console, *files, dir.path());
    ASSERT_EQ(end.status, 0) << end.message;
}

void expectSteadyMemory(const SoakConsole& console, const std::string& what) {
    if (!measureMemory) return;
    ASSERT_EQ(console.residentKb.size(), 2u) << what;
    ::testing::Test::RecordProperty(what + " kB", std::to_string(console.residentKb[0]) + " -> " +
                                                      std::to_string(console.residentKb[1]));
    ASSERT_GT(console.residentKb[0], 0) << what << ": no VmRSS in /proc/self/status";
    EXPECT_LT(console.residentKb[1] - console.residentKb[0], allowedGrowthKb)
        << what << ": resident memory grew from " << console.residentKb[0] << " kB to " << console.residentKb[1]
        << " kB";
}

// The date line after `steps` forward steps of one day from 10 April 1987.
std::string dateAfterDays(int steps) {
    using namespace std::chrono;
    const year_month_day d{sys_days{1987y / April / 10} + days{steps}};
    char text[32];
    std::snprintf(text, sizeof text, "%4d %2u %2u  0.00", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return text;
}

struct MovingView {
    const char* name;
    int functionKey;
};

const MovingView movingViews[] = {{"solar view", 5}, {"Jupiter view", 7}, {"sky window", 6}};

TEST(Soak, ContinuousSteppingInEveryMovingViewRunsInSteadyMemory) {
    for (const MovingView& v : movingViews) {
        SoakConsole console;
        // One day a step; C makes one step and then one more for every poll
        // that finds no key; x stops it.
        console.press(fKey(v.functionKey)).type("T1\r0\rC").idle(warmUpSteps);
        console.mark();
        console.idle(soakSteps - warmUpSteps);
        console.mark();
        console.type("x");
        runSoak(console);
        expectSteadyMemory(console, v.name);
        EXPECT_EQ(console.lastTopRow.substr(61, 16), dateAfterDays(soakSteps + 1)) << v.name << ": "
                                                                                   << console.lastTopRow;
    }
}

TEST(Soak, TwoHundredStarMapsRunInSteadyMemory) {
    // Each map: F8, Return at the hour question, then polls for the plotting
    // (one a star) and the key loop.
    constexpr long pollsPerMap = 2000;
    SoakConsole console;
    for (int map = 1; map <= soakStarMaps; ++map) {
        console.press(fKey(8)).type("\r").idle(pollsPerMap);
        if (map == warmUpStarMaps || map == soakStarMaps) console.mark();
    }
    runSoak(console);
    expectSteadyMemory(console, "star maps");
    // Every map beeps before and after its plotting.
    EXPECT_GE(console.beeps, 2 * soakStarMaps);
    EXPECT_EQ(console.lastTopRow.rfind("DATE: 1987  4 10   HOUR (0 TO 24):  0  LOCAL SIDEREAL TIME:", 0), 0u)
        << console.lastTopRow;
}

// The program itself, headless, through every screen and a long stepping run:
// its peak resident memory as the kernel counted it for the child.
TEST(Soak, AHeadlessRunPeaksUnderSixteenMegabytes) {
    TempDirectory dir;
    std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
    const std::string steps = std::to_string(soakSteps / 4);
    std::string keys = "{F3}{F4}{F4}{F1}k{F2}2000{ENTER}1{ENTER}1{ENTER}12{ENTER}-33{ENTER}151{ENTER}e{ENTER}";
    for (const char* view : {"{F5}", "{F7}", "{F6}"})
        keys += std::string(view) + "T1{ENTER}0{ENTER}C{IDLE " + steps + "}x{F1}k";
    for (int map = 0; map < 20; ++map) keys += "{F8}{ENTER}{IDLE 2000}";
    keys += "N6{ENTER}20{ENTER}40{ENTER}{IDLE 2000}{F1}k{F10}";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string dirText = dir.path().string();
        std::freopen("/dev/null", "w", stdout);
        ::execl(ORRAMUND_BINARY, ORRAMUND_BINARY, "--headless", "--dir", dirText.c_str(), "--today", "04-10-1987",
                "--keys", keys.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    if (!measureMemory) GTEST_SKIP() << "memory figures mean nothing under AddressSanitizer";
    RecordProperty("peak kB", std::to_string(usage.ru_maxrss));
    EXPECT_LT(usage.ru_maxrss, allowedPeakKb) << "peak resident memory in kB";
}

}  // namespace
}  // namespace orr::test
