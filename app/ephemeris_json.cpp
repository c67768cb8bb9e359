// Field tables of the engine's records and the JSON object built from them.
#include "app/ephemeris_json.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace orr {

namespace {
using Json = EphemerisJson;

// Turns one calculated moment into a JSON object, then into text, and searches that object for
// numbers JSON cannot hold. Tables pair a JSON key with a pointer to a double member, and
// putNumbers copies what they list, so a new number in these records needs only a table entry.
// momentJson assembles the root; the Sun, the Moon and the rows other than the Earth's share the
// SkyPlace fields. A search for non-finite numbers has to run on the object, because in the text
// they are only null.
template <class Record>
struct NumberField {
    const char* name;
    double Record::*member;
};

constexpr auto skyNumbers = std::to_array<NumberField<SkyPlace>>({
    {"rightAscension", &SkyPlace::rightAscension}, {"raHour", &SkyPlace::raHour},
    {"raMinute", &SkyPlace::raMinute},             {"declination", &SkyPlace::declination},
    {"decDegree", &SkyPlace::decDegree},           {"decMinute", &SkyPlace::decMinute},
    {"horizonCosine", &SkyPlace::horizonCosine},   {"riseTime", &SkyPlace::riseTime},
    {"transitTime", &SkyPlace::transitTime},       {"setTime", &SkyPlace::setTime},
    {"riseHour", &SkyPlace::riseHour},             {"riseMinute", &SkyPlace::riseMinute},
    {"transitHour", &SkyPlace::transitHour},       {"transitMinute", &SkyPlace::transitMinute},
    {"setHour", &SkyPlace::setHour},               {"setMinute", &SkyPlace::setMinute},
});

constexpr auto sunNumbers = std::to_array<NumberField<SunRecord>>({
    {"meanLongitude", &SunRecord::meanLongitude}, {"meanAnomaly", &SunRecord::meanAnomaly},
    {"eccentricity", &SunRecord::eccentricity},   {"obliquity", &SunRecord::obliquity},
    {"trueAnomaly", &SunRecord::trueAnomaly},     {"trueLongitude", &SunRecord::trueLongitude},
    {"distance", &SunRecord::distance},
});

constexpr auto moonNumbers = std::to_array<NumberField<MoonRecord>>({
    {"meanLongitude", &MoonRecord::meanLongitude},
    {"meanAnomaly", &MoonRecord::meanAnomaly},
    {"meanElongation", &MoonRecord::meanElongation},
    {"latitudeArgument", &MoonRecord::latitudeArgument},
    {"longitude", &MoonRecord::longitude},
    {"latitude", &MoonRecord::latitude},
    {"displayLongitude", &MoonRecord::displayLongitude},
    {"phaseElongation", &MoonRecord::phaseElongation},
    {"phaseAngle", &MoonRecord::phaseAngle},
    {"illuminatedFraction", &MoonRecord::illuminatedFraction},
});

// The heliocentric fields come first; the Earth's row has these alone, up to
// trueAnomaly (its orbit, derived from the Sun).
constexpr std::size_t earthFieldCount = 7;
// The order matters: the Earth's object takes a prefix of this table. A field inserted before
// trueAnomaly would push trueAnomaly out of that object unless earthFieldCount grows with it.
constexpr auto rowNumbers = std::to_array<NumberField<BodyRow>>({
    {"meanLongitude", &BodyRow::meanLongitude},
    {"eccentricity", &BodyRow::eccentricity},
    {"inclination", &BodyRow::inclination},
    {"perihelionArgument", &BodyRow::perihelionArgument},
    {"nodeLongitude", &BodyRow::nodeLongitude},
    {"semiMajorAxis", &BodyRow::semiMajorAxis},
    {"trueAnomaly", &BodyRow::trueAnomaly},
    {"meanAnomaly", &BodyRow::meanAnomaly},
    {"helioLongitude", &BodyRow::helioLongitude},
    {"geoLongitude", &BodyRow::geoLongitude},
    {"geoDistance", &BodyRow::geoDistance},
    {"elongation", &BodyRow::elongation},
    {"semiDiurnalArc", &BodyRow::semiDiurnalArc},
});
// putNumbers stops quietly at the table's end, so a count that is too large would go unnoticed at
// run time; here it stops the build. The order of the fields is not checked.
static_assert(earthFieldCount <= rowNumbers.size());

// N is deduced from the table, and a smaller count copies only its first fields. A key already in
// the object is overwritten, so tables put into the same object, such as rowNumbers and
// skyNumbers, must not share a name.
template <class Record, std::size_t N>
void putNumbers(Json& object, const Record& record, const std::array<NumberField<Record>, N>& fields,
                std::size_t count = N) {
    for (std::size_t k = 0; k < count && k < N; ++k) object[fields[k].name] = record.*fields[k].member;
}

void putSkyPlace(Json& object, const SkyPlace& place) {
    putNumbers(object, place, skyNumbers);
    object["constellation"] = place.constellation;
    object["riseFlag"] = place.riseFlag;
}

Json rowObject(int number, const BodyRow& row) {
    Json object;
    object["number"] = number;
    if (number == body::earth) {
        object["name"] = "EARTH";
        // Copies indexes 0 to 6, meanLongitude to trueAnomaly, and returns before the sky place is
        // added. Readers of the Earth's object therefore find no geoLongitude or riseTime in it.
        putNumbers(object, row, rowNumbers, earthFieldCount);
        return object;
    }
    object["name"] = row.name;
    putNumbers(object, row, rowNumbers);
    putSkyPlace(object, row);
    return object;
}

Json observerObject(const ObserverSettings& observer) {
    return Json{{"year", observer.year},         {"month", observer.month},
                {"day", observer.day},           {"hour", observer.hour},
                {"latitude", observer.latitude}, {"longitude", observer.longitude},
                {"hemisphereSign", observer.hemisphereSign}, {"eastLongitude", observer.eastLongitude()}};
}

Json jupiterObject(const JupiterMoons& jupiterMoons) {
    // Started as an array, so that it would print as [] and not null if nothing were added. The
    // moons carry no name: their position is what tells them apart.
    Json moons = Json::array();
    for (const GalileanMoon& m : jupiterMoons.moons)
        moons.push_back(Json{{"u", m.u}, {"r", m.r}, {"x", m.x}, {"y", m.y}, {"skyOffset", m.skyOffset}});
    return Json{{"delta", jupiterMoons.delta}, {"moons", moons}};
}
}  // namespace

