// The README's pictures stay current: tools/make_screenshots.sh makes them
// afresh from the program, 4:3 in square pixels as a saved screenshot is, and
// each must show the same pixels as the one in docs/screens (a difference is
// written beside the build into readme-actual/).
#include <sys/wait.h>

#include <set>

#include "golden_screen.h"
#include "platform/png_writer.h"

namespace orr::test {
namespace {

namespace fs = std::filesystem;

// The optional is empty when decoding fails, so callers must test it before reading the size or
// pixels.
std::optional<PngImage> decodeFile(const fs::path& path) { return decodePng(slurp(path)); }

TEST(ReadmePictures, AreWhatTheProgramShowsToday) {
    TempDirectory made;
    const fs::path source = ORRAMUND_SOURCE_DIR;
    const fs::path build = fs::path(ORRAMUND_BINARY).parent_path().parent_path();
    const std::string command = quoted((source / "tools" / "make_screenshots.sh").string()) + " " +
                                quoted(build.string()) + " " + quoted(made.path().string()) + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(source / "docs" / "screens"))
        if (entry.path().extension() == ".png") shipped.insert(entry.path().filename().string());
    std::set<std::string> fresh;
    for (const auto& entry : fs::directory_iterator(made.path())) fresh.insert(entry.path().filename().string());
    EXPECT_EQ(shipped, fresh) << "docs/screens holds exactly the pictures the script makes";
    for (const std::string& name : shipped) {
        const auto want = decodeFile(source / "docs" / "screens" / name);
        const auto got = decodeFile(made.path() / name);
        ASSERT_TRUE(want && got) << name;
        // 4:3 in square pixels, as the screen shows it, for any viewer.
        EXPECT_EQ(got->width * 3, got->height * 4) << name << " is " << got->width << " x " << got->height;
        EXPECT_EQ(got->density, (PixelDensity{1, 1})) << name;
        const bool same = want->width == got->width && want->height == got->height && want->rgba == got->rgba;
        EXPECT_TRUE(same) << name << " differs from what the program shows; remake it with "
                          << "tools/make_screenshots.sh (the new one is " << name << " in " << build.string()
                          << "/readme-actual)";
        if (!same) {
            fs::create_directories(build / "readme-actual");
            fs::copy_file(made.path() / name, build / "readme-actual" / name, fs::copy_options::overwrite_existing);
        }
    }
    // Every picture the README shows is one of them.
    const std::string readme = slurp(source / "README.md");
    for (std::size_t at = readme.find("](docs/screens/"); at != std::string::npos;
         at = readme.find("](docs/screens/", at + 1)) {
        const std::size_t start = at + 15, end = readme.find(')', start);
        EXPECT_TRUE(shipped.count(readme.substr(start, end - start))) << readme.substr(start, end - start);
    }
}

}  // namespace
}  // namespace orr::test
