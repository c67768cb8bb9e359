// The switchboard: every screen of the program, the ten-entry key table of
// each key loop, and the dispatcher that runs screen after screen.
#pragma once

#include <array>
#include <cstddef>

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
    jupiterViewEntered,
    orbitViewRedrawn,    // F9 in the solar or Jupiter view
    orbitViewKeys,       // the shared key loop, resumed without drawing
    orbitViewHelp,       // help over the saved view
    skyWindowEntered,
    skyWindowKeys,
    skyWindowHelp,
    starMapEntered,
    starBackground,      // F8 in the sky window: stars over the bodies
    starMapKeys,
    starMapHelp,
    quit,
};

// The screens that run a key loop, each with its own table.
enum class KeyLoop { mainMenu, heliocentricPage, geocentricPage1, geocentricPage2, orbitView, skyWindow, starMap };

using KeyTable = std::array<Screen, 10>;  // entry k-1 for function key k

inline constexpr std::array<KeyTable, 7> keyTables = {{
    // Main menu, and the date screen after its calculation run.
    {Screen::mainMenuRedrawn, Screen::dateEntry, Screen::heliocentricPage, Screen::geocentricPage1,
     Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
     Screen::heliocentricPage, Screen::quit},
    // Heliocentric data page.
    {Screen::heliocentricHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::geocentricPage1,
     Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
     Screen::heliocentricKeys, Screen::quit},
    // Geocentric data page 1.
    {Screen::geocentric1Help, Screen::dateEntry, Screen::heliocentricPage, Screen::geocentricPage2,
     Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
     Screen::geocentric1Keys, Screen::quit},
    // Geocentric data page 2.
    {Screen::geocentric2Help, Screen::dateEntry, Screen::heliocentricPage, Screen::solarViewEntered,
     Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
     Screen::geocentric2Keys, Screen::quit},
    // Solar view and Jupiter view.
    {Screen::orbitViewHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::skyWindowEntered,
     Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
     Screen::orbitViewRedrawn, Screen::quit},
    // Sky window.
    {Screen::skyWindowHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::skyWindowEntered,
     Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starBackground,
     Screen::skyWindowEntered, Screen::quit},
    // Star map.
    {Screen::starMapHelp, Screen::dateEntry, Screen::heliocentricPage, Screen::heliocentricPage,
     Screen::solarViewEntered, Screen::skyWindowEntered, Screen::jupiterViewEntered, Screen::starMapEntered,
     Screen::starMapEntered, Screen::quit},
}};

constexpr const KeyTable& keyTable(KeyLoop loop) { return keyTables[static_cast<std::size_t>(loop)]; }

// Where function key `key` (1 to 10) leads from a key loop; any other number
// (a key loop never gives one) resumes the same key loop.
Screen nextScreen(KeyLoop loop, int key);

// Runs one screen and gives the one that follows.
Screen runScreen(Session& session, Screen screen);

// Runs screens from `first` on until the program ends (by ProgramQuit). A
// missing file met anywhere leads to the file-not-found screen.
[[noreturn]] void runDispatcher(Session& session, Screen first);

}  // namespace orr
