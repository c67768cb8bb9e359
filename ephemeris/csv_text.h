// The cells of a CSV table: numbers in their shortest form that reads back
// as the same double (-0 kept as "-0"), text quoted as RFC 4180 asks; and a
// cursor that writes a table's cells straight into its text, with one check
// of room a cell in place of a string append for each piece.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace orr {

// Room enough for any number's text.
inline constexpr std::size_t csvNumberRoom = 32;

// Each writes its cell at `at` (with room for it) and gives the end.
char* writeCsvNumber(char* at, double value);
char* writeCsvText(char* at, std::string_view value);
// The most characters the text's cell can take: quoted, every quote doubled.
inline std::size_t csvTextRoom(std::string_view value) { return 2 * value.size() + 2; }

void appendCsvNumber(std::string& text, double value);
void appendCsvText(std::string& text, std::string_view value);

// Appends to `text` through a cursor; the text holds exactly what was
// written once the cursor is gone.
class CsvCursor {
public:
    explicit CsvCursor(std::string& text) : text_(text), used_(text.size()) {}
    ~CsvCursor() { text_.resize(used_); }
    CsvCursor(const CsvCursor&) = delete;
    CsvCursor& operator=(const CsvCursor&) = delete;

    std::size_t size() const { return used_; }
    void cutTo(std::size_t size) { used_ = std::min(used_, size); }

    void put(char c) {
        room(1);
        text_[used_++] = c;
    }
    void put(std::string_view piece) {
        room(piece.size());
        std::copy(piece.begin(), piece.end(), text_.data() + used_);
        used_ += piece.size();
    }
    void number(double value) {
        room(csvNumberRoom);
        used_ = static_cast<std::size_t>(writeCsvNumber(text_.data() + used_, value) - text_.data());
    }
    void text(std::string_view value) {
        room(csvTextRoom(value));
        used_ = static_cast<std::size_t>(writeCsvText(text_.data() + used_, value) - text_.data());
    }

private:
    static constexpr std::size_t leastGrowth = 4096;
    void room(std::size_t count) {
        // The string's own capacity doubles as it must; the bytes made room
        // for (and zeroed) stay a few pages ahead of the writing.
        if (text_.size() - used_ < count) text_.resize(used_ + count + leastGrowth);
    }

    std::string& text_;
    std::size_t used_;  // the bytes written; text_ is longer while the cursor lives
};

}  // namespace orr
