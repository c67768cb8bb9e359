// Numbered screenshots take the first free number and never overwrite.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/screenshot.h"
#include "support/test_machine.h"

namespace orr {
namespace {

TEST(ScreenshotName, TakesTheFirstFreeNumber) {
    test::TempDirectory dir;
    EXPECT_EQ(nextScreenshotPath(dir.path()), dir.path() / "orramund-0001.png");
    std::ofstream(dir.path() / "orramund-0001.png") << "x";
    std::filesystem::create_directory(dir.path() / "orramund-0002.png");  // a folder is taken too
    std::filesystem::create_symlink("nowhere", dir.path() / "orramund-0003.png");  // and a dangling link
    std::ofstream(dir.path() / "orramund-0005.png") << "x";
    EXPECT_EQ(nextScreenshotPath(dir.path()), dir.path() / "orramund-0004.png");
}

TEST(ScreenshotName, NothingOnceEveryNumberIsTaken) {
    test::TempDirectory dir;
    for (int n = 1; n <= maxScreenshotNumber; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "orramund-%04d.png", n);
        std::ofstream(dir.path() / name);
    }
    EXPECT_FALSE(nextScreenshotPath(dir.path()));
}

}  // namespace
}  // namespace orr

