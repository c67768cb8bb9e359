// The pieces of the command's JSON written straight into its text: numbers,
// strings and the layout of objects and arrays, with exactly the bytes
// nlohmann's dump gives them (compact, or indented by two spaces).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orr {

// A finite double as the dump writes it ("1.0", "-0.0", "1e+300").
void appendJsonNumber(std::string& text, double value);

// A quoted string escaped as the dump escapes it (UTF-8 kept as it is).
void appendJsonText(std::string& text, std::string_view value);

// Objects and arrays laid out as the dump lays them out: compact (a table's
// line) or one member a line, indented by `indent` spaces a level (the single
// moment). The caller names each member with key() and each array element
// with element() before writing its value.
class JsonLayout {
public:
    static constexpr int compact = -1;
    JsonLayout(std::string& text, int indent) : text_(text), indent_(indent) {}

    void open(char bracket);   // '{' or '['
    void close(char bracket);  // '}' or ']'; an empty one stays "{}" or "[]"
    void key(std::string_view name);
    void element();

    std::string& text() { return text_; }

private:
    void beforeValue();

    static constexpr std::size_t deepest = 8;  // the moment's object nests four deep
    std::string& text_;
    int indent_;
    std::size_t depth_ = 0;
    std::array<std::size_t, deepest + 1> written_{};  // values written at each open level
};

}  // namespace orr
