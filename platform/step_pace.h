// The pace of continuous stepping that the front ends keep: how long is left
// of a step begun at a given moment.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace orr {

// Milliseconds left of the step that began at `stepStart` when the views
// step `stepsPerSecond` times a second; 0 once it is over, and always 0
// unpaced (0 steps a second).
inline int stepMillisecondsLeft(std::chrono::steady_clock::time_point stepStart, int stepsPerSecond) {
    if (stepsPerSecond <= 0) return 0;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / stepsPerSecond));
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(stepStart + period - std::chrono::steady_clock::now())
            .count();
    return static_cast<int>(std::clamp<long long>(left, 0, std::numeric_limits<int>::max()));
}

}  // namespace orr
