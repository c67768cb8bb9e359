// The dispatcher: one loop from screen to screen through the key tables, so
// that however long a session runs the stack never grows.
#include "shell/dispatch.h"

#include "pages/geocentric_page1.h"
#include "pages/geocentric_page2.h"
#include "pages/heliocentric_page.h"
#include "pages/header_box.h"
#include "shell/calculation_run.h"
#include "shell/date_entry.h"
#include "shell/error_handling.h"
#include "shell/help_pages.h"
#include "shell/main_menu.h"
#include "shell/quit_program.h"
#include "shell/screen_save.h"
#include "shell/session.h"
#include "shell/start_up.h"
#include "views/orbit_views.h"
#include "views/sky_views.h"

namespace orr {
namespace {

// The screen that runs a key loop again without drawing.
constexpr std::array<Screen, 7> resumedLoops = {Screen::mainMenuLoop,   Screen::heliocentricKeys,
                                                Screen::geocentric1Keys, Screen::geocentric2Keys,
                                                Screen::orbitViewKeys,   Screen::skyWindowKeys,
                                                Screen::starMapKeys};

Screen redrawMainMenu(Session& s) {
    setNormalColours(s.pc);
    s.pc.clearScreen();
    s.pc.showKeyLine(true);
    drawHeader(s.pc, s.observer);
    drawMainMenu(s.pc, s.observer);
    s.pc.beep();
    return Screen::mainMenuLoop;
}

// The data pages show the whole table: a stale one is computed afresh first.
void prepareDataPage(Session& s) {
    s.view.jupiterMode = false;
    refreshStaleBodies(s);
}

Screen dataPage(Session& s, Screen page) {
    prepareDataPage(s);
    switch (page) {
    case Screen::heliocentricPage:
        drawHeliocentricPage(s.pc, s.engine.bodies, s.observer);
        return Screen::heliocentricKeys;
    case Screen::geocentricPage1:
        drawGeocentricPage1(s.pc, s.engine.bodies, s.observer);
        return Screen::geocentric1Keys;
    default:
        drawGeocentricPage2(s.pc, s.engine.bodies, s.observer);
        return Screen::geocentric2Keys;
    }
}

Screen dataPageHelp(Session& s, HelpPage help, Screen page) {
    showHelpPage(s.pc, help);
    return page;
}

// F1 in a graphic view: the screen saved, the help shown, the view's frame
// and picture restored; the view's key loop goes on without drawing.
Screen helpOverView(Session& s, ViewContext& ctx, HelpPage help, void (*restore)(ViewContext&), Screen keys) {
    saveGraphicsScreen(s.pc);
    showHelpPage(s.pc, help);
    restore(ctx);
    return keys;
}

Screen viewScreen(Session& s, Screen screen) {
    ViewContext ctx = s.viewContext();
    switch (screen) {
    case Screen::solarViewEntered:
        s.view.jupiterMode = false;
        refreshStaleBodies(s);  // after Jupiter's steps the planets are those of an earlier moment
        enterSolarView(ctx);
        return Screen::orbitViewKeys;
    case Screen::jupiterViewEntered:
        enterJupiterView(ctx);
        return Screen::orbitViewKeys;
    case Screen::orbitViewRedrawn:
        redrawOrbitView(ctx);
        return Screen::orbitViewKeys;
    case Screen::orbitViewKeys:
        return nextScreen(KeyLoop::orbitView, orbitViewKeyLoop(ctx));
    case Screen::orbitViewHelp:
        return helpOverView(s, ctx, s.view.jupiterMode ? HelpPage::jupiterMoons : HelpPage::solarSystem,
                            restoreSolarScreen, Screen::orbitViewKeys);
    case Screen::skyWindowEntered:
        s.view.jupiterMode = false;
        refreshStaleBodies(s);
        enterSkyWindow(ctx);
        return Screen::skyWindowKeys;
    case Screen::skyWindowKeys:
        return nextScreen(KeyLoop::skyWindow, skyWindowKeyLoop(ctx));
    case Screen::skyWindowHelp:
        return helpOverView(s, ctx, HelpPage::skyWindow, restoreSkyScreen, Screen::skyWindowKeys);
    case Screen::starMapEntered:
        s.view.jupiterMode = false;
        refreshStaleBodies(s);
        enterStarMap(ctx);
        return Screen::starMapKeys;
    case Screen::starBackground:
        starBackground(ctx);
        return Screen::starMapKeys;
    case Screen::starMapKeys:
        return nextScreen(KeyLoop::starMap, starMapKeyLoop(ctx));
    default:  // Screen::starMapHelp
        return helpOverView(s, ctx, HelpPage::stars, restoreSkyScreen, Screen::starMapKeys);
    }
}

}  // namespace

Screen nextScreen(KeyLoop loop, int key) {
    if (key < 1 || key > 10) return resumedLoops[static_cast<std::size_t>(loop)];
    return keyTable(loop)[static_cast<std::size_t>(key - 1)];
}

Screen runScreen(Session& s, Screen screen) {
    switch (screen) {
    case Screen::startUp: return startUp(s);
    case Screen::fileNotFound: return recoverFromMissingFile(s);
    case Screen::mainMenuLoop: return mainMenuLoop(s);
    case Screen::mainMenuRedrawn: return redrawMainMenu(s);
    case Screen::dateEntry: return enterDateAndPlace(s);
    case Screen::heliocentricPage:
    case Screen::geocentricPage1:
    case Screen::geocentricPage2: return dataPage(s, screen);
    case Screen::heliocentricKeys: return nextScreen(KeyLoop::heliocentricPage, plainKeyLoop(s.pc));
    case Screen::geocentric1Keys: return nextScreen(KeyLoop::geocentricPage1, plainKeyLoop(s.pc));
    case Screen::geocentric2Keys: return nextScreen(KeyLoop::geocentricPage2, plainKeyLoop(s.pc));
    case Screen::heliocentricHelp: return dataPageHelp(s, HelpPage::heliocentric, Screen::heliocentricPage);
    case Screen::geocentric1Help: return dataPageHelp(s, HelpPage::geocentric1, Screen::geocentricPage1);
    case Screen::geocentric2Help: return dataPageHelp(s, HelpPage::geocentric2, Screen::geocentricPage2);
    case Screen::quit: quitProgram(s.pc);
    default: return viewScreen(s, screen);
    }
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
