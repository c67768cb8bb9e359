// The Moon's phase: which side is lit, where the terminator runs, and that
// the fill never leaks out of the disc, in every display mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sky_views_fixture.h"
#include "views/moon_phase.h"
#include "views/view_frame.h"

namespace orr::test {
namespace {

// A Moon drawn alone at the centre of a ±half window in one display mode.
class MoonPicture {
public:
    explicit MoonPicture(std::string_view mode) : rig_(mode) {
        rig_.pc().selectGraphicsMode(rig_.display.graphicsModeCode);
        openViewRect(rig_.pc(), rig_.display);
    }

    void draw(double k, double latitude, double rho, double half = 100, double zoom = 1) {
        Machine& pc = rig_.pc();
        pc.setWorldWindow(-half, -half, half, half);
        pc.clearViewRect();
        pc.drawCircle(0, 0, rho);
        drawMoonPhase(pc, rig_.display, {0, 0, rho, k, latitude, zoom});
        centre_ = rig_.pixelOf(0, 0, half);
        const SkyRig::Pixel edge = rig_.pixelOf(rho, 0, half);
        across_ = edge.x - centre_.x;
        up_ = across_ * 4.0 / 3.0 * rig_.display.screenHeight / rig_.display.screenWidth;
    }

    // Lit at a fraction of the radius along the centre row (+ to the right).
    bool litAt(double fraction) {
        return rig_.pc().pixel(centre_.x + static_cast<int>(std::lround(fraction * across_)), centre_.y) != 0;
    }

    // Lit pixels outside the disc, allowing two pixels for the outline and
    // the terminator's ends (some rows' half-ellipses stand up to 2 % above
    // and below the disc); a fill that ran out would light the frame of
    // pixels around the disc that is looked at here.
    int litOutside() {
        constexpr int margin = 6;
        const int x0 = centre_.x - static_cast<int>(across_) - margin, x1 = centre_.x + static_cast<int>(across_) + margin;
        const int y0 = centre_.y - static_cast<int>(up_) - margin, y1 = centre_.y + static_cast<int>(up_) + margin;
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double dx = (x - centre_.x) / (across_ + 2.0), dy = (y - centre_.y) / (up_ * 1.025 + 2.0);
                if (dx * dx + dy * dy > 1 && rig_.pc().pixel(x, y) != 0) ++n;
            }
        return n;
    }

    double across() const { return across_; }

private:
    SkyRig rig_;
    SkyRig::Pixel centre_{};
    double across_ = 0, up_ = 0;
};

constexpr double north = 50, south = -33;

struct PhaseCase {
    const char* what;
    double k, latitude;
    std::vector<double> lit, dark;  // fractions of the radius along the centre row
};

const PhaseCase phaseCases[] = {
    {"new Moon, waxing", 0.02, north, {}, {-0.5, 0, 0.5}},
    {"new Moon, waning", -0.03, north, {}, {-0.5, 0, 0.5}},
    {"full Moon, waxing", 0.97, north, {-0.5, 0, 0.5}, {}},
    {"full Moon, waning", -0.99, north, {-0.5, 0, 0.5}, {}},
    {"thin waxing crescent", 0.05, north, {0.92}, {-0.5, 0, 0.5}},
    {"waxing crescent, second row", 0.15, north, {0.85}, {-0.5, 0, 0.3}},
    {"waxing crescent 0.25 from the north", 0.25, north, {0.7}, {-0.5, 0, 0.2}},
    {"waxing crescent 0.25 from the south", 0.25, south, {-0.7}, {0.5, 0, -0.2}},
    {"near-half waxing", 0.35, north, {0.5}, {-0.5, 0.1}},
    {"half Moon from the north", 0.5, north, {0.5}, {-0.5}},
    {"half Moon from the south", 0.5, south, {-0.5}, {0.5}},
    {"waxing gibbous near half", 0.65, north, {0, 0.5}, {-0.5}},
    {"waning gibbous 0.75 from the north", -0.75, north, {-0.5, 0, 0.2}, {0.7}},
    {"waning gibbous 0.75 from the south", -0.75, south, {0.5, 0, -0.2}, {-0.7}},
    {"waxing gibbous, second row", 0.85, north, {-0.3, 0, 0.5}, {-0.8}},
    {"thick waxing gibbous", 0.95, north, {-0.7, 0, 0.5}, {-0.92}},
    {"waning crescent", -0.25, north, {-0.7}, {0.5, 0, -0.2}},
};

TEST(MoonPhase, LitSideAndTerminatorInEveryMode) {
    for (std::string_view mode : {"1", "2", "3", "4", "5"}) {
        MoonPicture moon(mode);
        for (const PhaseCase& c : phaseCases) {
            moon.draw(c.k, c.latitude, 60, 100, 0.5);
            const std::string what = std::string("mode ") + std::string(mode) + ", " + c.what;
            for (double f : c.lit) EXPECT_TRUE(moon.litAt(f)) << what << ": lit at " << f;
            for (double f : c.dark) EXPECT_FALSE(moon.litAt(f)) << what << ": dark at " << f;
            EXPECT_EQ(moon.litOutside(), 0) << what << ": the fill ran out of the disc";
        }
    }
}

TEST(MoonPhase, ModeTwoAtZoomOneStillLightsTheRightSide) {
    MoonPicture moon("2");
    moon.draw(0.25, north, 60, 100, 1);
    EXPECT_TRUE(moon.litAt(0.7));
    EXPECT_FALSE(moon.litAt(-0.5));
    EXPECT_EQ(moon.litOutside(), 0);
}

TEST(MoonPhase, TheTerminatorOfACrescentBulgesTowardsTheLitSide) {
    // k = 0.25: the third row's half-ellipse is 0.425 / 1.04 of the radius wide.
    MoonPicture moon("1");
    moon.draw(0.25, north, 60, 100, 0.5);
    int firstLit = 0;
    while (firstLit < moon.across() && !moon.litAt(firstLit / moon.across())) ++firstLit;
    expectNear(firstLit / moon.across(), 0.425 / 1.04, 0.03, "terminator on the centre row");
}

TEST(MoonPhase, NoFillLeaksAtAnySizeOrPhase) {
    // The sky window's Moon at zoom 1 and 0.125, the star map's at zoom 1/16,
    // and a large disc, through the whole range of phases.
    struct Size {
        double rho, half;
    };
    const Size sizes[] = {{1.65, 100}, {1.65, 12.5}, {26.4, 100}, {60, 100}};
    for (std::string_view mode : {"1", "2", "3", "4", "5"}) {
        MoonPicture moon(mode);
        for (const Size& size : sizes)
            for (int step = -99; step <= 99; step += 3)
                for (double latitude : {north, south}) {
                    const double k = step / 100.0;
                    moon.draw(k, latitude, size.rho, size.half, 0.5);
                    EXPECT_EQ(moon.litOutside(), 0) << "mode " << mode << " k " << k << " rho " << size.rho
                                                    << " half " << size.half << " latitude " << latitude;
                }
    }
}

}  // namespace
}  // namespace orr::test
