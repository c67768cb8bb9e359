// The colour numbers the screens are drawn in (the text screen's 16 colours;
// 16 added to a foreground makes it blink).
#pragma once

namespace orr::colour {

inline constexpr int black = 0, blue = 1, white = 7, yellow = 14, blinkingBrightWhite = 31,
                     blinkingYellow = 30;

}  // namespace orr::colour
