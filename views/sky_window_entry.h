// The numeric entry of the sky views: one number typed at the cursor with no
// prompt; text that is not a number is refused with "Redo from start".
#pragma once

#if __has_include("platform/numeric_entry.h")
#include "platform/numeric_entry.h"
#else
#include <optional>
#include <string>

#include "platform/machine.h"
#include "platform/number_text.h"
namespace orr {
inline double enterNumber(Machine& pc) {
    const int row = pc.cursorRow(), column = pc.cursorColumn();
    for (;;) {
        pc.locate(row, column);
        const std::string line = pc.readLine();
        if (const std::optional<double> value = numberAlone(line)) return *value;
        pc.print("Redo from start");
    }
}
}  // namespace orr
#endif
