// The key-loop driver: which key texts a row answers, and what happens to a
// function key pressed while a row's action runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/keys.h"
#include "support/test_machine.h"
#include "views/key_loop.h"

namespace orr::test {
namespace {

TEST(KeyLoopTest, ALetterRowAnswersEitherCaseAndAnExtendedRowItsScanCodeOnly) {
    struct Case {
        LoopKey row;
        KeyText key;
        bool answers;
    } cases[] = {
        {letter('F'), "F", true},
        {letter('F'), "f", true},
        {letter('F'), "g", false},
        {letter('F'), "FF", false},
        {letter('F'), extendedKey(static_cast<unsigned char>('F')), false},
        {extended(scan::up), extendedKey(scan::up), true},
        {extended(scan::up), extendedKey(scan::down), false},
        {extended(scan::up), std::string(1, static_cast<char>(scan::up)), false},
        {extended(scan::up), "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isKey(c.row, c.key), c.answers) << c.key;
}

struct Calls {
    TestMachine* tm = nullptr;
    std::vector<char> seen;
};

// Each action has F5 pressed and read while it runs, as a drawing that reads
// the keyboard would.
template <char name>
void pressF5(Calls& calls) {
    calls.seen.push_back(name);
    calls.tm->console.pressFirst(test::fKey(5));
    (void)calls.tm->pc->pollKey();
}

TEST(KeyLoopTest, AFunctionKeyPressedDuringADrawingIsDroppedAndDuringAnEntryKept) {
    constexpr KeyAction<Calls> actions[] = {
        {letter('D'), pressF5<'D'>, AfterKey::dropFunctionKey},
        {letter('E'), pressF5<'E'>, AfterKey::keepFunctionKey},
    };
    TestMachine tm;
    Calls calls{&tm, {}};
    tm.pc->armFunctionKeys();
    for (const char* key : {"x", "d", "D", "e", "d"}) tm.console.press(key);
    EXPECT_EQ(runKeyLoop<Calls>(*tm.pc, calls, actions), 5);
    EXPECT_EQ(calls.seen, (std::vector<char>{'D', 'D', 'E'})) << "the loop ends after the kept F5";
}

}  // namespace
}  // namespace orr::test
