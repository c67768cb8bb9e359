// The rows both geocentric pages share: the Sun on row 11, Mercury and Venus
// on 13 and 14, the Moon on 15 in the Earth's place, bodies 4 to 10 on 16-22.
#pragma once

#include <array>

#include "engine/body_table.h"

namespace orr::geocentric {

inline constexpr int sunRow = 11;
inline constexpr int moonRow = 15;
inline constexpr int rowOfBody(int n) { return 12 + n; }

// The planet rows in the order they are drawn (the Earth has none).
inline constexpr std::array<int, 9> planetRows = {body::mercury, body::venus,  body::mars,
                                                  body::jupiter, body::saturn, body::uranus,
                                                  body::neptune, body::pluto,  body::halley};

}  // namespace orr::geocentric
