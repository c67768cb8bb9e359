// The keyboard: ordinary and trapped function keys, line entry, numeric
// entry with "Redo from start", and the beep.
#include "platform/numeric_entry.h"
#include "platform_test_support.h"

namespace orr {
namespace {

// The references are bound to members of t, so t must stay declared before them. GoogleTest builds
// a new fixture for each test, so armed keys, pending keys and beeps do not carry over.
struct Keyboard : ::testing::Test {
    test::RecordingMachine t;
    Machine& pc = *t.pc;
    test::ScriptedConsole& keys = t.console;
};

TEST_F(Keyboard, FunctionKeysAreOrdinaryKeysUntilArmed) {
    keys.press(extendedKey(scan::f1 + 2));
    EXPECT_EQ(pc.pollKey(), extendedKey(scan::f1 + 2));
    EXPECT_EQ(pc.pendingKey(), 0);
    // One poll is told to find nothing, and a poll without a key gives empty text.
    keys.idleFirst(1);
    EXPECT_EQ(pc.pollKey(), "");
}

TEST_F(Keyboard, ArmedFunctionKeysBecomePendingAndNeverReachAReader) {
    pc.armFunctionKeys();
    ASSERT_TRUE(pc.functionKeysArmed());
    keys.press(extendedKey(scan::f1 + 4));  // F5
    // The poll takes F5 off the input yet reports no key; its number is left in pendingKey, where
    // offset 4 from F1 becomes 5.
    EXPECT_EQ(pc.pollKey(), "");
    EXPECT_EQ(pc.pendingKey(), 5);
    pc.clearPendingKey();
    EXPECT_EQ(pc.pendingKey(), 0);

    keys.press(extendedKey(scan::f1 + 9));  // F10 while a key is awaited
    keys.type("x");
    // The wait does not end on F10: it records the key and goes on to x.
    EXPECT_EQ(pc.waitKey(), "x");
    EXPECT_EQ(pc.pendingKey(), 10);

    keys.press(extendedKey(scan::up));  // other extended keys pass
    EXPECT_EQ(pc.pollKeyBusy(), extendedKey(scan::up));
    EXPECT_EQ(pc.pendingKey(), 10) << "a pending key stays until cleared";
}

TEST_F(Keyboard, AFunctionKeyDuringLineEntryIsKeptAndTheEntryGoesOn) {
    pc.armFunctionKeys();
    pc.locate(5, 10);
    keys.type("12");
    keys.press(extendedKey(scan::f1 + 1));
    keys.type("3\r");
    // F2 arrives between 2 and 3 and neither ends the entry nor adds a character to it.
    EXPECT_EQ(pc.readLine(), "123");
    EXPECT_EQ(pc.pendingKey(), 2);
}

TEST_F(Keyboard, ReadLineEchoesTakesBackAndEndsTheRow) {
    pc.setColour(14, 1);
    pc.locate(7, 20);
    keys.type("ab");
    keys.press(std::string(1, '\x08'));
    keys.press(std::string(1, '\x1b'));  // ignored
    keys.press(extendedKey(scan::left));  // ignored
    keys.type("c\r");
    EXPECT_EQ(pc.readLine(), "ac");
    // b stood in column 21; Backspace blanked it and c took its place, so column 22 is still
    // blank.
    EXPECT_EQ(test::rowText(pc.state(), 7).substr(19, 3), "ac ");
    EXPECT_EQ(pc.cell(7, 20).fg, 14);
    EXPECT_EQ(pc.cell(7, 20).bg, 1);
    EXPECT_EQ(pc.cursorRow(), 8);
    EXPECT_EQ(pc.cursorColumn(), 1);

    // With an empty entry Backspace must not step left or up out of the line.
    keys.press(std::string(1, '\x08'));  // nothing to take back
    keys.type("\r");
    EXPECT_EQ(pc.readLine(), "");
    EXPECT_EQ(pc.cell(8, 1).ch, ' ');
}

TEST_F(Keyboard, ReadLineNeverRunsPastItsRow) {
    // Columns 77 to 80 leave room for four characters, so 5 and 6 are dropped and Enter still ends
    // the line.
    pc.locate(3, 77);
    keys.type("123456\r");
    EXPECT_EQ(pc.readLine(), "1234");
    EXPECT_EQ(test::rowText(pc.state(), 3).substr(76), "1234");
    EXPECT_EQ(pc.cell(4, 1).ch, ' ');
    EXPECT_EQ(pc.cursorRow(), 4);

    // With the row full there is no column after the last character, so Backspace has to clear
    // column 80 itself, where Q then goes.
    pc.locate(3, 77);
    keys.type("wxyz");
    keys.press(std::string(1, '\x08'));
    keys.type("Q\r");
    EXPECT_EQ(pc.readLine(), "wxyQ");
    EXPECT_EQ(test::rowText(pc.state(), 3).substr(76), "wxyQ");
}

TEST_F(Keyboard, EnterNumberRefusesTextThatIsNotOneNumber) {
    pc.locate(10, 30);
    keys.type("12abc\r");
    keys.type("1,5\r");
    keys.type(" -2.5e1 \r");
    // The first two lines are refused whole, not cut to 12 or 1. The third passes with its blanks
    // around it: -2.5 times 10 is -25.
    EXPECT_EQ(enterNumber(pc), -25);
    EXPECT_EQ(test::rowText(pc.state(), 11).substr(29, 15), "Redo from start");
    // Each new try starts again at row 10, column 30, over the refused text, while the refusal
    // stands one row below.
    EXPECT_EQ(test::rowText(pc.state(), 10).substr(29, 10), " -2.5e1   ");
    EXPECT_EQ(pc.cursorRow(), 11);
}

TEST_F(Keyboard, TheRefusalKeepsToItsRowNearTheRightEdge) {
    pc.locate(6, 75);
    keys.type("?\r3\r");
    EXPECT_EQ(enterNumber(pc), 3);
    // The 15 characters would run from column 75 to 89, so the text is moved left to columns 66 to
    // 80 and nothing wraps into row 8.
    EXPECT_EQ(test::rowText(pc.state(), 7).substr(65), "Redo from start");
    EXPECT_EQ(pc.cell(8, 1).ch, ' ');
}

TEST_F(Keyboard, EnterNumberTakesABlankLineAsZero) {
    pc.locate(4, 1);
    keys.type("   \r");
    // Blanks alone count as an answer of zero and are not refused.
    EXPECT_EQ(enterNumber(pc), 0);
    pc.locate(25, 1);  // no row below: the refusal is not shown, the entry still repeats
    keys.type("x\r7\r");
    EXPECT_EQ(enterNumber(pc), 7);
}

TEST_F(Keyboard, BeepsAreCountedAndSounded) {
    pc.beep();
    pc.beep();
    EXPECT_EQ(pc.beepCount(), 2);
    // The machine keeps its own count and also passes each beep on to the console, so both must
    // reach 2.
    EXPECT_EQ(keys.beeps, 2);
}

}  // namespace
}  // namespace orr
