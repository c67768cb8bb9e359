// Full screen on a bare X server (no window manager, as under xvfb-run): the
// window covers the whole display, so the picture drawn for the display's
// size is not clipped by a window that stayed as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/test_machine.h"

namespace orr {
namespace {

std::string quoted(const std::string& word) {
    std::string text = "'";
    for (const char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

TEST(WindowFullscreen, WithoutAWindowManagerTheWindowCoversTheDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xwininfo is not installed";
    test::TempDirectory dir;
    std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
    const std::string windows = (dir.path() / "windows").string();
    // The window's geometry polled until it covers the display (or 5 s pass).
    const std::string script = quoted(ORRAMUND_BINARY) + " --fullscreen --today 04-10-1987 --dir " +
                               quoted(dir.path().string()) + " 2>/dev/null & program=$!; " +
                               "for i in $(seq 100); do xwininfo -root -tree > " + quoted(windows) +
                               "; grep -q '\"orramund\".* 1600x1200+0+0' " + quoted(windows) +
                               " && break; sleep 0.05; done; kill $program; wait $program";
    const std::string command = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
                                "'-screen 0 1600x1200x24' sh -c " + quoted(script) + " >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
    std::ifstream in(windows);
    const std::string tree((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(tree.find("\"orramund\""), std::string::npos) << "no window was seen:\n" << tree;
    EXPECT_NE(tree.find("1600x1200+0+0"), std::string::npos) << tree;
}

}  // namespace
}  // namespace orr
