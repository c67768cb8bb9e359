// The sidereal-time line, the meridian field centre and the coordinate labels.
#include "views/sidereal_line.h"

#include <cmath>
#include <string>

#include "engine/angles.h"
#include "engine/sidereal_time.h"
#include "engine/zodiac.h"
#include "pages/number_template.h"
#include "platform/numeric_entry.h"

namespace orr {

namespace {

constexpr int lineRow = 1, hourColumn = 36, siderealColumn = 40;
constexpr double hoursPerDay = 24;
constexpr char degree = '\xF8';

double localSiderealTimeAt(const ObserverSettings& observer, double hour) {
    return siderealTime(observer.year, observer.month, observer.day, hour, observer.eastLongitude());
}

}  // namespace

void showSiderealLine(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    ObserverSettings& observer = ctx.observer;
    pc.printAt(lineRow, hourColumn, std::string(44, ' '));
    pc.printAt(lineRow, 1,
               "DATE: " + formatTemplate("#### ## ##", {observer.year, observer.month, observer.day}) +
                   "   HOUR (0 TO 24): " + formatTemplate("##", {observer.hour}));
    double hour = observer.hour;
    if (ctx.view.askHour) {
        pc.printAt(lineRow, hourColumn, "  ");
        pc.locate(lineRow, hourColumn);
        hour = enterNumber(pc);
        pc.printAt(lineRow, hourColumn, formatTemplate("##", {hour}));
        ctx.view.askHour = false;
    }
    const double lst = localSiderealTimeAt(observer, hour);
    ctx.view.localSiderealTime = lst;
    lowerIntoRange(hour, hoursPerDay, hoursPerDay);
    raiseIntoRange(hour, 0, hoursPerDay);
    observer.hour = hour;
    pc.printAt(lineRow, siderealColumn,
               "LOCAL SIDEREAL TIME: " + formatTemplate("##:##", {std::trunc(lst), minutePart(lst)}) + "  " +
                   std::string(constellationOf(lst)));
}

SkyCentre siderealFieldCentre(ViewContext& ctx) {
    ctx.pc.clearViewRect();
    ctx.view.zoom = 1;
    const double wholeHours = std::trunc(ctx.view.localSiderealTime);
    return {wholeHours, meridianDeclination(wholeHours)};
}

void writeSkyLabels(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    SkyWindow& sky = ctx.view.sky;
    const ObserverSettings& observer = ctx.observer;
    pc.printAt(2, 1, formatTemplate("##.##               ##.##                    ##.##",
                                    {sky.leftRa, sky.centreRa, sky.rightRa}));
    const HorizontalPlace place = horizontalCoordinates(sky.centreRa, sky.centreDec,
                                                        localSiderealTimeAt(observer, observer.hour),
                                                        observer.latitude);
    sky.centreAzimuth = place.azimuth;
    sky.centreHeight = place.height;
    pc.printAt(2, 26, formatTemplate(std::string("[####") + degree + "]", {sky.centreAzimuth}));
    pc.printAt(3, 52, formatTemplate("###.#", {sky.topDec}));
    pc.printAt(13, 52, formatTemplate("###.#", {sky.centreDec}));
    pc.printAt(14, 51, formatTemplate(std::string("[###") + degree + "]", {sky.centreHeight}));
    pc.printAt(23, 52, formatTemplate("###.#", {sky.bottomDec}));
}

}  // namespace orr
