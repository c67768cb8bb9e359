// The key loop the solar-system and Jupiter views share: which keys end it,
// which it ignores, and the function keys it discards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "orbit_rig.h"

namespace orr::test::orbit {
namespace {

TEST(OrbitKeysTest, EveryFunctionKeyEndsTheLoopWithItsNumber) {
    for (int key = 1; key <= 10; ++key) {
        OrbitRig rig;
        enterSolarView(rig.ctx);
        rig.pc().armFunctionKeys();
        rig.tm.console.press(fKey(key));
        EXPECT_EQ(orbitViewKeyLoop(rig.ctx), key);
    }
}

TEST(OrbitKeysTest, OtherKeysChangeNothing) {
    OrbitRig rig;
    enterSolarView(rig.ctx);
    auto before = rig.picture();
    for (KeyText key : {extendedKey(scan::up), extendedKey(scan::left), extendedKey(scan::down)})
        rig.tm.console.press(key);
    EXPECT_EQ(rig.runKeys("xz19 \r\x1bpmPM"), 10);
    EXPECT_EQ(rig.picture(), before);
    EXPECT_EQ(rig.pc().beepCount(), 1);
    EXPECT_EQ(rig.view.orbit.radius, 2);
}

TEST(OrbitKeysTest, FunctionKeysPendingBeforeTheLoopOrDuringAnEntryAreDiscarded) {
    OrbitRig rig;
    enterSolarView(rig.ctx);
    rig.pc().armFunctionKeys();
    rig.tm.console.press(fKey(5));
    (void)rig.pc().pollKey();  // F5 becomes pending before the loop starts
    rig.tm.console.press("t");
    rig.tm.console.press(fKey(7));  // typed during the interval entry
    for (char c : std::string("1\r2\r")) rig.tm.console.press(std::string(1, c));
    rig.tm.console.press(fKey(3));
    EXPECT_EQ(orbitViewKeyLoop(rig.ctx), 3);
    EXPECT_EQ(rig.view.interval.stepHours, 2);
}

TEST(OrbitKeysTest, ZoomingOutHasNoLimitButStaysFinite) {
    OrbitRig rig;
    enterSolarView(rig.ctx);
    rig.runKeys(std::string(500, 'o'));
    EXPECT_TRUE(std::isfinite(rig.view.orbit.radius * 150));
    EXPECT_GT(rig.view.orbit.radius, 1e300);
    EXPECT_EQ(rig.text(1, 1, 29), "SOLAR SYSTEM         radius =");
    rig.runKeys("i");
    EXPECT_GT(rig.view.orbit.radius, 1e299);
}

}  // namespace
}  // namespace orr::test::orbit
