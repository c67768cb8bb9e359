// The frame painter sends only what changed, and what it sends, played on
// a terminal that starts from the frame shown, gives the new frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminal_frame.h"
#include "terminal_screen_model.h"

namespace orr {
namespace {

TerminalFrame sampleFrame() {
    TerminalFrame frame;
    frame.reset(80, 25);
    const std::u32string text = U"ORRAMUND ═ 50°";
    for (std::size_t i = 0; i < text.size(); ++i)
        frame.at(3, 10 + static_cast<int>(i)) = TerminalCell{text[i], 14, 1, i % 3 == 0};
    frame.cursorShown = true;
    frame.cursorRow = 5;
    frame.cursorColumn = 7;
    return frame;
}

TEST(FramePainter, AFirstPaintWritesEveryCellAndTheCursor) {
    FramePainter painter;
    std::string out;
    const TerminalFrame frame = sampleFrame();
    painter.paint(frame, out);
    test::ScreenModel screen(80, 25);
    screen.play(out);
    EXPECT_EQ(screen.frame().cells, frame.cells);
    EXPECT_TRUE(screen.cursorShown());
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 7);
}

TEST(FramePainter, AnUnchangedFrameWritesNothing) {
    FramePainter painter;
    std::string out;
    painter.paint(sampleFrame(), out);
    out.clear();
    painter.paint(sampleFrame(), out);
    EXPECT_EQ(out, "");
}

TEST(FramePainter, OneChangedCellWritesOnlyThatCell) {
    FramePainter painter;
    std::string out;
    TerminalFrame frame = sampleFrame();
    painter.paint(frame, out);
    test::ScreenModel screen(80, 25);
    screen.play(out);
    out.clear();
    frame.at(20, 70) = TerminalCell{U'☼', 12, 0, false};
    painter.paint(frame, out);
    EXPECT_LT(out.size(), 40u) << out;
    screen.play(out);
    EXPECT_EQ(screen.frame().cells, frame.cells);
    EXPECT_EQ(screen.cursorRow(), 5);  // and the cursor back where it was
    EXPECT_EQ(screen.cursorColumn(), 7);
}

TEST(FramePainter, AfterInvalidateEveryCellIsWrittenAgain) {
    FramePainter painter;
    std::string out;
    painter.paint(sampleFrame(), out);
    const std::size_t whole = out.size();
    out.clear();
    painter.invalidate();
    painter.paint(sampleFrame(), out);
    EXPECT_EQ(out.size(), whole);
}

TEST(FramePainter, TheTextPaletteBecomesAnsiColours) {
    // CGA order puts blue at 1 and red at 4; ANSI the other way round.
    const int cga[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const int ansi[] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(ansiOfTextColour(cga[i]), ansi[i]) << i;
}

}  // namespace
}  // namespace orr
