// The seven help pages and the key wait that ends each of them.
#pragma once

#include "platform/machine.h"

namespace orr {

enum class HelpPage { heliocentric, geocentric1, geocentric2, solarSystem, jupiterMoons, skyWindow, stars };

// The whole screen white on blue, the title, the text, then waitForKey. The
// data pages' helps hide the key legend themselves; the graphic views' come
// after saveGraphicsScreen, which has hidden it.
void showHelpPage(Machine& pc, HelpPage page);

// "Press any key to continue" blinking at row 23, column 49, then one key,
// discarded. Trapped function keys do not end the wait.
void waitForKey(Machine& pc);

}  // namespace orr
