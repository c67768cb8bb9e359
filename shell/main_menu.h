// The main menu: its text, its prompt and its key loop; and the plain key
// loop that the main menu and the data pages share.
#pragma once

#include "engine/observer_settings.h"
#include "platform/machine.h"

namespace orr {

// The menu's title inside the header, the place line and the key descriptions.
void drawMainMenu(Machine& pc, const ObserverSettings& observer);

// "*** MAKE YOUR SELECTION ***" on row 22, then the main menu's key loop over
// whatever the screen shows; gives the function key that ends it (1 to 10).
int mainMenuKeyLoop(Machine& pc);

// A key loop that reads and discards every key until a function key is
// pending; gives that key's number (1 to 10).
int plainKeyLoop(Machine& pc);

}  // namespace orr
