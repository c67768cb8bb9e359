// Time stepping as the views drive it: the interval entry with its refusals,
// single and continuous steps, their beeps, and what the engine driver
// recomputes for each view.
#include <gtest/gtest.h>

#include <string>

#include "orbit_rig.h"
#include "views/solar_view.h"
#include "views/time_stepping.h"

namespace orr::test::orbit {
namespace {

// Checks time stepping from the typed interval to the redrawn view. Some tests type the interval
// and step through the solar view's key loop; others fill view.interval directly and call
// runStepCommand with a redraw callback, which lets them count redraws or look at the screen in
// the middle of a step. The observer's date line and the engine's instant are moved together, and
// the tests compare the two. Beeps and queued keys show when an entry was asked for again and when
// continuous stepping stopped.
struct KeyCase {
    const char* what;
    double year, month, day, hour;
    std::string keys;
    std::string dateLine;
};

// Each case types T, days, Return, hours, Return, then steps with F or R. Days and hours add up to
// one shift: 1 day and -6 hours from 22.00 is 18 hours, giving 16.00 the next day. The hours entry
// keeps three characters, so -12345 counts as -12. October 4, 1582 is followed directly by October
// 15.
TEST(SteppingCommandsTest, StepKeysMoveTheDateLine) {
    const KeyCase cases[] = {
        {"one day", 1990, 12, 31, 22, "t1\r0\rf", "1991  1  1 22.00"},
        {"six hours", 1990, 12, 31, 22, "t0\r6\rf", "1991  1  1  4.00"},
        {"six hours back", 1990, 12, 31, 2, "t0\r6\rr", "1990 12 30 20.00"},
        {"thirty hours", 1990, 12, 31, 22, "t0\r30\rF", "1991  1  2  4.00"},
        {"a day less six hours", 1990, 12, 31, 22, "t1\r-6\rf", "1991  1  1 16.00"},
        {"total zero", 1990, 12, 31, 22, "t0\r0\rfr", "1990 12 31 22.00"},
        {"empty entries give zero", 1990, 12, 31, 22, "t\r\rf", "1990 12 31 22.00"},
        {"calendar change", 1582, 10, 4, 12, "t1\r0\rf", "1582 10 15 12.00"},
        {"calendar change back", 1582, 10, 15, 12, "t1\r0\rR", "1582 10  4 12.00"},
        {"fraction of a day", 1990, 12, 31, 22, "t0.5\r0\rf", "1991  1  1 10.00"},
        {"just below the limit", 2000, 1, 1, 0, "t9999\r23\rf", "2027  5 18 23.00"},
        {"hours entry of three places", 1990, 12, 31, 22, "t1\r-12345\rf", "1991  1  1 10.00"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitRig rig("1", c.year, c.month, c.day, c.hour);
        enterSolarView(rig.ctx);
        EXPECT_EQ(rig.runKeys(c.keys), 10);
        EXPECT_EQ(rig.text(1, 62, 16), c.dateLine);
        EXPECT_EQ(rig.text(1, 54, 8), "DATE:   ");
        // The date line is turned back into a Julian day and compared with the engine's instant at
        // the observer's longitude. The tolerance of 1e-6 day is about a tenth of a second.
        expectNear(julianDayFromDate(rig.observer.year, rig.observer.month, rig.observer.day, rig.observer.hour),
                   rig.engine.instant.julianDayLocalMean(rig.observer.eastLongitude()), 1e-6, "date line agrees with julianDay");
    }
}

// Parts far beyond any date whose total is nothing: the hour must not be
// walked into range 24 hours at a time.
TEST(SteppingCommandsTest, HugePartsWithAZeroTotalLeaveTheMoment) {
    OrbitRig rig("1", 1990, 12, 31, 22);
    enterSolarView(rig.ctx);
    // Filled in directly, past the entry's own checks. The hours come to -1e300 days and cancel
    // the days, and the assertion below makes sure that rounding leaves exactly 0.
    rig.view.interval = {1e300, -2.4e301, 1e300 + -2.4e301 / 24};
    ASSERT_EQ(rig.view.interval.stepTotalDays, 0);
    for (StepCommand command : {StepCommand::forward, StepCommand::backward}) {
        runStepCommand(rig.ctx, StepView::solar, command, [&] { planetPlot(rig.ctx); });
        EXPECT_EQ(rig.text(1, 62, 16), "1990 12 31 22.00");
    }
}

TEST(SteppingCommandsTest, RefusedTotalsAreAskedAgainWithABeep) {
    // A total is taken from 0 up to, but not including, 10000 days. So 9999 days and 24 hours is
    // refused, being exactly 10000, and 0 days with -1 hour is refused as negative, though either
    // part alone may be allowed.
    for (std::string refused : {"10000\r0\r", "-1\r0\r", "0\r-1\r", "9999\r24\r", "1e308\r1e308\r"}) {
        SCOPED_TRACE(refused);
        OrbitRig rig;
        enterSolarView(rig.ctx);
        const int before = rig.pc().beepCount();
        rig.runKeys("t" + refused + "1\r2\r");
        EXPECT_EQ(rig.pc().beepCount(), before + 2) << "one beep for each time of asking";
        EXPECT_EQ(rig.view.interval.stepDays, 1);
        EXPECT_EQ(rig.view.interval.stepHours, 2);
        expectNear(rig.view.interval.stepTotalDays, 1 + 2 / 24.0, 1e-12, "total");
        EXPECT_EQ(rig.text(3, 73, 8), "   1d 2 ");
    }
}

TEST(SteppingCommandsTest, TextThatIsNotANumberIsTypedAgain) {
    OrbitRig rig;
    enterSolarView(rig.ctx);
    // Only the refused field is typed again: abc is replaced by 2 days, then 1x by 3 hours, and
    // the days already taken are kept.
    EXPECT_EQ(rig.runKeys("tabc\r2\r1x\r3\r"), 10);
    EXPECT_NE(rig.text(4, 1, 80).find("Redo from start"), std::string::npos) << "below the entry";
    EXPECT_EQ(rig.text(3, 73, 8), "   2d 3 ");
    EXPECT_EQ(rig.view.interval.stepDays, 2);
    EXPECT_EQ(rig.view.interval.stepHours, 3);
    // This counts from the making of the rig, not from a noted start as in the test above, so
    // beeps made before the entry are included.
    EXPECT_EQ(rig.pc().beepCount(), 2) << "a refused text is no new asking";
}

TEST(SteppingCommandsTest, WideEntriesShowTheOverflowMark) {
    struct Case {
        std::string days, hours, shown;
    };
    // Days have four places and hours two. A wider number gets a percent sign in front and runs on
    // to the right: 100 hours starts as %10, and its last digit lies beyond column 80, where the
    // text read here ends. The sign takes a place too, so -9 fits and -10 does not.
    const Case cases[] = {
        {"0", "99", "   0d99 "}, {"0", "100", "   0d%10"}, {"1", "-9", "   1d-9 "},
        {"1", "-10", "   1d%-1"}, {"9999", "0", "9999d 0 "}, {"2.4", "6.4", "   2d 6 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days + " d " + c.hours + " h");
        OrbitRig rig;
        enterSolarView(rig.ctx);
        rig.runKeys("t" + c.days + "\r" + c.hours + "\r");
        EXPECT_EQ(rig.text(3, 73, 8), c.shown);
    }
}

struct Counted {
    int redraws = 0;
    // The callback points back to this object, so the counter must live until the stepping has
    // returned.
    std::function<void()> redraw() {
        return [this] { ++redraws; };
    }
};

TEST(SteppingCommandsTest, ContinuousSteppingRunsUntilAKeyAndConsumesIt) {
    OrbitRig rig("1", 1990, 12, 31, 6);
    enterSolarView(rig.ctx);
    rig.view.interval = {0, 12, 0.5};
    // The keyboard is polled after each step, so three idle polls and the one that finds x make
    // four steps: 48 hours from December 31, 6.00.
    rig.tm.console.idleFirst(3);
    rig.tm.console.press("x");
    rig.tm.console.press("y");
    const int before = rig.pc().beepCount();
    runStepCommand(rig.ctx, StepView::solar, StepCommand::continuous, [&] { planetPlot(rig.ctx); });
    EXPECT_EQ(rig.text(1, 62, 16), "1991  1  2  6.00") << "four steps of 12 hours";
    EXPECT_EQ(rig.pc().beepCount(), before + 4 + 1) << "a beep per step and one on stopping";
    ASSERT_EQ(rig.tm.console.keysLeft().size(), 1u) << "only the stopping key is consumed";
    EXPECT_EQ(rig.tm.console.keysLeft().front(), "y");
}

TEST(SteppingCommandsTest, FunctionKeysDoNotStopContinuousStepping) {
    OrbitRig rig;
    enterSolarView(rig.ctx);
    rig.pc().armFunctionKeys();
    rig.tm.console.press(fKey(5));
    rig.tm.console.press("x");
    Counted counted;
    runStepCommand(rig.ctx, StepView::solar, StepCommand::continuous, counted.redraw());
    // The poll that meets F5 counts as an idle one, so a second step follows before x stops the
    // run.
    EXPECT_EQ(counted.redraws, 2);
    // The key loop that follows discards the function key left pending.
    EXPECT_EQ(rig.runKeys(""), 10);
}

TEST(SteppingCommandsTest, StepBeepsFollowEachView) {
    struct Case {
        const char* what;
        StepView view;
        StepCommand command;
        int idlePolls, wantRedraws, wantBeeps;
    };
    // No view is entered here, so the counts start from 0. One idle poll means two continuous
    // steps. The solar and Jupiter views then beep 2 + 1 times, the last on stopping; the sky view
    // beeps twice per step, 2 * 2 = 4, and stays silent at the end.
    const Case cases[] = {
        {"solar forward", StepView::solar, StepCommand::forward, 0, 1, 1},
        {"solar backward", StepView::solar, StepCommand::backward, 0, 1, 1},
        {"Jupiter forward", StepView::jupiter, StepCommand::forward, 0, 1, 0},
        {"sky forward: the engine's beep", StepView::sky, StepCommand::forward, 0, 1, 1},
        {"solar continuous", StepView::solar, StepCommand::continuous, 1, 2, 3},
        {"Jupiter continuous", StepView::jupiter, StepCommand::continuous, 1, 2, 3},
        {"sky continuous: no beep on stopping", StepView::sky, StepCommand::continuous, 1, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitRig rig;
        rig.view.interval = {1, 0, 1};
        rig.tm.console.idleFirst(c.idlePolls);
        rig.tm.console.press("x");
        Counted counted;
        runStepCommand(rig.ctx, c.view, c.command, counted.redraw());
        EXPECT_EQ(counted.redraws, c.wantRedraws);
        EXPECT_EQ(rig.pc().beepCount(), c.wantBeeps);
    }
}

TEST(SteppingCommandsTest, EngineDriverRecomputesWhatEachViewNeeds) {
    struct Case {
        const char* what;
        StepView view;
        bool planetsMove, moonMoves, notice, armed, stale;
    };
    // The solar view gets new planets but an old Moon, the Jupiter view gets neither, and both
    // leave the table incomplete. Only the sky view has the whole table recomputed, so code that
    // reads the Moon after a step must not rely on the other two.
    const Case cases[] = {
        {"solar", StepView::solar, true, false, true, true, true},
        {"Jupiter", StepView::jupiter, false, false, false, false, true},
        {"sky", StepView::sky, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitRig rig;
        rig.view.interval = {10, 0, 10};
        // A full copy, taken before the step changes the table in place. Ten days move Mars and
        // the Moon enough for a plain comparison to show whether they were recomputed.
        const BodyTable before = rig.engine.bodies;
        std::string noticeAtRedraw;
        // Row 23 is read inside the callback because the notice matters at the moment of redrawing
        // and may be gone once the command returns.
        runStepCommand(rig.ctx, c.view, StepCommand::forward, [&] { noticeAtRedraw = rig.text(23, 60, 15); });
        const BodyTable& after = rig.engine.bodies;
        EXPECT_EQ(after.rows[body::mars].helioLongitude != before.rows[body::mars].helioLongitude, c.planetsMove);
        EXPECT_EQ(after.moon.displayLongitude != before.moon.displayLongitude, c.moonMoves);
        EXPECT_EQ(noticeAtRedraw, c.notice ? "* CALCULATING *" : std::string(15, ' '));
        EXPECT_EQ(rig.pc().functionKeysArmed(), c.armed);
        EXPECT_EQ(!rig.engine.complete(), c.stale) << "the table of the new moment incomplete";
        // The instant must move even for the view that recomputes no bodies. Centuries are 36525
        // days long and count from Julian day 2415020.
        expectNear(timeBaseOf(rig.engine.instant, rig.observer).julianCenturies(),
                   (rig.engine.instant.julianDayLocalMean(rig.observer.eastLongitude()) - 2415020) / 36525, 1e-12,
                   "time base of the new moment");
    }
}

}  // namespace
}  // namespace orr::test::orbit
