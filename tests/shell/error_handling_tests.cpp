// The program-wide error handling: a missing file and the restart, the one
// error passed over, the error that ends the program.
#include "platform/error_channel.h"
#include "shell/error_handling.h"
#include "shell/session.h"
#include "shell_fixture.h"

namespace orr::test {
namespace {

TEST(HandleError, ModesAndMissingFiles) {
    TestMachine m;
    Session session(*m.pc, StartOptions{});
    installErrorHandling(session);
    EXPECT_THROW(m.pc->errors().raise(errnum::fileNotFound, "ORRAMUND.DAT"), MissingFile);
    EXPECT_EQ(session.errorMode, ErrorMode::normal);  // a missing file does not change the mode

    m.pc->errors().raise(errnum::illegalFunctionCall, "asin");  // passed over
    EXPECT_EQ(session.errorMode, ErrorMode::quitOnNextError);

    try {
        m.pc->errors().raise(errnum::fileNotFound, "ORRAMUND.DAT");
        FAIL() << "a missing file in quit mode ends the program";
    } catch (const ProgramQuit& q) {
        EXPECT_EQ(q.status, 1);
        EXPECT_NE(q.message.find("53"), std::string::npos) << q.message;
        EXPECT_EQ(q.message.find('\n'), std::string::npos) << "one line";
    }
    EXPECT_EQ(m.pc->displayMode(), 0);
}

using ErrorFlows = ShellRun;

TEST_F(ErrorFlows, MissingCatalogueShowsTheMessageAndRestartsAtTheDefaults) {
    withMode('4');
    press(fKey(2));
    for (const char* l : {"2001", "6", "7", "5", "-20", "30", "w"}) line(l);
    press(fKey(8));
    line("5");  // the star map's hour
    run();
    expectAt(1, 1, "  FILE NOT FOUND");
    expectAt(2, 1, "  Press any key to continue");

    ProgramRig restarted;
    restarted.withMode('4');
    restarted.press(fKey(2));
    for (const char* l : {"2001", "6", "7", "5", "-20", "30", "w"}) restarted.line(l);
    restarted.press(fKey(8));
    restarted.line("5");
    restarted.press(fKey(3));  // function keys do not end the wait
    restarted.type("k");
    restarted.run();
    EXPECT_EQ(restarted.ending.status, 0);
    restarted.expectAt(5, 27, "  1987 *  4 * 10 *  5:00  ");  // the hour stays
    restarted.expectAt(7, 24, "Latitude:  50\xF8    Longitude:    0\xF8");
    restarted.expectAt(3, 17, "P L A N E T S  ,  M O O N S   A N D   S T A R S");
    restarted.expectAt(22, 27, "*** MAKE YOUR SELECTION ***");
    EXPECT_EQ(restarted.pc().displayMode(), 0);
}

TEST_F(ErrorFlows, AfterOnePassedOverErrorAMissingFileEndsTheProgram) {
    writeFile("ORRAMUND.CFG", "");  // empty: input past end, passed over
    type("4\r");
    press(fKey(8));
    line("");
    type("k");
    run();
    EXPECT_EQ(ending.status, 1);
    EXPECT_NE(ending.message.find("53"), std::string::npos) << ending.message;
    EXPECT_EQ(pc().displayMode(), 0);
    EXPECT_TRUE(rowBlank(1));
    EXPECT_EQ(m.console.keysLeft().size(), 1u);  // the program ended before the last key
}

}  // namespace
}  // namespace orr::test
