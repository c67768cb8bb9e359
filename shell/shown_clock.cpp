// The screens on the user's clock: every civil figure comes from the one
// instant the observer's local mean date and hour name.
#include "shell/shown_clock.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "clock/observer_clock.h"
#include "engine/angles.h"
#include "pages/header_box.h"
#include "shell/session.h"

namespace orr {
namespace {

constexpr int clockRow = 2, boxColumn = 3, boxWidth = 74;

// Null stands both for no clock at all and for a clock without a zone; the functions below treat
// the two alike. The pointer leads into session.options, so it must not outlive that clock choice.
const ZoneRules* zoneOf(const Session& session) {
    const auto& clock = session.options.clock;
    return clock && clock->zone ? &*clock->zone : nullptr;
}

// The hour of the day (0 to 24) a civil Julian day shows.
double hourOfDay(double julianDayCivil) {
    // Julian days begin at noon, so adding a half puts the whole numbers at midnight. For
    // 2451545.25 the sum ends in .75, which gives 18 hours.
    const double fromMidnight = julianDayCivil + 0.5;
    return (fromMidnight - std::floor(fromMidnight)) * 24;
}

// A rising, transit or setting at `hours` of local mean time of the date, as
// the clock's whole hour and minute.
void shownEvent(const ZoneRules& zone, const ObserverSettings& o, double hours, double& hour, double& minute) {
    // An event without a finite time leaves hour and minute as the caller had them.
    if (!std::isfinite(hours)) return;
    const double onClock = hourOfDay(civilFromUniversal(zone, eventJulianDayUT(o, hours)));
    hour = std::trunc(onClock);
    minute = minutePart(onClock);
}

// Reads the times in local mean hours and overwrites only the hour and minute fields, so the times
// themselves remain on local mean time.
void showEvents(const ZoneRules& zone, const ObserverSettings& o, SkyPlace& place) {
    shownEvent(zone, o, place.riseTime, place.riseHour, place.riseMinute);
    shownEvent(zone, o, place.transitTime, place.transitHour, place.transitMinute);
    shownEvent(zone, o, place.setTime, place.setHour, place.setMinute);
}

std::string upperCase(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// "+01:00" of an offset in hours.
std::string offsetText(double hours) {
    // Rounding to whole minutes before splitting prevents a minute figure of 60: 5.9999 hours
    // becomes 360 minutes and "+06:00". An offset of -3.5 becomes 210 minutes and "-03:30", its
    // sign taken from the unrounded hours.
    const long minutes = std::lround(std::fabs(hours) * 60);
    std::string text = hours < 0 ? "-" : "+";
    const long h = minutes / 60, m = minutes % 60;
    text += (h < 10 ? "0" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
    return text;
}

}  // namespace

bool onUserClock(const Session& session) { return zoneOf(session) != nullptr; }

ObserverSettings shownObserver(const Session& session) {
    const ZoneRules* zone = zoneOf(session);
    return zone == nullptr ? session.observer : observerOnClock(*zone, session.observer);
}

// Works on a copy, so the engine's own table keeps its local mean hours. For a moment outside the
// years the clock covers, the copy goes back unconverted.
BodyTable shownBodies(const Session& session) {
    BodyTable bodies = session.engine.bodies;
    const ZoneRules* zone = zoneOf(session);
    if (zone == nullptr || !withinClockYears(observerJulianDayUT(session.observer))) return bodies;
    showEvents(*zone, session.observer, bodies.sun);
    showEvents(*zone, session.observer, bodies.moon);
    for (SkyPlace& row : bodies.rows) showEvents(*zone, session.observer, row);
    return bodies;
}

void drawClockRow(Machine& pc, const Session& session) {
    const ZoneRules* zone = zoneOf(session);
    if (zone == nullptr) return;
    const double ut = observerJulianDayUT(session.observer);
    // The offset is the one in force at the observer's moment, so it can change with the date
    // shown.
    const std::string text = zone->name() == "UTC"
                                 ? std::string("UNIVERSAL TIME (UTC)")
                                 : "CIVIL TIME: " + upperCase(zone->name()) + ", UTC" + offsetText(utcOffsetHours(*zone, ut));
    pc.setColour(colour::white, colour::blue);
    // Half the free width goes to the left: the 20 characters of "UNIVERSAL TIME (UTC)" leave 54,
    // so the text starts at column 3 + 27 = 30. A longer text than the box starts at its left edge
    // and is cut to 74 characters.
    pc.printAt(clockRow, boxColumn + std::max(0, boxWidth - static_cast<int>(text.size())) / 2, text.substr(0, boxWidth));
    setNormalColours(pc);
}

void drawShownHeader(Machine& pc, const Session& session) {
    drawHeader(pc, shownObserver(session));
    drawClockRow(pc, session);
}

// A refused time leaves the session's observer untouched, and nullopt means it was accepted. Only
// the observer is replaced here; engine.instant is not recomputed.
std::optional<std::string> setObserverFromShown(Session& session, const ObserverSettings& shown) {
    const ZoneRules* zone = zoneOf(session);
    if (zone == nullptr) {
        session.observer = shown;
        return std::nullopt;
    }
    std::string note;
    auto observer = observerFromCivil(shown, *zone, session.options.clock->fold, note);
    if (const std::string* refusal = std::get_if<std::string>(&observer)) return *refusal;
    session.observer = std::get<ObserverSettings>(observer);
    return std::nullopt;
}

void showViewsOnClock(Session& session) {
    const ZoneRules* zone = zoneOf(session);
    if (zone == nullptr) return;
    // The callback owns a copy of the zone rules, so it does not depend on the pointer or the
    // session staying in place.
    session.view.shownMoment = [rules = *zone](const ObserverSettings& observer) { return observerOnClock(rules, observer); };
}

}  // namespace orr
