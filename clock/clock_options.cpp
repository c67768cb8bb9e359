// The one place that checks the clock options (declared on CLI11 in
// clock_option_flags.cpp, so that what reads them needs no CLI11).
#include "clock/clock_options.h"

namespace orr {

// The clock is inherited as a pair: if `inner` has either --utc or --tz, neither is taken from
// `outer`. Filling them one by one would let an outer --utc join an inner --tz, which chooseClock
// refuses as two clocks.
ClockRequest mergedClockRequest(const ClockRequest& inner, const ClockRequest& outer) {
    ClockRequest merged = inner;
    if (!inner.utc && !inner.zone) {
        merged.utc = outer.utc;
        merged.zone = outer.zone;
    }
    // An outer place still joins an inner --tz: it then gives its latitude and longitude, while
    // the typed zone wins in chooseClock.
    if (!merged.place) merged.place = outer.place;
    if (!merged.fold) merged.fold = outer.fold;
    return merged;
}

std::variant<ClockChoice, std::string> chooseClock(const ClockRequest& request,
                                                   const std::filesystem::path& gazetteerFile) {
    ClockChoice choice;
    if (request.utc && request.zone) return std::string("--utc and --tz: two clocks at once; give one of them");
    // Checked ahead of the place, so a bad --fold is refused before the gazetteer is read.
    if (request.fold) {
        if (*request.fold != "1" && *request.fold != "2")
            return "--fold: expected 1 or 2, got '" + *request.fold + "'";
        if (!request.zone && !request.place)
            return std::string("--fold chooses between a zone's repeated hours: give --tz or --place too");
        choice.fold = *request.fold == "2" ? 2 : 1;
    }
    if (request.place) {
        auto gazetteer = Gazetteer::load(gazetteerFile);
        if (const std::string* why = std::get_if<std::string>(&gazetteer)) return "--place: " + *why;
        PlaceLookup found = std::get<Gazetteer>(gazetteer).find(*request.place);
        if (const std::string* why = std::get_if<std::string>(&found)) return "--place: " + *why;
        choice.place = std::get<Place>(std::move(found));
    }
    // --utc comes first, then --tz, then the place's own zone: --place Berlin with --utc keeps
    // Berlin's coordinates but reckons hours in UT.
    std::optional<std::string> zoneName = request.zone;
    if (request.utc) zoneName = "UTC";
    else if (!zoneName && choice.place) zoneName = choice.place->zone;
    if (zoneName) {
        auto zone = ZoneRules::named(*zoneName);
        if (const std::string* why = std::get_if<std::string>(&zone))
            return (request.zone ? "--tz: " : "--place: ") + *why;
        choice.zone = std::get<ZoneRules>(std::move(zone));
    }
    return choice;
}

}  // namespace orr
