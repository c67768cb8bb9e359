// The dispatcher: one loop from screen to screen through the key loops' rows,
// so that however long a session runs the stack never grows.
#include "shell/dispatch.h"

#include "pages/geocentric_page1.h"
#include "pages/geocentric_page2.h"
#include "pages/heliocentric_page.h"
#include "pages/header_box.h"
#include "shell/calculation_run.h"
#include "shell/date_entry.h"
#include "shell/error_handling.h"
#include "shell/main_menu.h"
#include "shell/quit_program.h"
#include "shell/session.h"
#include "shell/shown_clock.h"
#include "shell/start_up.h"
#include "views/orbit_views.h"
#include "views/sky_views.h"

namespace orr {
namespace {

Screen redrawMainMenu(Session& s) {
    setNormalColours(s.pc);
    s.pc.clearScreen();
    s.pc.showKeyLine(true);
    drawShownHeader(s.pc, s);
    drawMainMenu(s.pc, s.observer);
    s.pc.beep();
    return keyLoopRow(KeyLoop::mainMenu).resumed;
}

// The data pages show the whole table: a stale one is computed afresh first.
template <auto draw>
Screen dataPage(Session& s, KeyLoop loop) {
    refreshStaleBodies(s);
    if (onUserClock(s)) {
        BodyTable shown = shownBodies(s);  // the page draws the clock's hours from its own copy
        draw(s.pc, shown, shownObserver(s));
        drawClockRow(s.pc, s);
    } else {
        draw(s.pc, s.engine.bodies, s.observer);
    }
    return keyLoopRow(loop).resumed;
}

// A view drawn over what the table holds (the Jupiter view needs the time
// base only; F9 and the stars behind the sky window draw what was drawn).
using ViewDraw = void (*)(ViewContext&);
Screen drawView(Session& s, ViewDraw draw, KeyLoop loop) {
    ViewContext ctx = s.viewContext();
    draw(ctx);
    return keyLoopRow(loop).resumed;
}

// A view entered afresh shows the bodies of the moment: after the orbit
// views' steps the table is computed afresh first.
Screen openView(Session& s, ViewDraw enter, KeyLoop loop) {
    refreshStaleBodies(s);
    return drawView(s, enter, loop);
}

// F1 in a key loop: its help page. A graphic view's picture is saved under
// the page and put back with its frame; the view's key loop goes on without
// drawing.
Screen showLoopHelp(Session& s, KeyLoop loop) {
    const KeyLoopRow& row = keyLoopRow(loop);
    if (!row.help) return row.drawn;
    if (!row.restore) {
        showHelpPage(s.pc, *row.help);
        return row.drawn;
    }
    saveGraphicsScreen(s.pc);
    showHelpPage(s.pc, *row.help);
    ViewContext ctx = s.viewContext();
    row.restore(ctx);
    return row.resumed;
}

// Each key loop's short name, in the order of KeyLoop.
constexpr std::array<std::string_view, keyLoops.size()> keyLoopNames = {
    "menu", "helio", "geo1", "geo2", "solar", "jupiter", "sky", "stars"};

void tellKeyLoop(const Session& s, KeyLoop loop) {
    if (!s.options.onKeyLoop) return;
    s.options.onKeyLoop(KeyLoopPlace{keyLoopNames[static_cast<std::size_t>(loop)], s.display.modeNumber,
                                     s.observer, s.view.sky.selectedBody});
}

// The key loop's keys until a function key ends it.
int readKeyLoop(Session& s, KeyLoop loop) {
    tellKeyLoop(s, loop);
    ViewContext ctx = s.viewContext();
    switch (loop) {
    case KeyLoop::mainMenu: return mainMenuKeyLoop(s.pc);
    case KeyLoop::heliocentricPage:
    case KeyLoop::geocentricPage1:
    case KeyLoop::geocentricPage2: return plainKeyLoop(s.pc);
    case KeyLoop::solarView:
    case KeyLoop::jupiterView: return orbitViewKeyLoop(ctx);
    case KeyLoop::skyWindow: return skyWindowKeyLoop(ctx);
    case KeyLoop::starMap: return starMapKeyLoop(ctx);
    }
    return 0;  // not reached: every key loop is named above
}

Screen resumeLoop(Session& s, KeyLoop loop) { return nextScreen(loop, readKeyLoop(s, loop)); }

}  // namespace

Screen nextScreen(KeyLoop loop, int key) {
    const KeyLoopRow& row = keyLoopRow(loop);
    if (key < 1 || key > 10) return row.resumed;
    return row.keys[static_cast<std::size_t>(key - 1)];
}

Screen runScreen(Session& s, Screen screen) {
    switch (screen) {
    case Screen::startUp: return startUp(s);
    case Screen::fileNotFound: return recoverFromMissingFile(s);
    case Screen::mainMenuLoop: return resumeLoop(s, KeyLoop::mainMenu);
    case Screen::mainMenuRedrawn: return redrawMainMenu(s);
    case Screen::dateEntry: return enterDateAndPlace(s);
    case Screen::heliocentricPage: return dataPage<drawHeliocentricPage>(s, KeyLoop::heliocentricPage);
    case Screen::heliocentricKeys: return resumeLoop(s, KeyLoop::heliocentricPage);
    case Screen::heliocentricHelp: return showLoopHelp(s, KeyLoop::heliocentricPage);
    case Screen::geocentricPage1: return dataPage<drawGeocentricPage1>(s, KeyLoop::geocentricPage1);
    case Screen::geocentric1Keys: return resumeLoop(s, KeyLoop::geocentricPage1);
    case Screen::geocentric1Help: return showLoopHelp(s, KeyLoop::geocentricPage1);
    case Screen::geocentricPage2: return dataPage<drawGeocentricPage2>(s, KeyLoop::geocentricPage2);
    case Screen::geocentric2Keys: return resumeLoop(s, KeyLoop::geocentricPage2);
    case Screen::geocentric2Help: return showLoopHelp(s, KeyLoop::geocentricPage2);
    case Screen::solarViewEntered: return openView(s, enterSolarView, KeyLoop::solarView);
    case Screen::solarViewRedrawn: return drawView(s, redrawOrbitView, KeyLoop::solarView);
    case Screen::solarViewKeys: return resumeLoop(s, KeyLoop::solarView);
    case Screen::solarViewHelp: return showLoopHelp(s, KeyLoop::solarView);
    case Screen::jupiterViewEntered: return drawView(s, enterJupiterView, KeyLoop::jupiterView);
    case Screen::jupiterViewRedrawn: return drawView(s, redrawOrbitView, KeyLoop::jupiterView);
    case Screen::jupiterViewKeys: return resumeLoop(s, KeyLoop::jupiterView);
    case Screen::jupiterViewHelp: return showLoopHelp(s, KeyLoop::jupiterView);
    case Screen::skyWindowEntered: return openView(s, enterSkyWindow, KeyLoop::skyWindow);
    case Screen::skyWindowKeys: return resumeLoop(s, KeyLoop::skyWindow);
    case Screen::skyWindowHelp: return showLoopHelp(s, KeyLoop::skyWindow);
    case Screen::starMapEntered: return openView(s, enterStarMap, KeyLoop::starMap);
    case Screen::starBackground: return drawView(s, starBackground, KeyLoop::starMap);
    case Screen::starMapKeys: return resumeLoop(s, KeyLoop::starMap);
    case Screen::starMapHelp: return showLoopHelp(s, KeyLoop::starMap);
    case Screen::quit: quitProgram(s.pc);
    }
    return Screen::quit;  // not reached: every screen is named above
}

void runDispatcher(Session& session, Screen first) {
    Screen screen = first;
    for (;;) {
        try {
            screen = runScreen(session, screen);
        } catch (const MissingFile&) {
            screen = Screen::fileNotFound;
        }
    }
}

}  // namespace orr
