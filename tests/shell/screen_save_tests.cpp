// Help pages over the graphic views: the picture file written and read back,
// the view as it was, and the picture file's faults.
#include <algorithm>
#include <vector>

#include "shell_fixture.h"

namespace orr::test {
namespace {

using ScreenSave = ShellRun;

// What a view shows: its pixels and its text cells.
struct Picture {
    int mode = 0;
    std::vector<std::uint8_t> pixels;
    std::string text;
    bool legend = false;
};

Picture pictureOf(const ProgramRig& r) {
    Picture p;
    p.mode = r.m.pc->displayMode();
    p.pixels = r.m.pc->framebuffer();
    for (int row = 1; row <= 25; ++row) p.text += r.row(row);
    p.legend = r.m.pc->keyLineShown();
    return p;
}

struct ViewCase {
    const char* what;
    char mode;
    std::vector<int> keysBefore;  // function keys that open the view
    std::string typed;            // then these keys
    std::string helpTitle;
    int helpRow;
};

const ViewCase viewCases[] = {
    {"solar view, mode 1", '1', {5}, "", "HELP: Solar system", 4},
    {"solar view zoomed out, mode 4", '4', {5}, "o", "HELP: Solar system", 4},
    {"Jupiter view, mode 2", '2', {7}, "", "HELP: Moons of Jupiter", 4},
    {"Jupiter view then the solar view", '3', {7, 5}, "", "HELP: Solar system", 4},
    {"sky window, mode 5", '5', {6}, "", "HELP: Geocentric view of Solar system", 1},
};

TEST(ViewHelp, TheViewComesBackAsItWas) {
    for (const ViewCase& c : viewCases) {
        ProgramRig before;
        before.withMode(c.mode);
        for (int k : c.keysBefore) before.press(fKey(k));
        before.type(c.typed);
        before.run();
        const Picture shown = pictureOf(before);

        ProgramRig help;
        help.withMode(c.mode);
        for (int k : c.keysBefore) help.press(fKey(k));
        help.type(c.typed);
        help.press(fKey(1));
        help.run();
        help.expectAt(c.helpRow, 4, c.helpTitle, c.what);
        EXPECT_FALSE(help.pc().keyLineShown()) << c.what;
        EXPECT_EQ(help.pc().displayMode(), 0) << c.what;

        ProgramRig back;
        back.withMode(c.mode);
        for (int k : c.keysBefore) back.press(fKey(k));
        back.type(c.typed);
        back.press(fKey(1));
        back.press(fKey(9));  // trapped on the help page: no effect afterwards
        back.type(" ");
        back.run();
        const Picture restored = pictureOf(back);
        EXPECT_EQ(restored.mode, shown.mode) << c.what;
        EXPECT_GT(std::count(shown.pixels.begin(), shown.pixels.end(), 0), 0) << c.what;
        EXPECT_LT(std::count(shown.pixels.begin(), shown.pixels.end(), 0), static_cast<long>(shown.pixels.size()))
            << c.what << ": the view drew something";
        EXPECT_TRUE(restored.pixels == shown.pixels) << c.what << ": the picture differs";
        EXPECT_EQ(restored.text, shown.text) << c.what << ": the legends differ";
        EXPECT_TRUE(restored.legend) << c.what;
        EXPECT_TRUE(back.m.console.usedUp()) << c.what;
        EXPECT_TRUE(std::filesystem::exists(back.file("QXSCREEN.PIC"))) << c.what << ": the file stays";
    }
}

TEST_F(ScreenSave, PictureFileThatCannotBeReadIsAMissingFile) {
    withMode('4');
    faultyFiles().readFaults["QXSCREEN.PIC"] = FileFault::notFound;
    press(fKey(5));
    press(fKey(1));
    type(" ");
    run();
    expectAt(1, 1, "  FILE NOT FOUND");
    expectAt(2, 1, "  Press any key to continue");
}

TEST_F(ScreenSave, PictureFileThatCannotBeWrittenIsHeldInMemory) {
    // The write fails; the help is shown and the view comes back from the
    // picture held in memory, as often as F1 is pressed.
    withMode('4');
    faultyFiles().writeFaults["QXSCREEN.PIC"] = FileFault::diskFull;
    press(fKey(5));
    press(fKey(1));
    run();
    expectAt(4, 4, "HELP: Solar system");

    ProgramRig r;
    r.withMode('4');
    r.faultyFiles().writeFaults["QXSCREEN.PIC"] = FileFault::diskFull;
    r.press(fKey(5));
    for (int help = 0; help < 3; ++help) {
        r.press(fKey(1));
        r.type(" ");
    }
    r.run();
    EXPECT_EQ(r.ending.status, 0) << r.ending.message;
    r.expectAt(1, 1, "SOLAR SYSTEM");
    EXPECT_EQ(r.pc().displayMode(), 4);
}

}  // namespace
}  // namespace orr::test
