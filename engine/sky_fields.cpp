// The field tables: each entry reads one number or text of one body of a
// sky, or a piece of a number as the pages print it.
#include "engine/sky_fields.h"

#include <algorithm>
#include <cctype>

#include "engine/display_parts.h"
#include "engine/rise_flag_text.h"

namespace orr {
namespace {

using Cell = FieldCell;
using Kind = FieldCell::Kind;

// The body number is used as an array index without a bounds check, so row must lie in 0 to 11;
// BodyChoice rows 1 to 10 do.
const RowInSky& rowOf(const Sky& m, int row) { return m.bodies.row(row); }
// These three share one signature so that each can be the Place argument of the templates below;
// the Sun and the Moon have one record each and ignore the row number.
const SkyBody& sunPlace(const Sky& m, int) { return m.bodies.sun; }
const SkyBody& moonPlace(const Sky& m, int) { return m.bodies.moon; }
const SkyBody& rowPlace(const Sky& m, int row) { return rowOf(m, row); }

// The numbers of a place, and the pieces the pages print them in.
double rightAscension(const SkyBody& b) { return b.place.rightAscension; }
double raHour(const SkyBody& b) { return wholePart(b.place.rightAscension); }
double raMinute(const SkyBody& b) { return minutePart(b.place.rightAscension); }
double declination(const SkyBody& b) { return b.place.declination; }
double decDegree(const SkyBody& b) { return wholePart(b.place.declination); }
double decMinute(const SkyBody& b) { return arcminutePart(b.place.declination); }
// This and semiDiurnalArc come from the crossing record inside the day's events, not from the
// place.
double horizonCosine(const SkyBody& b) { return b.events.crossing.horizonCosine; }
double riseTime(const SkyBody& b) { return b.events.rise; }
double transitTime(const SkyBody& b) { return b.events.transit; }
double setTime(const SkyBody& b) { return b.events.set; }
double riseHour(const SkyBody& b) { return wholePart(b.events.rise); }
double riseMinute(const SkyBody& b) { return minutePart(b.events.rise); }
double transitHour(const SkyBody& b) { return wholePart(b.events.transit); }
double transitMinute(const SkyBody& b) { return minutePart(b.events.transit); }
double setHour(const SkyBody& b) { return wholePart(b.events.set); }
double setMinute(const SkyBody& b) { return minutePart(b.events.set); }

using PlaceOf = const SkyBody& (*)(const Sky&, int);
using PlaceNumber = double (*)(const SkyBody&);

// The member pointer is a template argument, so each instantiation is a plain function without
// captured state, which is what CellReader, a function pointer, can hold.
template <auto Member>
Cell sunNumber(const Sky& m, int) { return {Kind::number, m.bodies.sun.orbit.*Member, {}}; }
// Member points into MoonNumbers; it applies to the Moon's record because MoonInSky derives from
// MoonNumbers.
template <auto Member>
Cell moonNumber(const Sky& m, int) { return {Kind::number, m.bodies.moon.*Member, {}}; }
template <auto Member>
Cell rowNumber(const Sky& m, int row) { return {Kind::number, rowOf(m, row).*Member, {}}; }
template <auto Member>
Cell orbitNumber(const Sky& m, int row) { return {Kind::number, rowOf(m, row).orbit.*Member, {}}; }
Cell semiDiurnalArc(const Sky& m, int row) { return {Kind::number, rowOf(m, row).events.crossing.semiDiurnalArc, {}}; }
// Two choices made at compile time: Place finds the body in the sky and Number reads one value of
// it. For example skyNumber<rowPlace, raHour> with row 4 gives the hour part of Mars's right
// ascension.
template <PlaceOf Place, PlaceNumber Number>
Cell skyNumber(const Sky& m, int row) { return {Kind::number, Number(Place(m, row)), {}}; }
// The cell holds a view, not a copy of the text. It is empty when the sky was computed with a
// scope that names no constellations.
template <PlaceOf Place>
Cell skyConstellation(const Sky& m, int row) { return {Kind::text, 0, Place(m, row).constellation}; }
template <PlaceOf Place>
Cell skyFlag(const Sky& m, int row) { return {Kind::text, 0, riseFlagText(Place(m, row).events.crossing.flag)}; }
// The number is the row argument itself, not something read from the sky, so the caller must pass
// the same row that the BodyChoice holds: 4 for Mars prints 4.
Cell rowWhole(const Sky&, int row) { return {Kind::whole, static_cast<double>(row), {}}; }
Cell rowName(const Sky& m, int row) { return {Kind::text, 0, rowOf(m, row).name}; }
Cell moonName(const Sky& m, int) { return {Kind::text, 0, m.bodies.moon.name}; }
// The name is a literal because the Earth's row is filled with its orbit alone.
Cell earthName(const Sky&, int) { return {Kind::text, 0, "EARTH"}; }

using Fields = std::vector<BodyField>;

// The fields every record with an equatorial place has, after its own.
template <PlaceOf P>
Fields skyFields() {
    // The order here is the output order of these 18 fields. The time, hour, minute and flag names
    // must stay spelled as in fromDayEvents, which recognises them by text.
    return {{"rightAscension", skyNumber<P, rightAscension>}, {"raHour", skyNumber<P, raHour>},
            {"raMinute", skyNumber<P, raMinute>}, {"declination", skyNumber<P, declination>},
            {"decDegree", skyNumber<P, decDegree>}, {"decMinute", skyNumber<P, decMinute>},
            {"horizonCosine", skyNumber<P, horizonCosine>},
            {"riseTime", skyNumber<P, riseTime>}, {"transitTime", skyNumber<P, transitTime>},
            {"setTime", skyNumber<P, setTime>}, {"riseHour", skyNumber<P, riseHour>},
            {"riseMinute", skyNumber<P, riseMinute>}, {"transitHour", skyNumber<P, transitHour>},
            {"transitMinute", skyNumber<P, transitMinute>}, {"setHour", skyNumber<P, setHour>},
            {"setMinute", skyNumber<P, setMinute>}, {"constellation", skyConstellation<P>},
            {"riseFlag", skyFlag<P>}};
}

// The heliocentric fields of a row come first; the Earth's row has these
// alone, up to trueAnomaly (its orbit, derived from the Sun).
const Fields orbitFields = {
    {"meanLongitude", orbitNumber<&RowOrbit::meanLongitude>}, {"eccentricity", orbitNumber<&RowOrbit::eccentricity>},
    {"inclination", orbitNumber<&RowOrbit::inclination>},
    {"perihelionArgument", orbitNumber<&RowOrbit::perihelionArgument>},
    {"nodeLongitude", orbitNumber<&RowOrbit::nodeLongitude>}, {"semiMajorAxis", orbitNumber<&RowOrbit::semiMajorAxis>},
    {"trueAnomaly", orbitNumber<&RowOrbit::trueAnomaly>}};

// Appends copies of the parts in the order given and keeps duplicates, so a name must not occur in
// two parts of the same record.
Fields joined(std::initializer_list<Fields> parts) {
    Fields all;
    for (const Fields& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The Sun's record has no name field, so "name" first enters allFieldNames with the Moon: 7 fields
// of its own and the 18 shared ones make 25.
const Fields sunFields = joined({{{"meanLongitude", sunNumber<&SolarOrbit::meanLongitude>},
                                  {"meanAnomaly", sunNumber<&SolarOrbit::meanAnomaly>},
                                  {"eccentricity", sunNumber<&SolarOrbit::eccentricity>},
                                  {"obliquity", sunNumber<&SolarOrbit::obliquity>},
                                  {"trueAnomaly", sunNumber<&SolarOrbit::trueAnomaly>},
                                  {"trueLongitude", sunNumber<&SolarOrbit::trueLongitude>},
                                  {"distance", sunNumber<&SolarOrbit::distance>}},
                                 skyFields<sunPlace>()});

// The Moon's 11 own fields and the 18 shared ones make 29.
const Fields moonFields = joined({{{"name", moonName},
                                   {"meanLongitude", moonNumber<&MoonNumbers::meanLongitude>},
                                   {"meanAnomaly", moonNumber<&MoonNumbers::meanAnomaly>},
                                   {"meanElongation", moonNumber<&MoonNumbers::meanElongation>},
                                   {"latitudeArgument", moonNumber<&MoonNumbers::latitudeArgument>},
                                   {"longitude", moonNumber<&MoonNumbers::longitude>},
                                   {"latitude", moonNumber<&MoonNumbers::latitude>},
                                   {"displayLongitude", moonNumber<&MoonNumbers::displayLongitude>},
                                   {"phaseElongation", moonNumber<&MoonNumbers::phaseElongation>},
                                   {"phaseAngle", moonNumber<&MoonNumbers::phaseAngle>},
                                   {"illuminatedFraction", moonNumber<&MoonNumbers::illuminatedFraction>}},
                                  skyFields<moonPlace>()});

// The mean anomaly stands after orbitFields rather than in it, because the Earth's record takes
// orbitFields whole and must end at trueAnomaly. orbitFields must also stay defined above this
// table: the vectors are initialised in order of definition, and a later one would be copied while
// still empty.
const Fields rowFields = joined({{{"number", rowWhole}, {"name", rowName}},
                                 orbitFields,
                                 {{"meanAnomaly", orbitNumber<&RowOrbit::meanAnomaly>},
                                  {"helioLongitude", rowNumber<&RowInSky::helioLongitude>},
                                  {"geoLongitude", rowNumber<&RowInSky::geoLongitude>},
                                  {"geoDistance", rowNumber<&RowInSky::geoDistance>},
                                  {"elongation", rowNumber<&RowInSky::elongation>},
                                  {"semiDiurnalArc", semiDiurnalArc}},
                                 skyFields<rowPlace>()});

// Nine fields: the number, the name and the seven of orbitFields.
const Fields earthFields = joined({{{"number", rowWhole}, {"name", earthName}}, orbitFields});

using Record = BodyChoice::Record;
// The order sets both the JSON order and the order in which allFieldNames meets new names. Names
// must be in capitals, since bodyNamed raises only the letters it is given.
constexpr auto bodies = std::to_array<BodyChoice>({
    {Record::sun, 0, "SUN"},           {Record::moon, 0, "MOON"},
    {Record::row, body::mercury, "MERCURY"}, {Record::row, body::venus, "VENUS"},
    {Record::row, body::earth, "EARTH"},     {Record::row, body::mars, "MARS"},
    {Record::row, body::jupiter, "JUPITER"}, {Record::row, body::saturn, "SATURN"},
    {Record::row, body::uranus, "URANUS"},   {Record::row, body::neptune, "NEPTUNE"},
    {Record::row, body::pluto, "PLUTO"},     {Record::row, body::halley, "HALLEY"},
});

}  // namespace

// The returned span views a table that lives as long as the program and does not change, so
// callers may keep it. The readers in it expect the row of the same BodyChoice.
std::span<const BodyField> fieldsOf(const BodyChoice& body) {
    switch (body.record) {
        case Record::sun: return sunFields;
        case Record::moon: return moonFields;
        case Record::row: return body.row == body::earth ? earthFields : rowFields;
    }
    // Reached only when record holds a value outside its three enumerators.
    return rowFields;
}

std::span<const BodyChoice> allBodies() { return bodies; }

// The comparison is exact, letter case included, and an unknown name gives false. horizonCosine
// and semiDiurnalArc give false too, although they are read from the same events record.
bool fromDayEvents(std::string_view field) {
    static constexpr auto eventFields = std::to_array<std::string_view>(
        {"riseTime", "transitTime", "setTime", "riseHour", "riseMinute", "transitHour", "transitMinute", "setHour",
         "setMinute", "riseFlag"});
    return std::find(eventFields.begin(), eventFields.end(), field) != eventFields.end();
}

// The source is kept per body, because a body's numbers may come from another theory than the one
// that filled the sky.
Theory sourceOf(const Sky& m, const BodyChoice& body) {
    switch (body.record) {
        case Record::sun: return m.bodies.sun.source;
        case Record::moon: return m.bodies.moon.source;
        case Record::row: return rowOf(m, body.row).source;
    }
    return m.theory();
}

const std::vector<std::string_view>& allFieldNames() {
    // Built once, at the first call, then shared. A name already in the list is skipped, so the
    // Sun gives 25 names, the Moon 9 more and the rows 10 more, 44 in all. The views point at the
    // string literals of the tables and stay valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const BodyChoice& body : bodies)
            for (const BodyField& field : fieldsOf(body))
                if (std::find(list.begin(), list.end(), field.name) == list.end()) list.push_back(field.name);
        return list;
    }();
    return names;
}

// Both ranges are given with their ends, so lengths must agree: "mars" finds MARS, while "mar" and
// an empty name find nothing.
std::optional<BodyChoice> bodyNamed(std::string_view name) {
    for (const BodyChoice& body : bodies)
        if (std::equal(name.begin(), name.end(), body.name.begin(), body.name.end(), [](char a, char b) {
                // The cast is needed because toupper is undefined for negative values, which a
                // plain char can hold for bytes beyond ASCII.
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            return body;
    return std::nullopt;
}

}  // namespace orr
