// The function-key legend and its arming, done at every calculation run.
#pragma once

#include <array>
#include <string_view>

#include "platform/machine.h"

namespace orr {

inline constexpr std::array<std::string_view, 10> functionKeyLabels = {
    " HELP ", " DATE ", " DATA ", " NEXT ", " SOLAR", " GEO  ", "JMOONS", " STARS", "REDRAW", " QUIT "};

// Defines the ten labels of the legend line (shown or not).
void defineKeyLabels(Machine& pc);

// Defines the ten labels, shows the legend line and arms the function keys.
void armFunctionKeys(Machine& pc);

}  // namespace orr
