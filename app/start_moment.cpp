// The starting moment: the options checked as the ephemeris command checks
// them, then moved from the clock onto the program's local mean time.
#include "app/start_moment.h"

#include <chrono>

#include "ephemeris/shown_number.h"
#include "clock/observer_clock.h"

namespace orr {

// Turns the clock, date and place options into the observer the program starts with. The clock is
// chosen first, because its place can supply a missing latitude or longitude; the values are then
// checked together, and last the hour is moved to local mean time, either from the present instant
// or from the zone's clock. The present instant is passed in as a Julian day, so readStartMoment
// itself reads no system clock.
double julianDayUTNow() {
    constexpr double unixEpochJulianDay = 2440587.5, secondsPerDay = 86400;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Julian days begin at noon, hence the half: 43200 seconds after the epoch give 2440587.5 +
    // 0.5 = 2440588.0.
    return unixEpochJulianDay + std::chrono::duration<double>(since).count() / secondsPerDay;
}

std::variant<std::optional<StartMoment>, Refusal> readStartMoment(const StartRequest& request, const std::string& today,
                                                                  const std::filesystem::path& gazetteerFile,
                                                                  double nowJulianDayUT) {
    if (!request.given()) return std::optional<StartMoment>();
    std::optional<ClockChoice> clock;
    if (request.clock.given()) {
        auto chosen = chooseClock(request.clock, gazetteerFile);
        if (const std::string* refusal = std::get_if<std::string>(&chosen)) return Refusal{*refusal};
        clock = std::get<ClockChoice>(std::move(chosen));
    }
    const bool now = request.hour == nowWord;
    if (now && request.date) return Refusal{"--hour now is the present moment: give no --date with it"};
    EphemerisRequest typed;
    typed.date = request.date;
    // The word is not a number, so readObserver gets no hour here; the moment is set further down
    // from nowJulianDayUT.
    typed.hour = now ? std::nullopt : request.hour;
    typed.latitude = request.latitude;
    typed.longitude = request.longitude;
    if (clock && clock->place) {
        // A typed coordinate wins over the place's, each on its own. The place's number goes in as
        // text, so it passes the same check as a typed one.
        if (!typed.latitude) typed.latitude = shownNumber(clock->place->latitude);
        if (!typed.longitude) typed.longitude = shownNumber(clock->place->longitude);
    }
    auto read = readObserver(typed, today);
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
    StartMoment start;
    start.clock = clock;
    start.observer = std::get<ObserverSettings>(read);
    start.place = typed.latitude || typed.longitude;
    if (now) {
        // This needs the checked longitude, so it follows readObserver. The instant is already
        // universal time, so the chosen zone is not applied to it.
        start.observer = observerAtLocalMean(start.observer,
                                             localMeanFromUniversal(nowJulianDayUT, start.observer.eastLongitude()));
    } else if (clock && clock->zone) {
        auto onClock = observerFromCivil(start.observer, *clock->zone, clock->fold, start.note);
        if (const std::string* refusal = std::get_if<std::string>(&onClock)) return Refusal{*refusal};
        start.observer = std::get<ObserverSettings>(onClock);
    }
    return std::optional<StartMoment>(start);
}

}  // namespace orr
