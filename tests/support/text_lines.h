// A command's output cut into its lines, for tests that count or read them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace orr::test {

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace orr::test
