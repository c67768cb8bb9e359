// The sidereal-time line, the meridian field centre and the coordinate labels.
#include "views/sidereal_line.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/angles.h"
#include "engine/precise/precise_theory.h"
#include "engine/sidereal_time.h"
#include "engine/zodiac.h"
#include "screenkit/number_template.h"
#include "platform/numeric_entry.h"
#include "views/sky_window_text.h"

namespace orr {

namespace {

// Turns the observer's date, hour and place into the texts around the star pictures.
// showSiderealLine leaves the sidereal time in ctx.view.starMap, and siderealFieldCentre reads it
// there, so the line has to be shown before the centre is asked for. writeSkyLabels does not use
// that stored value: it computes the time again from the observer's hour, and puts the centre's
// azimuth and height back into the frame.
constexpr int lineRow = 1, hourColumn = 36, siderealColumn = 40;
constexpr char degree = '\xF8';

// Mean sidereal time in the faithful theory, apparent in the precise one.
double localSiderealTimeAt(const ViewContext& ctx, double hour) {
    return localSiderealTimeOf(ctx.engine.theory, ctx.observer, hour);
}

// Row 2: the right ascension labels; the azimuth then covers columns 26 to 32.
constexpr std::string_view raLabelTemplate = "##.##               ##.##                    ##.##";
constexpr int azimuthColumn = 26, azimuthEnd = 32;

// Written around the azimuth's place, which is rewritten right after, so
// that an unchanged row costs nothing.
void writeRaLabels(Machine& pc, const std::string& labels) {
    // The slices below count on the template's exact length. Text of another length has its later
    // fields shifted, so the row is written whole, azimuth columns included.
    if (labels.size() != raLabelTemplate.size()) {  // a value too wide for its field
        pc.printAt(2, 1, labels);
        return;
    }
    const auto view = std::string_view(labels);
    printChanged(pc, 2, 1, view.substr(0, azimuthColumn - 1));
    // Index 32 is column 33, the first one after the azimuth.
    printChanged(pc, 2, azimuthEnd + 1, view.substr(azimuthEnd));
}

}  // namespace

void showSiderealLine(ViewContext& ctx, HourEntry entry) {
    Machine& pc = ctx.pc;
    ObserverSettings& observer = ctx.observer;
    pc.printAt(lineRow, hourColumn, std::string(44, ' '));
    pc.printAt(lineRow, 1,
               "DATE: " + formatTemplate("#### ## ##", {observer.year, observer.month, observer.day}) +
                   "   HOUR (0 TO 24): " + formatTemplate("##", {observer.hour}));
    double hour = observer.hour;
    if (entry == HourEntry::asked) {
        pc.printAt(lineRow, hourColumn, "  ");
        pc.locate(lineRow, hourColumn);
        hour = enterNumber(pc);
        pc.printAt(lineRow, hourColumn, formatTemplate("##", {hour}));
    }
    // Taken before the hour is brought into range: typing 25 shows the sidereal time for hour 25
    // of the date, while the hour kept is 1 and the date stays as it was.
    const double lst = localSiderealTimeAt(ctx, hour);
    ctx.view.starMap.localSiderealTime = lst;
    lowerIntoRange(hour, hoursPerDay, hoursPerDay);
    raiseIntoRange(hour, 0, hoursPerDay);
    observer.hour = hour;
    pc.printAt(lineRow, siderealColumn,
               "LOCAL SIDEREAL TIME: " + formatTemplate("##:##", {std::trunc(lst), minutePart(lst)}) + "  " +
                   std::string(constellationOf(lst)));
}

SkyCentre siderealFieldCentre(ViewContext& ctx) {
    ctx.pc.clearViewRect();
    ctx.view.starMap.zoom = 1;
    // Dropping the fraction centres the field on a whole hour: 13.75 gives right ascension 13,
    // with the declination for 13 as well.
    const double wholeHours = std::trunc(ctx.view.starMap.localSiderealTime);
    return {wholeHours, meridianDeclination(wholeHours)};
}

void writeSkyLabels(ViewContext& ctx, SkyFrame& sky) {
    Machine& pc = ctx.pc;
    const ObserverSettings& observer = ctx.observer;
    // This row goes first, since an overlong one runs over the azimuth's columns, which are
    // written further down.
    writeRaLabels(pc, formatTemplate(raLabelTemplate, {sky.leftRa, sky.centreRa, sky.rightRa}));
    const HorizontalPlace place = horizontalCoordinates(sky.centreRa, sky.centreDec,
                                                        localSiderealTimeAt(ctx, observer.hour),
                                                        observer.latitude);
    sky.centreAzimuth = place.azimuth;
    sky.centreHeight = place.height;
    printChanged(pc, 2, azimuthColumn, formatTemplate(std::string("[####") + degree + "]", {sky.centreAzimuth}));
    printChanged(pc, 3, 52, formatTemplate("###.#", {sky.topDec}));
    printChanged(pc, 13, 52, formatTemplate("###.#", {sky.centreDec}));
    // Starting one column further left puts the digits in columns 52 to 54, under the whole-degree
    // places of the declination above.
    printChanged(pc, 14, 51, formatTemplate(std::string("[###") + degree + "]", {sky.centreHeight}));
    printChanged(pc, 23, 52, formatTemplate("###.#", {sky.bottomDec}));
}

}  // namespace orr
