// The rise flag as the data pages and the ephemeris output write it.
#pragma once

#include <string_view>

#include "engine/places.h"

namespace orr {

inline constexpr std::string_view riseFlagText(RiseFlag flag) {
    switch (flag) {
        case RiseFlag::risesAndSets: return "  ";
        case RiseFlag::neverRises: return "NR";
        case RiseFlag::neverSets: return "NS";
    }
    return "  ";
}

}  // namespace orr
