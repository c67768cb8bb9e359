// The state the graphic views keep for the whole run, one part for each view:
// the step interval the moving views share, the orbit views, the sky window
// and the star map with its catalogue.
#pragma once

#include <array>
#include <functional>

#include "engine/observer_settings.h"
#include "engine/stars.h"
#include "views/star_projection.h"

namespace orr {

inline constexpr int skyWindowBodies = 11;  // window bodies 0 (Sun) to 10 (Halley's comet)

// The time step of the solar-system view, the Jupiter view and the sky window.
struct StepInterval {
    double stepDays = 0;       // as typed
    double stepHours = 0;      // as typed
    double stepTotalDays = 0;  // stepDays + stepHours / 24, 0 <= value < 10000
};

// The solar-system view and the Jupiter view: one screen, one key loop, two pictures.
enum class OrbitPicture { solarSystem, jupiterMoons };

struct OrbitViewState {
    OrbitPicture picture = OrbitPicture::solarSystem;
    double radius = 2;  // half-width in AU (the Jupiter view's is 1)
    bool showHalley = false;
    // Centres of the planets' orbit circles in world units, set at each full
    // draw of the solar-system view and used by the planet plots after it.
    std::array<double, 11> orbitCentreX{}, orbitCentreY{};
};

// A field of the sky as its labels show it: centre and edges (hours and
// degrees), the centre's azimuth and height, and where each window body was
// put in world units at the latest drawing.
struct SkyFrame {
    double centreRa = 0, centreDec = 0;
    double leftRa = 0, rightRa = 0, topDec = 0, bottomDec = 0;
    double centreAzimuth = 0, centreHeight = 0;
    std::array<double, skyWindowBodies> windowX{}, windowY{};
};

struct SkyWindowState : SkyFrame {
    int selectedBody = 0;  // window body number 0-10 (3 is the Moon)
    double zoom = 1;       // the window spans ±100·zoom world units
};

struct StarField {
    double fieldRa = 0;     // hours
    double fieldDec = 0;    // degrees
    double fieldWidth = 1;  // base width W in degrees (30 for every field but N's)
};

struct StarMapState : SkyFrame {
    StarField field;
    double zoom = 1;  // the shown width is fieldWidth·zoom degrees
    double localSiderealTime = 0;
    bool catalogueLoaded = false;
    StarCatalogue catalogue;       // the file's J2000 places
    bool motionsLoaded = false;    // the motion file beside the catalogue looked for
    StarMotions motions;           // from it; none known where it is missing or damaged
    StarCatalogue shown;           // the stars of the instant plotted last
    ProjectedStars projected;  // the stars' places in the field last plotted
};

struct ViewState {
    // How the views' date line shows the moment: on the user's clock where
    // the shell sets it, else (empty) as the observer keeps it.
    std::function<ObserverSettings(const ObserverSettings&)> shownMoment;
    StepInterval interval;
    OrbitViewState orbit;
    SkyWindowState sky;
    StarMapState starMap;
};

}  // namespace orr