Json momentJson(const EphemerisMoment& moment) {
    const EngineState& state = moment.state;
    Json root;
    root["julianDay"] = state.time.julianDay();
    root["julianCenturies"] = state.time.julianCenturies();
    root["localSiderealTime"] = moment.localSiderealTime;
    root["observer"] = observerObject(moment.observer);

    Json sun;
    putNumbers(sun, state.bodies.sun, sunNumbers);
    putSkyPlace(sun, state.bodies.sun);
    root["sun"] = sun;

    Json moon;
    moon["name"] = state.bodies.moon.name;
    putNumbers(moon, state.bodies.moon, moonNumbers);
    putSkyPlace(moon, state.bodies.moon);
    root["moon"] = moon;

    Json rows = Json::array();
    // i is both the body's number and its index in rows, and lastRow is included. The JSON array
    // starts at firstRow instead of 0, so readers should go by "number" and not by position.
    for (int i = body::firstRow; i <= body::lastRow; ++i)
        rows.push_back(rowObject(i, state.bodies.rows[static_cast<std::size_t>(i)]));
    root["bodies"] = rows;
    root["jupiterMoons"] = jupiterObject(moment.jupiterMoons);
    return root;
}

// dump indents by two spaces and writes NaN and infinity as null without failing.
std::string ephemerisJsonText(const Json& object) { return object.dump(2) + "\n"; }

// Searches depth first and returns the path of the first NaN or infinity, or nullopt when there is
// none. Integers, strings and flags pass. Test the optional itself, not its text: a bare
// non-finite number gives an empty path, which still means found.
std::optional<std::string> firstNonFinite(const Json& object) {
    if (object.is_number_float()) {
        if (std::isfinite(object.get<double>())) return std::nullopt;
        // Found, but a number does not know its own key; the calls above put the path in front as
        // they return.
        return std::string();
    }
    if (object.is_object()) {
        // A dot joins two keys, but none goes before an index or after the last key. A NaN
        // riseTime in the third body comes back as "", then "riseTime", "[2].riseTime" and at last
        // "bodies[2].riseTime".
        for (const auto& [key, value] : object.items())
            if (auto inner = firstNonFinite(value)) return key + (inner->empty() || (*inner)[0] == '[' ? "" : ".") + *inner;
    } else if (object.is_array()) {
        for (std::size_t k = 0; k < object.size(); ++k)
            if (auto inner = firstNonFinite(object[k]))
                return "[" + std::to_string(k) + "]" + (inner->empty() || (*inner)[0] == '[' ? "" : ".") + *inner;
    }
    return std::nullopt;
}

}  // namespace orr
