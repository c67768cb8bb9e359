// Showing a help page from its table, and the key wait after it.
#include "shell/help_pages.h"

#include <cstddef>

#include "pages/header_box.h"
#include "shell/help_texts.h"

namespace orr {
namespace {
// Draws one entry of help::pages on a cleared screen and holds it until a key is pressed. Nothing
// underneath is kept here: the dispatcher draws a data page again, or saves a view's picture
// before the call and restores it after.
constexpr int titleColumn = 4, lineColumn = 10;
constexpr int promptRow = 23, promptColumn = 49;
constexpr std::string_view prompt = "Press any key to continue";

bool isDataPageHelp(HelpPage page) {
    return page == HelpPage::heliocentric || page == HelpPage::geocentric1 || page == HelpPage::geocentric2;
}
}  // namespace

void waitForKey(Machine& pc) {
    pc.setColour(colour::blinkingYellow, colour::blue);
    pc.printAt(promptRow, promptColumn, prompt);
    setNormalColours(pc);
    pc.waitKey();
}

void showHelpPage(Machine& pc, HelpPage page) {
    // The enum value is the index, so both orders must agree: jupiterMoons, value 4, takes the
    // fifth entry.
    const help::Page& p = help::pages[static_cast<std::size_t>(page)];
    pc.setColour(colour::white, colour::blue);
    pc.clearScreen();
    if (isDataPageHelp(page)) pc.showKeyLine(false);
    pc.setColour(colour::yellow, colour::blue);
    pc.printAt(p.titleRow, titleColumn, p.title);
    pc.setColour(colour::white, colour::blue);
    for (const help::Line& line : p.lines) pc.printAt(line.row, lineColumn, line.text);
    waitForKey(pc);
}

}  // namespace orr
