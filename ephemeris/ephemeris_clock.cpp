// The clock's side of the ephemeris command: reading the moment on the clock
// and writing its civil times.
#include "ephemeris/ephemeris_clock.h"

#include <algorithm>
#include <array>

#include "engine/sky_fields.h"
#include "ephemeris/shown_number.h"
#include "clock/observer_clock.h"

namespace orr {
namespace {

// Carries times between the user's clock and the sky in both directions: a typed date and hour
// become the observer's local mean time, and a finished sky's moment and events are written back
// as civil text. requestClock comes first, since withPlace and observerOnClock work from its
// choice; withPlace has to act before the observer is read and observerOnClock after.
// addClockFields then rebuilds the finished JSON. The order of these names matters: eventOnClock
// takes the rise by index 0, the transit by index 1 and the set for the one left over.
constexpr std::array<std::string_view, 3> eventFields = {"riseTime", "transitTime", "setTime"};

// The place of a record: the Sun, the Moon or row `row`; nothing for a record without one.
const SkyBody* skyPlaceOf(const Sky& moment, BodyChoice::Record record, int row) {
    switch (record) {
        case BodyChoice::Record::sun: return &moment.bodies.sun;
        case BodyChoice::Record::moon: return &moment.bodies.moon;
        case BodyChoice::Record::row: break;
    }
    // Row numbers start at 1. The 0 that addClockFields passes for a row without a "number"
    // therefore ends here as no place, and its event twins become null.
    if (row < 1 || static_cast<std::size_t>(row) >= moment.bodies.rows.size()) return nullptr;
    return &moment.bodies.row(row);
}

// A record's members with each event field's civil twin after it.
EphemerisJson withTwins(const EphemerisJson& record, const Sky& moment, BodyChoice::Record kind, int row,
                        const ZoneRules& zone) {
    // Built as a new object because ordered JSON appends new keys at the end, while a twin has to
    // stand right after its field.
    EphemerisJson out = EphemerisJson::object();
    for (const auto& [key, value] : record.items()) {
        out[key] = value;
        if (!isEventField(key)) continue;
        const std::optional<std::string> civil = eventOnClock(moment, kind, row, key, zone);
        // The key is written even without a time, so "riseTime" is followed by "riseTimeCivil"
        // with null for a body that does not rise.
        out[key + std::string(civilTwinSuffix)] = civil ? EphemerisJson(*civil) : EphemerisJson(nullptr);
    }
    return out;
}

}  // namespace

std::variant<std::optional<ClockChoice>, Refusal> requestClock(const EphemerisRequest& request) {
    if (!request.clock.given()) return std::optional<ClockChoice>();
    auto chosen = chooseClock(request.clock, request.gazetteerFile);
    if (const std::string* refusal = std::get_if<std::string>(&chosen)) return Refusal{*refusal};
    return std::optional<ClockChoice>(std::get<ClockChoice>(std::move(chosen)));
}

EphemerisRequest withPlace(EphemerisRequest request, const ClockChoice& clock) {
    // Only a missing coordinate is filled, and as text, so that readObserver parses and
    // range-checks it like a typed one.
    if (!clock.place) return request;
    if (!request.latitude) request.latitude = shownNumber(clock.place->latitude);
    if (!request.longitude) request.longitude = shownNumber(clock.place->longitude);
    return request;
}

std::variant<ObserverSettings, Refusal> observerOnClock(const ObserverSettings& civil, const ClockChoice& clock,
                                                        std::string& note) {
    // A choice may hold a place and no zone; the typed hour then passes through unchanged.
    if (!clock.zone) return civil;
    auto observer = observerFromCivil(civil, *clock.zone, clock.fold, note);
    if (const std::string* refusal = std::get_if<std::string>(&observer)) return Refusal{*refusal};
    return std::get<ObserverSettings>(observer);
}

std::span<const std::string_view> eventFieldNames() { return eventFields; }

bool isEventField(std::string_view field) {
    return std::find(eventFields.begin(), eventFields.end(), field) != eventFields.end();
}

MomentOnClock momentOnClock(const Sky& moment, const ZoneRules& zone) {
    // One UT serves both the civil text and the offset, so the two agree even close to a change of
    // offset.
    const double ut = observerJulianDayUT(moment.observer);
    return {ut, civilTimeText(zone, ut), utcOffsetHours(zone, ut), zone.name()};
}

std::optional<std::string> eventOnClock(const Sky& moment, BodyChoice::Record record, int row,
                                        std::string_view field, const ZoneRules& zone) {
    const SkyBody* place = skyPlaceOf(moment, record, row);
    if (place == nullptr || !isEventField(field)) return std::nullopt;
    const bool transit = field == eventFields[1];
    const DayEvents& events = place->events;
    // The transit is exempt: a body that never sets still crosses the meridian, so only rise and
    // set are withheld.
    if (!transit && events.crossing.flag != RiseFlag::risesAndSets) return std::nullopt;
    const double hours = field == eventFields[0] ? events.rise : transit ? events.transit : events.set;
    const std::string text = civilTimeText(zone, eventJulianDayUT(moment.observer, hours));
    if (text.empty()) return std::nullopt;  // beyond the clock's years
    return text;
}

void addClockFields(EphemerisJson& object, const Sky& moment, const ZoneRules& zone) {
    const MomentOnClock clock = momentOnClock(moment, zone);
    // civilTime follows the moment's Julian days (julianDay, julianDayUT, julianDayTT).
    const std::string after = object.contains("julianDayTT") ? "julianDayTT" : "julianDay";
    EphemerisJson out = EphemerisJson::object();
    for (const auto& [key, value] : object.items()) {
        out[key] = value;
        // momentJson's object already has julianDayUT and keeps it; one with only julianDay comes
        // out as julianDay, julianDayUT, civilTime.
        if (key == "julianDay" && !object.contains("julianDayUT")) out["julianDayUT"] = clock.julianDayUT;
        if (key == after) out["civilTime"] = clock.civilTime;
    }
    out["observer"]["zone"] = clock.zone;
    out["observer"]["utcOffset"] = clock.utcOffset;
    using Record = BodyChoice::Record;
    if (out.contains("sun")) out["sun"] = withTwins(out["sun"], moment, Record::sun, 0, zone);
    if (out.contains("moon")) out["moon"] = withTwins(out["moon"], moment, Record::moon, 0, zone);
    if (out.contains("bodies"))
        for (EphemerisJson& row : out["bodies"]) row = withTwins(row, moment, Record::row, row.value("number", 0), zone);
    // Replaced only at the end, since the loop above reads the old object while the new one grows.
    object = std::move(out);
}

}  // namespace orr
