// What every fuzz target shares: a broken invariant is reported with the
// input's own words and stops the run, so libFuzzer saves the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orr::fuzz {

[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void check(bool holds, std::string_view what) {
    if (!holds) fail(what);
}

}  // namespace orr::fuzz
