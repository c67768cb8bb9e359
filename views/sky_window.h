// The geocentric sky window: set-up and centring on the selected body, and
// the drawing of edge marks, labels and every body with its symbol.
#pragma once

#include <string_view>

#include "engine/body_table.h"
#include "views/view_context.h"

namespace orr {


// What the sky window shows of a window body: name, constellation and place.
struct SkyBodyPlace {
    std::string_view name;
    std::string_view constellation;
    double raHours;
    double decDegrees;
};

// Window body 0 is the Sun and 3 the Moon; the others are BodyTable rows.
SkyBodyPlace skyBodyPlace(const BodyTable& bodies, int windowBody);

// The radius factor of a body's symbol: 1, and for the Sun and the Moon
// 1.65 / zoom (their apparent size) but never below 1.
double skySymbolRadius(int windowBody, double zoom);

// A number typed for the window body: itself when it is one of 0 to 10, else 0.
int windowBodyNumber(double n);

// Text screen cleared, graphics screen, key line, view rectangle, date line,
// legend, and the centre on the selected body.
void setUpSkyWindow(ViewContext& ctx);

// Edge marks, labels and all bodies over whatever the rectangle holds. When
// the selected body has left the window it is set up afresh and drawn again.
void drawSkyWindow(ViewContext& ctx);

}  // namespace orr
