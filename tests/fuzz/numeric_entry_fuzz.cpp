// Fuzzes numeric entry at the cursor: keys typed at any place of the screen,
// with Backspace, Return and keys that type nothing. The value is that of the
// first line that is one number alone, the refusals write only on the entry's
// row and the one below it, and the cursor never leaves the screen.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/numeric_entry.h"
#include "base/number_text.h"
#include "platform/program_quit.h"
#include "support/screen_text.h"
#include "support/test_machine.h"

using orr::fuzz::check;

namespace {

constexpr char returnKey = '\r', backspaceKey = '\b';

// The lines the keys make: printable keys are typed while the row has room,
// Backspace takes one back, Return ends the line; other keys type nothing.
std::vector<std::string> typedLines(const std::vector<std::string>& keys, std::size_t room) {
    std::vector<std::string> lines(1);
    for (const std::string& key : keys) {
        if (key.size() != 1) continue;
        const auto c = static_cast<unsigned char>(key[0]);
        if (c == returnKey) lines.emplace_back();
        else if (c == backspaceKey) { if (!lines.back().empty()) lines.back().pop_back(); }
        else if (c >= 32 && c != 127 && lines.back().size() < room) lines.back() += key;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int row = in.ConsumeIntegralInRange(1, orr::Machine::rows);
    const int column = in.ConsumeIntegralInRange(1, orr::Machine::columns);
    const bool keyLine = in.ConsumeBool();
    std::vector<std::string> keys;
    while (in.remaining_bytes() > 0 && keys.size() < 400) {
        const auto byte = in.ConsumeIntegral<std::uint8_t>();
        if (byte == 0xFF) keys.push_back(orr::extendedKey(in.ConsumeIntegral<std::uint8_t>()));
        else if (byte >= 0xF0) keys.emplace_back(1, static_cast<char>(in.ConsumeIntegralInRange<int>('0', '9')));
        else if (byte >= 0xE8) keys.emplace_back(1, returnKey);
        else if (byte >= 0xE0) keys.emplace_back(1, backspaceKey);
        else keys.emplace_back(1, static_cast<char>(byte));
    }

    static orr::test::TestMachine machine;
    // A console of this input's keys alone: keys an earlier input left unread must not be typed here.
    orr::test::ScriptedConsole console;
    for (const std::string& key : keys) console.press(key);
    orr::Machine pc(console, *machine.files);
    machine.errors.install([](int, std::string_view) { orr::fuzz::fail("numeric entry raises no error"); });
    pc.selectTextMode();
    if (keyLine) pc.showKeyLine(true);
    for (int r = 1; r <= orr::Machine::rows; ++r) pc.printAt(r, 1, std::string(orr::Machine::columns, static_cast<char>('A' + r)));
    std::vector<std::string> before;
    for (int r = 1; r <= orr::Machine::rows; ++r) before.push_back(orr::test::rowText(pc.state(), r));
    pc.locate(row, column);

    std::optional<double> value;
    try {
        value = orr::enterNumber(pc);
    } catch (const orr::ProgramQuit&) {
        // The keys ran out before a line was one number.
    }
    check(pc.cursorRow() >= 1 && pc.cursorRow() <= orr::Machine::rows, "the cursor row stays on the screen");
    check(pc.cursorColumn() >= 1 && pc.cursorColumn() <= orr::Machine::columns, "the cursor column stays on the screen");
    for (int r = 1; r <= orr::Machine::rows; ++r)
        if (r != row && r != row + 1 && !(keyLine && r == orr::Machine::rows))
            check(orr::test::rowText(pc.state(), r) == before[static_cast<std::size_t>(r - 1)], "entry writes only its row and the next");

    const std::vector<std::string> lines = typedLines(keys, static_cast<std::size_t>(orr::Machine::columns - column + 1));
    std::optional<double> expected;
    for (std::size_t k = 0; k + 1 < lines.size() && !expected; ++k) expected = orr::numberAlone(lines[k]);
    check(value.has_value() == expected.has_value(), "entry ends at the first line that is one number");
    if (value) {
        check(std::isfinite(*value), "an entered number is finite");
        check(*value == *expected, "the value is that of the line typed");
    }
    return 0;
}
