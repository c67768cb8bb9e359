// The switchboard: every screen of the program, one row of data for each key
// loop, and the dispatcher that runs screen after screen.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "shell/help_pages.h"
#include "shell/screen_save.h"
#include "views/view_context.h"

namespace orr {

struct Session;

enum class Screen {
    startUp,             // configuration file, command line, display mode, first run
    fileNotFound,        // "  FILE NOT FOUND", then the selection screen or a restart
    mainMenuLoop,        // prompt and key loop over whatever is on the screen
    mainMenuRedrawn,     // F1 on the main menu
    dateEntry,
    heliocentricPage,    // drawn, then its key loop
    heliocentricKeys,    // its key loop only (F9: nothing)
    heliocentricHelp,    // help, then the page drawn again
    geocentricPage1,
    geocentric1Keys,
    geocentric1Help,
    geocentricPage2,
    geocentric2Keys,
    geocentric2Help,
    solarViewEntered,
    solarViewRedrawn,    // F9 in the solar view
    solarViewKeys,       // its key loop, resumed without drawing
    solarViewHelp,       // help over the saved view
    jupiterViewEntered,
    jupiterViewRedrawn,
    jupiterViewKeys,
    jupiterViewHelp,
    skyWindowEntered,
    skyWindowKeys,
    skyWindowHelp,
    starMapEntered,
    starBackground,      // F8 in the sky window: stars over the bodies
    starMapKeys,
    starMapHelp,
    quit,
};

// The screens that run a key loop, each with its own row.
enum class KeyLoop {
    mainMenu,
    heliocentricPage,
    geocentricPage1,
    geocentricPage2,
    solarView,
    jupiterView,
    skyWindow,
    starMap,
};

using KeyTable = std::array<Screen, 10>;  // entry k-1 for function key k

// Brings a graphic view back after its help page (nothing for a text page).
using ViewRestore = void (*)(ViewContext&);

struct KeyLoopRow {
    Screen drawn;                  // the screen drawn afresh, then the key loop
    Screen resumed;                // the key loop run again without drawing
    std::optional<HelpPage> help;  // F1's page (the main menu has none: F1 redraws it)
    ViewRestore restore;           // a view's picture saved under its help and put back;
                                   // a text page is drawn afresh after its help
    KeyTable keys;
};

inline constexpr std::array<KeyLoopRow, 8> keyLoops = {{
    // Main menu, and the date screen after its calculation run.
    {Screen::mainMenuRedrawn, Screen::mainMenuLoop, std::nullopt, nullptr,
     {Screen::mainMenuRedrawn, Screen::dateEntry, Screen::heliocentricPage, Screen::geocentricPage1,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
      Screen::heliocentricPage, Screen::quit}},
    // Heliocentric data page.
    {Screen::heliocentricPage, Screen::heliocentricKeys, HelpPage::heliocentric, nullptr,
     {Screen::heliocentricHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::geocentricPage1,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
      Screen::heliocentricKeys, Screen::quit}},
    // Geocentric data page 1.
    {Screen::geocentricPage1, Screen::geocentric1Keys, HelpPage::geocentric1, nullptr,
     {Screen::geocentric1Help, Screen::dateEntry, Screen::heliocentricPage, Screen::geocentricPage2,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
      Screen::geocentric1Keys, Screen::quit}},
    // Geocentric data page 2.
    {Screen::geocentricPage2, Screen::geocentric2Keys, HelpPage::geocentric2, nullptr,
     {Screen::geocentric2Help, Screen::dateEntry, Screen::heliocentricPage, Screen::solarViewEntered,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
      Screen::geocentric2Keys, Screen::quit}},
    // Solar-system view.
    {Screen::solarViewEntered, Screen::solarViewKeys, HelpPage::solarSystem, restoreSolarScreen,
     {Screen::solarViewHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::skyWindowEntered,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
      Screen::solarViewRedrawn, Screen::quit}},
    // Jupiter view.
    {Screen::jupiterViewEntered, Screen::jupiterViewKeys, HelpPage::jupiterMoons, restoreSolarScreen,
     {Screen::jupiterViewHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::skyWindowEntered,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
      Screen::jupiterViewRedrawn, Screen::quit}},
    // Sky window.
    {Screen::skyWindowEntered, Screen::skyWindowKeys, HelpPage::skyWindow, restoreSkyScreen,
     {Screen::skyWindowHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::skyWindowEntered,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starBackground,
      Screen::skyWindowEntered, Screen::quit}},
    // Star map.
    {Screen::starMapEntered, Screen::starMapKeys, HelpPage::stars, restoreStarMapScreen,
     {Screen::starMapHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::heliocentricPage,
      Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
      Screen::starMapEntered, Screen::quit}},
}};

constexpr const KeyLoopRow& keyLoopRow(KeyLoop loop) { return keyLoops[static_cast<std::size_t>(loop)]; }

static_assert(keyLoopRow(KeyLoop::mainMenu).resumed == Screen::mainMenuLoop &&
                  keyLoopRow(KeyLoop::heliocentricPage).resumed == Screen::heliocentricKeys &&
                  keyLoopRow(KeyLoop::geocentricPage1).resumed == Screen::geocentric1Keys &&
                  keyLoopRow(KeyLoop::geocentricPage2).resumed == Screen::geocentric2Keys &&
                  keyLoopRow(KeyLoop::solarView).resumed == Screen::solarViewKeys &&
                  keyLoopRow(KeyLoop::jupiterView).resumed == Screen::jupiterViewKeys &&
                  keyLoopRow(KeyLoop::skyWindow).resumed == Screen::skyWindowKeys &&
                  keyLoopRow(KeyLoop::starMap).resumed == Screen::starMapKeys,
              "one row for each key loop, in the order of KeyLoop");

// Where function key `key` (1 to 10) leads from a key loop; any other number
// (a key loop never gives one) resumes the same key loop.
Screen nextScreen(KeyLoop loop, int key);

// Runs one screen and gives the one that follows.
Screen runScreen(Session& session, Screen screen);

// Runs screens from `first` on until the program ends (by ProgramQuit). A
// missing file met anywhere leads to the file-not-found screen.
[[noreturn]] void runDispatcher(Session& session, Screen first);

}  // namespace orr
