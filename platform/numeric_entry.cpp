// Numeric entry with the classic refusal "Redo from start".
#include "platform/numeric_entry.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "base/number_text.h"

namespace orr {

namespace {
constexpr std::string_view redoMessage = "Redo from start";
}  // namespace

double enterNumber(Machine& pc) {
    const int row = pc.cursorRow();
    const int column = pc.cursorColumn();
    for (;;) {
        const std::string typed = pc.readLine();
        if (const auto value = numberAlone(typed)) return *value;
        // The message keeps to its row: near the right edge it starts further left.
        const int messageColumn = std::min(column, Machine::columns - static_cast<int>(redoMessage.size()) + 1);
        if (row < Machine::rows) pc.printAt(row + 1, messageColumn, redoMessage);
        pc.printAt(row, column, std::string(typed.size(), ' '));
        pc.locate(row, column);
    }
}

}  // namespace orr
