// The screens on the user's clock (--utc, --tz, --place): the moment's date
// and hour and the day's rising, transit and setting as that clock shows
// them, the header box's row that names the clock, and a date and hour typed
// on it. Without a clock every function gives what the observer keeps.
#pragma once

#include <optional>
#include <string>

#include "engine/body_table.h"
#include "engine/observer_settings.h"
#include "platform/machine.h"

namespace orr {

struct Session;

bool onUserClock(const Session& session);

// The observer with the date and hour of its moment on the clock.
ObserverSettings shownObserver(const Session& session);

// The table with the hours and minutes of rising, transit and setting on the clock.
BodyTable shownBodies(const Session& session);

// Row 2 of the header box, centred: "CIVIL TIME: EUROPE/BERLIN, UTC+01:00";
// nothing without a clock.
void drawClockRow(Machine& pc, const Session& session);

// The header box for the moment as shown, with the clock's row.
void drawShownHeader(Machine& pc, const Session& session);

// Sets the session's observer from a date and hour typed on the clock (and
// its place); the reason when the clock skips that time.
std::optional<std::string> setObserverFromShown(Session& session, const ObserverSettings& shown);

// Makes the views' date line show the clock's date and hour.
void showViewsOnClock(Session& session);

}  // namespace orr
