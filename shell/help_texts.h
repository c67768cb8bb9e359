// The texts of the seven help pages (code page 437): each page's title row
// and its lines, every line at column 10.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace orr::help {

// Holds the help screens as constant data that showHelpPage prints without wrapping or clipping of
// its own. A HelpPage value indexes the table of pages, and each page views one of the line
// arrays, so text and layout change here without touching the drawing code. Rows are absolute
// screen rows, and a row not listed stays blank because the screen is cleared first. The key
// prompt is printed last, on row 23 from column 49, and would overwrite text reaching that far.
struct Line {
    int row;
    std::string_view text;
};

// The span owns nothing: it views an array with static lifetime and takes its length from it, so
// adding a line needs no count changed. The title has its own row because fuller pages start
// higher, at row 1 instead of 3 or 4.
struct Page {
    int titleRow;
    std::string_view title;
    std::span<const Line> lines;
};

// A hex escape takes in every hex digit that follows it, so the blank after each symbol byte
// matters: with an "a" straight after \xEC the compiler would read \xECa, a value too large for a
// char.
inline constexpr Line heliocentricLines[] = {
    {5, "Elements of planetary orbits:"},
    {7, "L = mean longitude [deg]"},
    {9, "a = major semiaxis [A.U.]"},
    {11, "e = excentricity"},
    {13, "i = inclination (from ecliptic) [deg]"},
    {15, "\xEC = (omega) argument of perihelion [deg]"},
    {17, "\xEA = longitude of ascending node [deg]"},
};

// The leading blank before one-character symbols lines up the equals signs: both "LH =" and " d ="
// put theirs in column 13.
inline constexpr Line geocentric1Lines[] = {
    {7, "LH = heliocentric longitude [deg]"},
    {9, "LG = geocentric longitude [deg]"},
    {11, " d = distance from Earth [AU]"},
    {13, "EL = elongation [deg]"},
    {15, " \xE0 = right ascension [hours]"},
    {17, " \xEB = declination [deg]"},
};

// The symbol bytes are the same as in geocentric1Lines, but the units differ: this page explains
// hours with minutes and degrees with minutes, so the two tables cannot share those lines.
inline constexpr Line geocentric2Lines[] = {
    {7, "\xE0 = right ascension [hours : minutes]"},
    {9, "\xEB = declination [degrees, minutes]"},
    {11, "Rise, Transit, Set ... [hours, minutes]"},
    {13, "NS = not setting (more then 24 hours above horizon)"},
    {15, "NR = not rising (more then 24 hours below horizon)"},
};

// Skipped row numbers make the paragraphs: 7 followed by 9 leaves row 8 blank. The F9 sentence
// depends on the solar view's row in keyLoops, where that key leads to solarViewRedrawn.
inline constexpr Line solarSystemLines[] = {
    {6, "This screen shows orbits and positions of planets and when pressing H"},
    {7, "also orbit of Halley's comet (switch it of with H)."},
    {9, "By pressing O/I (zoom out/in) you can view larger or smaller part"},
    {10, "of Solar system."},
    {12, "By selecting T (interval in days,hours) and then F, R or C (forward,"},
    {13, "reverse or continuous forward) you can trace movement of planets."},
    {14, "Continuous mode can be stopped by pressing any key."},
    {16, "Pressing function key F9 will redraw screen for latest date."},
    {18, "Sequence of planets from Sun: Mercury, Venus, Earth, Mars, Jupiter,"},
    {19, "Saturn, Uranus, Neptune, Pluto. Orbit of the Halley's comet is a"},
    {20, "distinct ellipse (dotted trace). The horizontal line from centre "},
    {21, "(from the Sun) points to the vernal equinox."},
};

// The keys named here must agree with the Jupiter row of keyLoops: F6 opens the sky window and F9
// redraws the view.
inline constexpr Line jupiterMoonsLines[] = {
    {6, "In the window are orbits and positions of four largest moons of "},
    {7, "Jupiter. The Earth is in direction downwards."},
    {9, "The view of moons from the Earth is shown on the bottom line of the"},
    {10, "window. Moons are also shown in the Geocentric view of Jupiter (F6)."},
    {12, "Press T, enter an interval (in days, hours) and then press F, R or C"},
    {13, "(forward, reverse or continuous ) to trace movement of moons."},
    {14, "To stop continuous mode press any key."},
    {16, "To redraw screen for latest date press F9."},
};

// The fullest page: its text runs from row 3 to row 22, directly above the prompt. A further line
// fits only in one of the blank rows 9, 13 and 17. Words are divided by hand, as "squa-" and "re"
// on rows 20 and 21 show, so rewording one line can mean moving text in the next.
inline constexpr Line skyWindowLines[] = {
    {3, "This display always starts with the Sun (P = 0). To view another "},
    {4, "body press P and enter planet No. (counting from the Sun). The"},
    {5, "Halley's comet is selected by No. 10."},
    {6, "To view the Moon just press M.  The phase indicates illuminated "},
    {7, "fraction of Moon disc. The crescent is shown as seen from North Pole"},
    {8, "(for northern latitudes) or from South Pole (for southern latitudes)."},
    {10, "Press T, enter No. of days,then hours) and then press F, R or C "},
    {11, "(forward, reverse or continuous) to trace movement of a selected"},
    {12, "body (within the fixed window). Stop continuous mode by any key."},
    {14, "Press F9 (REDRAW) to update position of all bodies.Zooming in or"},
    {15, "out changes the scale of window. Cursor controls (Up, Down, Left,"},
    {16, "Right) move the window in the same direction."},
    {18, "Press the F8 to display stars (and exit from planet display)."},
    {19, "The right ascension (hours) is at the top, the declination (degrees)"},
    {20, "on the side of the window. Local horizontal coordinates are in squa-"},
    {21, "re brackets: Azimuth at the top (measured westward from the South),"},
    {22, "the height (degrees) above the horizon on the side of window."},
};

// The two meanings of F8 follow keyLoops: from the sky window it leads to starBackground, which
// draws over the bodies, and from every other key loop to starMapEntered.
inline constexpr Line starsLines[] = {
    {3, "Pressing F8 in Geocentric view will show star background of displayed"},
    {4, "planet without deleting the immage of planet."},
    {6, "Pressing F8 at any other time will show stars for midnight (0 hour),"},
    {7, "corresponding local sidereal time is shown in the top line."},
    {9, "Local sidereal time for any other hour can be found by pressing S and"},
    {10, "entering required time (hour). Star field for nearest hour of local"},
    {11, "sidereal time will be displayed immediately."},
    {13, "Pressing N gives an option to select field for any right ascension,"},
    {14, "declination and also the width of the new star field."},
    {16, "For small movement of star field use cursor keys ( Up, Down, Left,"},
    {17, "Right ) or change the width of field using Zoom in/out (I/O) keys."},
    {19, "To interrupt plotting of stars press X."},
};

// In the order of HelpPage.
inline constexpr std::array<Page, 7> pages = {{
    {3, "HELP: Heliocentric data", heliocentricLines},
    {4, "HELP: Geocentric data 1", geocentric1Lines},
    {4, "HELP: Geocentric data 2", geocentric2Lines},
    {4, "HELP: Solar system", solarSystemLines},
    {4, "HELP: Moons of Jupiter", jupiterMoonsLines},
    {1, "HELP: Geocentric view of Solar system", skyWindowLines},
    {1, "HELP: Stars", starsLines},
}};

}  // namespace orr::help
