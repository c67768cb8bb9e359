// The key loop that the sky window and the star map share: pendingKey is
// cleared as the loop starts, keys are polled without waiting, and a pending
// function key ends the loop.
#pragma once

#include "platform/machine.h"

namespace orr {

// Runs until a function key is pending and returns it (1-10). handle(key)
// deals with each key read (empty when none was there) and tells whether it
// drew the view again; function keys pressed meanwhile are then dropped, as
// they are for a screen that has just been drawn.
template <class Handle>
int runSkyKeyLoop(Machine& pc, Handle&& handle) {
    pc.clearPendingKey();
    for (;;) {
        const KeyText key = pc.pollKey();
        if (const int pending = pc.pendingKey(); pending != 0) return pending;
        if (handle(key)) pc.clearPendingKey();
    }
}

}  // namespace orr
