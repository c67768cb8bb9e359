// The JSON object of a moment, its records built from the field tables.
#include "ephemeris/ephemeris_json.h"

#include "engine/sky_fields.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"

namespace orr {

namespace {
using Json = EphemerisJson;

// Turns a calculated sky into one ordered JSON object, turns that into text, and can search it for
// a number that is not finite. momentJson walks the bodies once; recordObject reads each one's
// cells through the field table, and cells become JSON numbers, integers or strings here. Keys
// keep the order in which they are assigned, so moving an assignment changes the output. A
// "source" is added only where a theory differs from the moment's, so its absence means the
// moment's own.
Json cellJson(const FieldCell& cell) {
    switch (cell.kind) {
        case FieldCell::Kind::number: return cell.number;
        // The cell holds a double; as an int it prints as 5 where the double would print as 5.0.
        case FieldCell::Kind::whole: return static_cast<int>(cell.number);
        case FieldCell::Kind::text: return std::string(cell.text);
    }
    return nullptr;
}

// The record's fields, and its source where that is not the moment's theory.
Json recordObject(const Sky& moment, const BodyChoice& body) {
    Json object;
    for (const BodyField& field : fieldsOf(body)) object[std::string(field.name)] = cellJson(field.read(moment, body.row));
    if (const Theory source = sourceOf(moment, body); source != moment.theory())
        object["source"] = std::string(theoryName(source));
    return object;
}

Json observerObject(const ObserverSettings& observer) {
    return Json{{"year", observer.year},         {"month", observer.month},
                {"day", observer.day},           {"hour", observer.hour},
                {"latitude", observer.latitude}, {"longitude", observer.longitude},
                {"hemisphereSign", observer.hemisphereSign}, {"eastLongitude", observer.eastLongitude()}};
}

constexpr std::string_view jupiterMoonsBody = "JUPITER MOONS";

Json jupiterObject(const Sky& moment) {
    // Made an array from the start, since a default Json is null and would print so if nothing
    // were added.
    Json moons = Json::array();
    for (const GalileanMoon& m : moment.jupiterMoons.moons)
        moons.push_back(Json{{"u", m.u}, {"r", m.r}, {"x", m.x}, {"y", m.y}, {"skyOffset", m.skyOffset}});
    Json object{{"delta", moment.jupiterMoons.delta}, {"moons", moons}};
    if (const Theory source = jupiterMoonsSource(moment); source != moment.theory())
        object["source"] = std::string(theoryName(source));
    return object;
}
}  // namespace

Theory jupiterMoonsSource(const Sky& moment) {
    return sourceOfBody(moment.theory(), jupiterMoonsBody, moment.instant);
}

Json momentJson(const Sky& moment) {
    Json root;
    root["julianDay"] = moment.julianDay();
    root["julianDayUT"] = moment.instant.julianDayUT();
    root["julianDayTT"] = moment.instant.julianDayTT();
    root["julianCenturies"] = julianCenturiesOf(moment.julianDay());
    root["localSiderealTime"] = moment.localSiderealTime;
    root["theory"] = std::string(theoryName(moment.theory()));
    root["observer"] = observerObject(moment.observer);

    // Rows are gathered apart and stored after the loop, which puts "bodies" behind the Sun and
    // Moon wherever the rows stand in allBodies.
    Json rows = Json::array();
    for (const BodyChoice& body : allBodies()) {
        switch (body.record) {
            case BodyChoice::Record::sun: root["sun"] = recordObject(moment, body); break;
            case BodyChoice::Record::moon: root["moon"] = recordObject(moment, body); break;
            case BodyChoice::Record::row: rows.push_back(recordObject(moment, body)); break;
        }
    }
    root["bodies"] = rows;
    root["jupiterMoons"] = jupiterObject(moment);
    return root;
}

std::string ephemerisJsonText(const Json& object) { return object.dump(2) + "\n"; }

// An empty string means that the value itself is at fault, and no string that all is finite. The
// search has to run on the object, because dump writes a NaN or an infinity as null.
std::optional<std::string> firstNonFinite(const Json& object) {
    if (object.is_number_float()) return std::isfinite(object.get<double>()) ? std::nullopt : std::optional(std::string());
    // The path of a value inside: ".name" of an object's member, "[k]" of an array's.
    const auto within = [](std::string step, const std::optional<std::string>& inner) {
        // The path grows from the inside out: "" becomes "geoDistance", then "[4].geoDistance",
        // then "bodies[4].geoDistance". An index directly after a name takes no dot.
        return step + (inner->empty() || inner->front() == '[' ? "" : ".") + *inner;
    };
    if (object.is_object()) {
        for (const auto& [key, value] : object.items())
            if (auto inner = firstNonFinite(value)) return within(key, inner);
    } else if (object.is_array()) {
        for (std::size_t k = 0; k < object.size(); ++k)
            if (auto inner = firstNonFinite(object[k])) return within("[" + std::to_string(k) + "]", inner);
    }
    return std::nullopt;
}

}  // namespace orr
