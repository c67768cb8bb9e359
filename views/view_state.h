// The state the graphic views keep for the whole run: the step interval and
// stepping state, the solar view's scale, the sky window, the star field and
// catalogue, and the Jupiter moons of the latest computation.
#pragma once

#include <array>

#include "engine/jupiter_moons.h"

namespace orr {

struct StepInterval {
    double stepDays = 0;       // as typed
    double stepHours = 0;      // as typed
    double stepTotalDays = 0;  // stepDays + stepHours / 24, 0 <= value < 10000
};

enum class StepInProgress { none, solar, sky };

struct StepState {
    bool continuous = false;
    StepInProgress inProgress = StepInProgress::none;
};

struct SkyWindow {
    double selectedBody = 0;  // window body number 0-10 (3 is the Moon)
    double centreRa = 0, centreDec = 0;
    double leftRa = 0, rightRa = 0, topDec = 0, bottomDec = 0;
    std::array<double, 11> windowX{}, windowY{};
    double symbolRadius = 1;
    double centreAzimuth = 0, centreHeight = 0;
};

struct StarField {
    double fieldRa = 0;     // hours
    double fieldDec = 0;    // degrees
    double fieldWidth = 1;  // base width W in degrees (30 for every field but N's)
};

inline constexpr int catalogueStars = 1572;

struct StarCatalogue {
    // Entry 0 stays empty; entries 1 to 1572 are the file's stars in file order.
    std::array<double, catalogueStars + 1> rightAscension{};  // radians
    std::array<double, catalogueStars + 1> declination{};     // radians
    std::array<double, catalogueStars + 1> magnitude{};
};

struct ViewState {
    StepInterval interval;
    StepState stepState;
    double viewRadius = 2;    // solar view's half-width in AU (also the Jupiter view's)
    int showHalley = 0;       // 0 or 1
    // Centres of the planets' orbit circles in world units, set at each full
    // draw of the solar-system view and used by the planet plots after it.
    std::array<double, 11> orbitCentreX{}, orbitCentreY{};
    bool jupiterMode = false; // on while the Jupiter view is current
    bool computeOnly = false; // the Galilean-moon computation draws nothing
    JupiterMoons jupiterMoons;
    double zoom = 1;          // the sky window's and the star map's zoom Z
    double phaseScale = 1;
    SkyWindow sky;
    StarField field;
    bool catalogueLoaded = false;
    StarCatalogue catalogue;
    bool askHour = false;
    double localSiderealTime = 0;
    // Set by steps of the solar and Jupiter views, which leave parts of the
    // BodyTable from an earlier moment; the next screen that shows those parts
    // makes a complete calculation first.
    bool bodiesStale = false;
};

}  // namespace orr
