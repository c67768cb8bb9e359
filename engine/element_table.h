// The built-in mean orbital elements (cubic polynomials in T, Julian
// centuries from 1900 January 0.5, mean equinox of date) and the sequential
// reader that gives each item its meaning by its place alone.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace orr {

// One item of the table: a name (non-empty) or a number.
struct ElementItem {
    std::string_view name;
    double number = 0;
    constexpr ElementItem(double value) : number(value) {}  // NOLINT: numbers are written bare
    constexpr explicit ElementItem(std::string_view text) : name(text) {}
};

using Polynomial = std::array<double, 4>;  // c0 + c1·T + c2·T² + c3·T³

enum class ElementSection { sun, bodies, moon };

// Reads the table item by item from the start of a section.
class ElementReader {
public:
    explicit ElementReader(ElementSection section);
    std::string_view name();  // the next item, which is a name
    double number();          // the next item, which is a number
    Polynomial polynomial();  // the next four numbers

private:
    std::span<const ElementItem> items_;
    std::size_t next_ = 0;
};

inline constexpr int polynomialsPerBody = 6;  // L, M, e, i, ω, Ω; then a
inline constexpr int itemsPerBody = 1 + 4 * polynomialsPerBody + 1;
inline constexpr int bodyRecords = 9;

}  // namespace orr
