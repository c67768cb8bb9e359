// What a front end is handed at each keyboard read: the machine's own display
// state, current at that moment (a typed character echoed before the next
// read), with the line-entry flag up only while a line is typed.
#include "platform_test_support.h"

namespace orr {
namespace {

// Notes what the display showed at each read, then types the next key.
class WatchingConsole : public Console {
public:
    std::deque<KeyText> keys;
    std::vector<const DisplayState*> seen;
    std::vector<std::string> topRows;
    std::vector<bool> lineEntry;

    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait) override {
        seen.push_back(&display);
        std::string row;
        for (int column = 1; column <= 5; ++column) row += static_cast<char>(display.cell(1, column).ch);
        topRows.push_back(row);
        lineEntry.push_back(display.lineEntry);
        if (keys.empty()) throw ProgramQuit{0, {}};
        KeyText key = keys.front();
        keys.pop_front();
        return key;
    }
    void beep() override {}
};

TEST(ConsoleSeam, EachReadSeesTheMachinesDisplayAsItStands) {
    WatchingConsole console;
    test::TempDirectory dir;
    auto disk = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*disk, dir.path(), errors);
    Machine pc(console, files);
    console.keys = {"x", "4", "\r"};
    pc.printAt(1, 1, "HELLO");
    EXPECT_EQ(pc.waitKey(), "x");
    pc.printAt(1, 1, "AB");
    EXPECT_EQ(pc.readLine(), "4");
    ASSERT_EQ(console.seen.size(), 3u);
    for (const DisplayState* display : console.seen) EXPECT_EQ(display, &pc.state());
    EXPECT_EQ(console.topRows, (std::vector<std::string>{"HELLO", "ABLLO", "AB4LO"}));
    EXPECT_EQ(console.lineEntry, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(pc.state().lineEntry) << "down again once the line is in";
}

}  // namespace
}  // namespace orr
