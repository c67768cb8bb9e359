// Inputs the fuzz targets found faults with, kept as literals so the faults
// stay mended: a key-script refusal stays one line, and numeric entry near the
// right edge or on the last row keeps the screen and the cursor in place.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/key_script.h"
#include "platform/numeric_entry.h"
#include "support/screen_text.h"
#include "support/test_machine.h"

namespace orr {
namespace {

TEST(FuzzRegressions, KeyScriptRefusalIsOneLine) {
    // Unknown tokens whose text spans a line end: the refusal names them on one line.
    for (const std::string_view script : {std::string_view("\x0e{\nA\0:\0\0\x1f" "A}", 11), std::string_view("{F1\n}"),
                                          std::string_view("{\r\nSHOT}x")}) {
        const KeyScript parsed = parseKeyScript(script);
        EXPECT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

// A screen full of letters, then one numeric entry at (row, column).
struct EntryCase {
    const char* what;
    int row, column;
    std::string keys;
    double value;
};

TEST(FuzzRegressions, NumericEntryStaysOnItsRowsAndTheScreen) {
    const EntryCase cases[] = {
        {"refusal at the last column", 20, 79, "^\r\r", 0},
        {"refusal at column 77 (the star map's hour)", 9, 77, "x\r5\r", 5},
        {"entry on the last row", 25, 10, "7\r", 7},
        {"refusal on the last row", 25, 70, "?\r8\r", 8},
    };
    for (const EntryCase& c : cases) {
        test::TestMachine m;
        m.pc->selectTextMode();
        for (int r = 1; r <= Machine::rows; ++r) m.pc->printAt(r, 1, std::string(Machine::columns, static_cast<char>('A' + r)));
        std::string before[Machine::rows + 1];
        for (int r = 1; r <= Machine::rows; ++r) before[r] = test::rowText(m.pc->state(), r);
        m.console.type(c.keys);
        m.pc->locate(c.row, c.column);

        EXPECT_EQ(enterNumber(*m.pc), c.value) << c.what;
        for (int r = 1; r <= Machine::rows; ++r) {
            if (r != c.row && r != c.row + 1) {
                EXPECT_EQ(test::rowText(m.pc->state(), r), before[r]) << c.what << ": row " << r;
            }
        }
        if (c.keys.find('\r') != c.keys.rfind('\r') && c.row < Machine::rows) {
            EXPECT_NE(test::rowText(m.pc->state(), c.row + 1).find("Redo from start"), std::string::npos) << c.what;
        }
        EXPECT_GE(m.pc->cursorRow(), 1) << c.what;
        EXPECT_LE(m.pc->cursorRow(), Machine::rows) << c.what;
    }
}

}  // namespace
}  // namespace orr
