// The data pages' table filled from the sky's bodies, one part after another
// as far as the run's scope reaches.
#include "engine/body_table_writer.h"

#include <array>
#include <string>

#include "engine/display_parts.h"

namespace orr {

// Copies the computed sky bodies into the table the screens read, splitting angles and times into
// whole and minute parts on the way. fillBodyTable walks tableParts and runs each writer whose
// least scope the run reaches. The Sun, the rows and the Moon share writeBody for their common
// fields, then add their own. The writers fill separate fields, so a skipped one leaves its part
// of the table as it was.
void writeEquatorial(SkyPlace& place, const EquatorialPlace& equatorial) {
    place.rightAscension = equatorial.rightAscension;
    place.raHour = wholePart(equatorial.rightAscension);
    place.raMinute = minutePart(equatorial.rightAscension);
    place.declination = equatorial.declination;
    // Truncation keeps the sign: −5.5 gives −5. Between −1 and 0 the result is negative zero, so a
    // test for decDegree < 0 misses the sign there, while declination still has it.
    place.decDegree = wholePart(equatorial.declination);
    place.decMinute = arcminutePart(equatorial.declination);
}

void writeEvents(SkyPlace& place, const DayEvents& events) {
    place.horizonCosine = events.crossing.horizonCosine;
    // The flag goes along with the times, which are copied without looking at it.
    place.riseFlag = events.crossing.flag;
    place.riseTime = events.rise;
    place.transitTime = events.transit;
    place.setTime = events.set;
    place.riseHour = wholePart(events.rise);
    place.riseMinute = minutePart(events.rise);
    place.transitHour = wholePart(events.transit);
    place.transitMinute = minutePart(events.transit);
    place.setHour = wholePart(events.set);
    place.setMinute = minutePart(events.set);
}

namespace {

// The place, the events and the source; the constellation where asked.
void writeBody(SkyPlace& to, const SkyBody& from, bool withConstellation) {
    writeEquatorial(to, from.place);
    writeEvents(to, from.events);
    // The rows pass false because a run at orbitsOnly has not named their constellations; copying
    // then would overwrite the names an earlier complete run left.
    if (withConstellation) to.constellation = from.constellation;
    to.source = from.source;
}

void writeSun(BodyTable& table, const SkyBodies& bodies) {
    writeBody(table.sun, bodies.sun, true);
    // The base reference limits the assignment to the SolarOrbit part, so the SkyPlace fields just
    // written stay.
    SolarOrbit& orbit = table.sun;
    orbit = bodies.sun.orbit;
}

void writeRows(BodyTable& table, const SkyBodies& bodies) {
    for (int number = body::firstRow; number <= body::lastRow; ++number) {
        // The Earth has no place in its own sky; writeEarth fills its row.
        if (number == body::earth) continue;
        const RowInSky& from = bodies.row(number);
        BodyRow& to = table.rows[static_cast<std::size_t>(number)];
        writeBody(to, from, false);
        to.name = from.name;
        RowOrbit& orbit = to;
        orbit = from.orbit;
        to.helioLongitude = from.helioLongitude;
        to.geoLongitude = from.geoLongitude;
        to.geoDistance = from.geoDistance;
        to.elongation = from.elongation;
        to.semiDiurnalArc = from.events.crossing.semiDiurnalArc;
    }
}

// The Earth's row is its orbit alone.
void writeEarth(BodyTable& table, const SkyBodies& bodies) {
    BodyRow& to = table.rows[body::earth];
    RowOrbit& orbit = to;
    orbit = bodies.row(body::earth).orbit;
    to.source = bodies.row(body::earth).source;
}

void writeConstellations(BodyTable& table, const SkyBodies& bodies) {
    for (int number = body::firstRow; number <= body::lastRow; ++number)
        if (number != body::earth)
            table.rows[static_cast<std::size_t>(number)].constellation = bodies.row(number).constellation;
}

void writeMoon(BodyTable& table, const SkyBodies& bodies) {
    const MoonInSky& from = bodies.moon;
    MoonRecord& to = table.moon;
    writeBody(to, from, true);
    to.name = from.name;
    MoonNumbers& numbers = to;
    // Only the MoonNumbers part is assigned here, leaving the name and place above intact.
    numbers = from;
}

void writeMark(BodyTable& table, const SkyBodies& bodies) { table.theory = bodies.theory; }

// Each part of the table with the least scope that computes it.
struct TablePart {
    CalculationScope from;
    void (*write)(BodyTable&, const SkyBodies&);
};
// No entry starts at timeBaseOnly, so such a run leaves even the theory mark alone and it still
// belongs to the numbers in the table.
constexpr std::array<TablePart, 6> tableParts = {{{CalculationScope::orbitsOnly, writeMark},
                                                  {CalculationScope::orbitsOnly, writeSun},
                                                  {CalculationScope::orbitsOnly, writeRows},
                                                  {CalculationScope::orbitsOnly, writeEarth},
                                                  {CalculationScope::complete, writeConstellations},
                                                  {CalculationScope::complete, writeMoon}}};

bool reaches(CalculationScope scope, CalculationScope part) {
    // Compares the enumerators' values, so CalculationScope must list its scopes from the least to
    // the greatest.
    return static_cast<int>(scope) >= static_cast<int>(part);
}

}  // namespace

void fillBodyTable(BodyTable& table, const SkyBodies& bodies, CalculationScope scope) {
    for (const TablePart& part : tableParts)
        if (reaches(scope, part.from)) part.write(table, bodies);
}

}  // namespace orr
