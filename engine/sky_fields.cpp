// The field tables: each entry reads one member of one record of a moment.
#include "engine/sky_fields.h"

#include <algorithm>
#include <cctype>

#include "engine/rise_flag_text.h"

namespace orr {
namespace {

using Cell = FieldCell;
using Kind = FieldCell::Kind;

const BodyRow& rowOf(const Sky& m, int row) { return m.state.bodies.rows[static_cast<std::size_t>(row)]; }
const SkyPlace& sunPlace(const Sky& m, int) { return m.state.bodies.sun; }
const SkyPlace& moonPlace(const Sky& m, int) { return m.state.bodies.moon; }
const SkyPlace& rowPlace(const Sky& m, int row) { return rowOf(m, row); }

template <auto Member>
Cell sunNumber(const Sky& m, int) { return {Kind::number, m.state.bodies.sun.*Member, {}}; }
template <auto Member>
Cell moonNumber(const Sky& m, int) { return {Kind::number, m.state.bodies.moon.*Member, {}}; }
template <auto Member>
Cell rowNumber(const Sky& m, int row) { return {Kind::number, rowOf(m, row).*Member, {}}; }
template <const SkyPlace& (*Place)(const Sky&, int), auto Member>
Cell skyNumber(const Sky& m, int row) { return {Kind::number, Place(m, row).*Member, {}}; }
template <const SkyPlace& (*Place)(const Sky&, int), auto Member>
Cell skyText(const Sky& m, int row) { return {Kind::text, 0, Place(m, row).*Member}; }
template <const SkyPlace& (*Place)(const Sky&, int)>
Cell skyFlag(const Sky& m, int row) { return {Kind::text, 0, riseFlagText(Place(m, row).riseFlag)}; }
Cell rowWhole(const Sky&, int row) { return {Kind::whole, static_cast<double>(row), {}}; }
Cell rowName(const Sky& m, int row) { return {Kind::text, 0, rowOf(m, row).name}; }
Cell moonName(const Sky& m, int) { return {Kind::text, 0, m.state.bodies.moon.name}; }
Cell earthName(const Sky&, int) { return {Kind::text, 0, "EARTH"}; }

using Fields = std::vector<BodyField>;

// The fields every record with an equatorial place has, after its own.
template <const SkyPlace& (*P)(const Sky&, int)>
Fields skyFields() {
    return {{"rightAscension", skyNumber<P, &SkyPlace::rightAscension>}, {"raHour", skyNumber<P, &SkyPlace::raHour>},
            {"raMinute", skyNumber<P, &SkyPlace::raMinute>}, {"declination", skyNumber<P, &SkyPlace::declination>},
            {"decDegree", skyNumber<P, &SkyPlace::decDegree>}, {"decMinute", skyNumber<P, &SkyPlace::decMinute>},
            {"horizonCosine", skyNumber<P, &SkyPlace::horizonCosine>},
            {"riseTime", skyNumber<P, &SkyPlace::riseTime>}, {"transitTime", skyNumber<P, &SkyPlace::transitTime>},
            {"setTime", skyNumber<P, &SkyPlace::setTime>}, {"riseHour", skyNumber<P, &SkyPlace::riseHour>},
            {"riseMinute", skyNumber<P, &SkyPlace::riseMinute>}, {"transitHour", skyNumber<P, &SkyPlace::transitHour>},
            {"transitMinute", skyNumber<P, &SkyPlace::transitMinute>}, {"setHour", skyNumber<P, &SkyPlace::setHour>},
            {"setMinute", skyNumber<P, &SkyPlace::setMinute>}, {"constellation", skyText<P, &SkyPlace::constellation>},
            {"riseFlag", skyFlag<P>}};
}

// The heliocentric fields of a row come first; the Earth's row has these
// alone, up to trueAnomaly (its orbit, derived from the Sun).
const Fields orbitFields = {
    {"meanLongitude", rowNumber<&BodyRow::meanLongitude>}, {"eccentricity", rowNumber<&BodyRow::eccentricity>},
    {"inclination", rowNumber<&BodyRow::inclination>}, {"perihelionArgument", rowNumber<&BodyRow::perihelionArgument>},
    {"nodeLongitude", rowNumber<&BodyRow::nodeLongitude>}, {"semiMajorAxis", rowNumber<&BodyRow::semiMajorAxis>},
    {"trueAnomaly", rowNumber<&BodyRow::trueAnomaly>}};

Fields joined(std::initializer_list<Fields> parts) {
    Fields all;
    for (const Fields& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Fields sunFields = joined({{{"meanLongitude", sunNumber<&SunRecord::meanLongitude>},
                                  {"meanAnomaly", sunNumber<&SunRecord::meanAnomaly>},
                                  {"eccentricity", sunNumber<&SunRecord::eccentricity>},
                                  {"obliquity", sunNumber<&SunRecord::obliquity>},
                                  {"trueAnomaly", sunNumber<&SunRecord::trueAnomaly>},
                                  {"trueLongitude", sunNumber<&SunRecord::trueLongitude>},
                                  {"distance", sunNumber<&SunRecord::distance>}},
                                 skyFields<sunPlace>()});

const Fields moonFields = joined({{{"name", moonName},
                                   {"meanLongitude", moonNumber<&MoonRecord::meanLongitude>},
                                   {"meanAnomaly", moonNumber<&MoonRecord::meanAnomaly>},
                                   {"meanElongation", moonNumber<&MoonRecord::meanElongation>},
                                   {"latitudeArgument", moonNumber<&MoonRecord::latitudeArgument>},
                                   {"longitude", moonNumber<&MoonRecord::longitude>},
                                   {"latitude", moonNumber<&MoonRecord::latitude>},
                                   {"displayLongitude", moonNumber<&MoonRecord::displayLongitude>},
                                   {"phaseElongation", moonNumber<&MoonRecord::phaseElongation>},
                                   {"phaseAngle", moonNumber<&MoonRecord::phaseAngle>},
                                   {"illuminatedFraction", moonNumber<&MoonRecord::illuminatedFraction>}},
                                  skyFields<moonPlace>()});

const Fields rowFields = joined({{{"number", rowWhole}, {"name", rowName}},
                                 orbitFields,
                                 {{"meanAnomaly", rowNumber<&BodyRow::meanAnomaly>},
                                  {"helioLongitude", rowNumber<&BodyRow::helioLongitude>},
                                  {"geoLongitude", rowNumber<&BodyRow::geoLongitude>},
                                  {"geoDistance", rowNumber<&BodyRow::geoDistance>},
                                  {"elongation", rowNumber<&BodyRow::elongation>},
                                  {"semiDiurnalArc", rowNumber<&BodyRow::semiDiurnalArc>}},
                                 skyFields<rowPlace>()});

const Fields earthFields = joined({{{"number", rowWhole}, {"name", earthName}}, orbitFields});

using Record = BodyChoice::Record;
constexpr auto bodies = std::to_array<BodyChoice>({
    {Record::sun, 0, "SUN"},           {Record::moon, 0, "MOON"},
    {Record::row, body::mercury, "MERCURY"}, {Record::row, body::venus, "VENUS"},
    {Record::row, body::earth, "EARTH"},     {Record::row, body::mars, "MARS"},
    {Record::row, body::jupiter, "JUPITER"}, {Record::row, body::saturn, "SATURN"},
    {Record::row, body::uranus, "URANUS"},   {Record::row, body::neptune, "NEPTUNE"},
    {Record::row, body::pluto, "PLUTO"},     {Record::row, body::halley, "HALLEY"},
});

}  // namespace

std::span<const BodyField> fieldsOf(const BodyChoice& body) {
    switch (body.record) {
        case Record::sun: return sunFields;
        case Record::moon: return moonFields;
        case Record::row: return body.row == body::earth ? earthFields : rowFields;
    }
    return rowFields;
}

std::span<const BodyChoice> allBodies() { return bodies; }

bool fromDayEvents(std::string_view field) {
    static constexpr auto eventFields = std::to_array<std::string_view>(
        {"riseTime", "transitTime", "setTime", "riseHour", "riseMinute", "transitHour", "transitMinute", "setHour",
         "setMinute", "riseFlag"});
    return std::find(eventFields.begin(), eventFields.end(), field) != eventFields.end();
}

Theory sourceOf(const Sky& m, const BodyChoice& body) {
    switch (body.record) {
        case Record::sun: return m.state.bodies.sun.source;
        case Record::moon: return m.state.bodies.moon.source;
        case Record::row: return rowOf(m, body.row).source;
    }
    return m.state.bodies.theory.used;
}

const std::vector<std::string_view>& allFieldNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const BodyChoice& body : bodies)
            for (const BodyField& field : fieldsOf(body))
                if (std::find(list.begin(), list.end(), field.name) == list.end()) list.push_back(field.name);
        return list;
    }();
    return names;
}

std::optional<BodyChoice> bodyNamed(std::string_view name) {
    for (const BodyChoice& body : bodies)
        if (std::equal(name.begin(), name.end(), body.name.begin(), body.name.end(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            return body;
    return std::nullopt;
}

}  // namespace orr
