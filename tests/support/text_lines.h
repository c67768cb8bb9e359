// A command's output cut into its lines, for tests and fuzz targets that
// count or read them: a last line without a line end still counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orr::test {

inline std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace orr::test
