// Shared helpers of the platform tests: a machine whose error channel records
// the numbers raised, and small pixel queries.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/near.h"
#include "support/screen_text.h"
#include "support/test_machine.h"

namespace orr::test {

// A test machine whose error handler lets the program go on, recording each number.
struct RecordingMachine : TestMachine {
    std::vector<int> raised;
    RecordingMachine() { errors.install([this](int number, std::string_view) { raised.push_back(number); }); }
};

inline int litPixels(const Machine& pc) {
    int n = 0;
    for (std::uint8_t p : pc.framebuffer()) n += p != 0;
    return n;
}

// Opens a graphics mode with the view rectangle of the given screen pixels and a
// world window of -100 to 100 on both axes.
inline void openView(Machine& pc, double modeCode, int x1, int y1, int x2, int y2) {
    pc.selectGraphicsMode(modeCode);
    pc.setViewRect(x1, y1, x2, y2, 0, 1);
    pc.setWorldWindow(-100, -100, 100, 100);
}

}  // namespace orr::test
