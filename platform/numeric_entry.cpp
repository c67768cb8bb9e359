// Numeric entry with the classic refusal "Redo from start".
#include "platform/numeric_entry.h"

#include <string>

#include "platform/machine.h"
#include "platform/number_text.h"

namespace orr {

double enterNumber(Machine& pc) {
    const int row = pc.cursorRow();
    const int column = pc.cursorColumn();
    for (;;) {
        const std::string typed = pc.readLine();
        if (const auto value = numberAlone(typed)) return *value;
        if (row < Machine::rows) pc.printAt(row + 1, column, "Redo from start");
        pc.printAt(row, column, std::string(typed.size(), ' '));
        pc.locate(row, column);
    }
}

}  // namespace orr
