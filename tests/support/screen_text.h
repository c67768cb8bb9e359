// The screen's text as the tests read it: the CP437 characters of the cells,
// one row or part of one.
#pragma once

#include <string>
#include <vector>

#include "platform/display_state.h"

namespace orr::test {

// The characters of `length` cells of a row from `column` on (to the row's end at most).
inline std::string cellText(const DisplayState& display, int row, int column, int length) {
    std::string s;
    for (int c = column; c < column + length && c <= DisplayState::columns; ++c)
        s += static_cast<char>(display.cell(row, c).ch);
    return s;
}

// A whole row, 80 characters.
inline std::string rowText(const DisplayState& display, int row) {
    return cellText(display, row, 1, DisplayState::columns);
}

// Every row, the first being screen row 1.
inline std::vector<std::string> screenRows(const DisplayState& display) {
    std::vector<std::string> rows;
    for (int row = 1; row <= DisplayState::rows; ++row) rows.push_back(rowText(display, row));
    return rows;
}

}  // namespace orr::test
