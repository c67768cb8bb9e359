// Start-up from the display-mode step on, and the restart after a missing file.
#include "shell/reset_session.h"

#include "engine/calendar.h"
#include "pages/header_box.h"
#include "base/number_text.h"
#include "shell/calculation_run.h"
#include "shell/main_menu.h"
#include "shell/session.h"
#include "shell/shown_clock.h"

namespace orr {
namespace {
// The characters [first, first + count) of the text, or fewer near its end.
std::string_view part(std::string_view text, std::size_t first, std::size_t count) {
    // The bounds test comes first because substr throws when its start lies past the end, so a
    // date text that is too short yields an empty piece instead.
    return first < text.size() ? text.substr(first, count) : std::string_view{};
}
}  // namespace

void applyDisplayMode(DisplayMode& display) { applyDisplayModeGeometry(display); }

// Fills only year, month and day, and leaves the hour as it was. The year comes from the last four
// characters and the others from fixed positions, so "03-09-2024" is read as "2024", "03" and
// "09".
void setDefaultDate(ObserverSettings& observer, std::string_view systemDate) {
    const std::size_t yearDigits = 4;
    observer.year = numberAtStart(systemDate.size() >= yearDigits ? systemDate.substr(systemDate.size() - yearDigits)
                                                                  : systemDate);
    observer.month = numberAtStart(part(systemDate, 0, 2));
    observer.day = numberAtStart(part(systemDate, 3, 2));
}

Screen resetSession(Session& session) {
    Machine& pc = session.pc;
    setNormalColours(pc);
    pc.clearScreen();
    pc.selectTextMode();
    applyDisplayMode(session.display);
    pc.useMonitorOf(session.display.graphicsModeCode);
    pc.clearScreen();
    session.view.starMap.catalogueLoaded = false;
    session.observer.latitude = observer_rules::defaultLatitude;
    session.observer.longitude = observer_rules::defaultLongitude;
    // The defaults go in first so that the start options below can replace them. Without
    // startPlace the default latitude and longitude stay, even when a start date and hour are
    // given.
    setDefaultDate(session.observer, session.options.systemDate);
    if (const std::optional<ObserverSettings>& start = session.options.startObserver) {
        ObserverSettings& o = session.observer;
        o.year = start->year;
        o.month = start->month;
        o.day = start->day;
        o.hour = start->hour;
        if (session.options.startPlace) {
            o.latitude = start->latitude;
            o.longitude = start->longitude;
            o.hemisphereSign = start->hemisphereSign;
        }
    }
    // The instant is derived from the observer, so this has to follow the last change to date,
    // hour and place. The clock is hooked to the views before anything is drawn.
    session.engine.instant = instantOf(session.observer);
    showViewsOnClock(session);
    drawShownHeader(pc, session);
    drawMainMenu(pc, session.observer);
    finishEntry(session);
    return Screen::mainMenuLoop;
}

}  // namespace orr
