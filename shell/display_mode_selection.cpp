// The display-mode selection screen and its two small key loops.
#include "shell/display_mode_selection.h"

#include <array>
#include <string>

#include "pages/header_box.h"
#include "shell/config_file.h"

namespace orr {
namespace {
// Lists the display modes and keeps asking until Return settles on one. Each pass of the loop has
// two waits: the first takes a digit, or Return for the mode already current, and the second
// confirms the digit just written to the configuration file or, on Esc, goes back to the first.
// The status, hint and action rows are shared by both steps, so each step overprints the other's
// text.
constexpr std::string_view title = " S E L E C T   Y O U R   D I S P L A Y   S C R E E N   M O D E  ";
constexpr int titleRow = 3, titleColumn = 8;
constexpr int dateBlankRow = 5, dateBlankColumn = 28, dateBlankWidth = 24;
constexpr int textColumn = 25;
constexpr int firstLabelRow = 9, labelRowStep = 2;
constexpr int problemRow = 7;
constexpr int statusRow = 20, hintRow = 22, actionRow = 23;
constexpr int hintBlankWidth = 35;
constexpr char returnKey = '\r', escapeKey = 27;

// The choices, one a display mode "1" to "5" in turn.
constexpr std::array<std::string_view, 5> modeLabels = {
    "1. CGA ( 640 x 200 )",
    "2. HERCULES ( 720 x 348 )",
    "3. EGA ( 640 x 200 COLOUR )",
    "4. EGA ( 640 x 350 COLOUR )",
    "5. EGA ( 640 x 350 MONO )",
};

// Trailing blanks wipe what showInstalled left: the action text is padded to 31 characters, the
// length of "Press RETURN to continue or ESC".
void showPrompt(Machine& pc, std::string_view current) {
    pc.printAt(statusRow, textColumn, "Selected screen mode is No. " + std::string(current));
    pc.printAt(hintRow, textColumn, "To change mode select new number,");
    pc.printAt(actionRow, textColumn, "to accept press RETURN key.    ");
}

// Blanking 35 columns of the hint row covers the 33 characters of the prompt's hint.
void showInstalled(Machine& pc, char digit, FileFault fault) {
    if (fault == FileFault::none)
        pc.printAt(statusRow, textColumn, std::string("Screen mode No. ") + digit + " installed.     ");
    else
        pc.printAt(statusRow, textColumn,
                   std::string("Screen mode No. ") + digit + " not saved: " + std::string(faultText(fault)) + ".");
    pc.printAt(hintRow, textColumn, std::string(hintBlankWidth, ' '));
    pc.printAt(actionRow, textColumn, "Press RETURN to continue or ESC ");
}

// The next key that is a single character (function and cursor keys arrive
// as two and are ignored like any other key).
char nextCharacter(Machine& pc) {
    for (;;) {
        const KeyText key = pc.waitKey();
        if (key.size() == 1) return key[0];
    }
}

// The range must match modeLabels: a sixth label would be listed but its key ignored.
bool isModeDigit(char c) { return c >= '1' && c <= '5'; }

}  // namespace

std::string selectDisplayMode(Machine& pc, std::string_view currentMode, std::string_view problem,
                              bool raiseWriteFault) {
    std::string current(currentMode);
    drawTitle(pc, titleRow, titleColumn, title);
    // The blanks cover columns 28 to 51 in blue; normal colours must return before the labels are
    // printed.
    pc.setColour(colour::white, colour::blue);
    pc.printAt(dateBlankRow, dateBlankColumn, std::string(dateBlankWidth, ' '));
    setNormalColours(pc);
    pc.setBorder(colour::black);
    if (!problem.empty()) pc.printAt(problemRow, textColumn, problem);
    int row = firstLabelRow;
    for (std::string_view label : modeLabels) {
        pc.printAt(row, textColumn, label);
        row += labelRowStep;
    }
    for (;;) {
        showPrompt(pc, current);
        char key = nextCharacter(pc);
        while (!isModeDigit(key) && !(key == returnKey && !current.empty())) key = nextCharacter(pc);
        // Return gets here only when a mode is current, so an empty start cannot be accepted
        // without choosing a digit.
        if (key == returnKey) return current;
        // The digit is saved before it is confirmed, and Esc does not undo the write.
        showInstalled(pc, key, writeConfigDigit(pc.files(), key, raiseWriteFault));
        char answer = nextCharacter(pc);
        while (answer != returnKey && answer != escapeKey) answer = nextCharacter(pc);
        if (answer == returnKey) return std::string(1, key);
        // After Esc the new digit is the current one: starting from "1", pressing 4 and then Esc
        // prompts with No. 4, and Return then gives "4".
        current = std::string(1, key);
    }
}

}  // namespace orr
