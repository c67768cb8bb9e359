// The date and location screen: six fields in a fixed order, each checked
// against its range and asked again until the value is accepted.
#include "shell/date_entry.h"

#include <string>

#include "pages/header_box.h"
#include "screenkit/number_template.h"
#include "base/number_text.h"
#include "shell/calculation_run.h"
#include "shell/session.h"
#include "shell/shown_clock.h"

namespace orr {
namespace {

constexpr std::string_view title = " S E L E C T   N E W   D A T E   A N D   L O C A T I O N ";
constexpr int titleRow = 3, titleColumn = 12;
constexpr int hintRow = 22, hintColumn = 10;
constexpr std::string_view hint = "Enter a new value or press Return to keep the old value";
constexpr int labelColumn = 10;
constexpr int entryColumn = 25;      // the date fields
constexpr int placeEntryColumn = 36; // latitude and longitude
constexpr int hemisphereColumn = 45;

// A date field: where it stands and the values it accepts.
struct DateField {
    double ObserverSettings::*value;
    int row;
    std::string_view label;
    ValueRange range;
};

constexpr DateField dateFields[] = {
    {&ObserverSettings::year, 10, "Year (YYYY):   ", observer_rules::year},
    {&ObserverSettings::month, 12, "Month (1-12):  ", observer_rules::month},
    {&ObserverSettings::day, 14, "Day (1-31):    ", observer_rules::day},
    {&ObserverSettings::hour, 16, "Hour (0-24):   ", observer_rules::hour},
};

constexpr int latitudeRow = 18, longitudeRow = 20;
constexpr std::string_view latitudeLabel = "Latitude (default = 50\xF8): ";
constexpr std::string_view longitudeLabel = "Longitude (default = 0\xF8): ";
constexpr std::string_view hemisphereQuestion = "West or East? (W/E): ";

// The label in white on blue, then the value in effect in white on black.
void showField(Machine& pc, int row, std::string_view label, double value) {
    pc.setColour(colour::white, colour::blue);
    pc.printAt(row, labelColumn, label);
    setNormalColours(pc);
    pc.print(freeNumber(value));
}

// One blank at the entry column, then the typed line after it.
std::string readEntry(Machine& pc, int row, int column) {
    pc.printAt(row, column, " ");
    return pc.readLine();
}

void enterDateField(Machine& pc, ObserverSettings& o, const DateField& f) {
    for (;;) {
        showField(pc, f.row, f.label, o.*f.value);
        const std::string text = readEntry(pc, f.row, entryColumn);
        if (!text.empty()) o.*f.value = numberAtStart(text);
        pc.printAt(f.row, entryColumn, freeNumber(o.*f.value));
        if (f.range.contains(o.*f.value)) return;
        pc.printAt(f.row, entryColumn, "   ");
    }
}

void enterLatitude(Machine& pc, ObserverSettings& o) {
    do {
        showField(pc, latitudeRow, latitudeLabel, o.latitude);
        const std::string text = readEntry(pc, latitudeRow, placeEntryColumn);
        if (text.empty()) {
            o.latitude = observer_rules::defaultLatitude;
            pc.printAt(latitudeRow, placeEntryColumn, freeNumber(o.latitude) + "\xF8");
        } else {
            o.latitude = numberAtStart(text);
        }
    } while (!observer_rules::latitude.contains(o.latitude));
}

// An answer whose first non-blank letter is W ("W", "w", " West") means west;
// anything else, the empty answer included, means east.
bool meansWest(std::string_view answer) {
    const std::size_t first = answer.find_first_not_of(" \t");
    return first != std::string_view::npos && (answer[first] == 'W' || answer[first] == 'w');
}

void enterLongitude(Machine& pc, ObserverSettings& o) {
    for (;;) {
        showField(pc, longitudeRow, longitudeLabel, o.longitude);
        const std::string text = readEntry(pc, longitudeRow, placeEntryColumn);
        if (text.empty()) {
            // The hemisphere is not asked and keeps its value.
            o.longitude = observer_rules::defaultLongitude;
            pc.printAt(longitudeRow, placeEntryColumn, freeNumber(o.longitude) + "\xF8");
            return;
        }
        o.longitude = numberAtStart(text);
        if (observer_rules::longitude.contains(o.longitude)) break;
    }
    pc.printAt(longitudeRow, placeEntryColumn, freeNumber(o.longitude) + "\xF8");
    pc.printAt(longitudeRow, hemisphereColumn, hemisphereQuestion);
    o.hemisphereSign = meansWest(pc.readLine()) ? observer_rules::west : observer_rules::east;
}

void setUpScreen(Session& session) {
    Machine& pc = session.pc;
    pc.showKeyLine(false);
    setNormalColours(pc);
    pc.clearScreen();
    pc.selectTextMode();
    pc.beep();
    drawShownHeader(pc, session);
    drawTitle(pc, titleRow, titleColumn, title);
    drawPlaceLine(pc, session.observer);
    pc.printAt(hintRow, hintColumn, hint);
}

// On the user's clock the date and hour typed are that clock's: they are
// entered on a copy showing the clock and turned into the observer's local
// mean time at the end; an hour the clock skips is asked again.
void enterOnClock(Session& session) {
    Machine& pc = session.pc;
    ObserverSettings shown = shownObserver(session);
    for (const DateField& f : dateFields) enterDateField(pc, shown, f);
    drawHeaderDateRow(pc, shown);
    enterLatitude(pc, shown);
    enterLongitude(pc, shown);
    while (const std::optional<std::string> gap = setObserverFromShown(session, shown)) {
        pc.beep();
        pc.printAt(hintRow, 1, std::string(80, ' '));
        pc.printAt(hintRow, 1, gap->substr(0, 80));
        enterDateField(pc, shown, dateFields[std::size(dateFields) - 1]);
        drawHeaderDateRow(pc, shown);
    }
    drawClockRow(pc, session);  // the new moment's offset, beside the date row it belongs to
}

}  // namespace

Screen enterDateAndPlace(Session& session) {
    Machine& pc = session.pc;
    ObserverSettings& o = session.observer;
    setUpScreen(session);
    if (onUserClock(session)) {
        enterOnClock(session);
        finishEntry(session);
        return Screen::mainMenuLoop;
    }
    for (const DateField& f : dateFields) enterDateField(pc, o, f);
    drawHeaderDateRow(pc, o);  // the header box shows the new date at once
    enterLatitude(pc, o);
    enterLongitude(pc, o);
    finishEntry(session);
    return Screen::mainMenuLoop;
}

}  // namespace orr
