// The ephemeris command's moment and place: numbers read as the entry
// screen reads them, refused with one line where the screen would ask again.
#include "ephemeris/ephemeris_observer.h"

#include <cmath>

#include "ephemeris/shown_number.h"
#include "base/number_text.h"

namespace orr {
namespace {


// Turns the typed texts into an observer, or into the first refusal met on the way. readObserver
// takes the date from the request through readDate, or from the system date through dateParts,
// then runs hour, latitude and longitude through one loop. A missing option is first replaced by
// its default as text, so typed and default values share the same parse and range check. Refusals
// travel as return values, and an observer is returned only after every entry has passed.
std::optional<Refusal> checkRange(const std::string& what, double value, ValueRange range) {
    if (range.contains(value)) return std::nullopt;
    return Refusal{what + " " + shownNumber(value) + " is not between " + shownNumber(range.lowest) + " and " +
                   shownNumber(range.highest)};
}

// The text of an option, or the default value written as the user would type it.
std::string textOr(const std::optional<std::string>& text, double fallback) { return text ? *text : shownNumber(fallback); }

}  // namespace

Refusal nonFiniteRefusal(const std::string& field) {
    return Refusal{"no finite value for " + field + " at this moment; every value stays finite in the years " +
                   shownNumber(firstFiniteYear) + " to " + shownNumber(lastFiniteYear)};
}

std::optional<double> numberOf(std::string_view text) {
    // An option given as blank text is therefore refused and does not fall back to the default,
    // which textOr supplies only for an absent option.
    if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;  // blank is no value
    return numberAlone(text);
}

std::optional<std::array<double, 3>> dateParts(std::string_view text) {
    std::array<double, 3> parts{};
    std::size_t start = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        std::size_t end = text.size();
        if (k + 1 < parts.size()) {
            // A minus sign after the first character of a part (and not in an
            // exponent) separates it from the next.
            end = std::string_view::npos;
            // Starting one past the part's first character lets the part carry a sign: "-500-3-1"
            // splits at index 4 into "-500", then "3" and "1". It also keeps text[i - 1] inside
            // the text.
            for (std::size_t i = start + 1; i < text.size(); ++i)
                if (text[i] == '-' && text[i - 1] != 'e' && text[i - 1] != 'E') {
                    end = i;
                    break;
                }
            if (end == std::string_view::npos) return std::nullopt;
        }
        std::optional<double> value = numberOf(text.substr(start, end - start));
        if (!value) return std::nullopt;
        parts[k] = *value;
        // This can reach the text's end but not pass it while parts remain: "2026-3-" leaves an
        // empty third part, which numberOf refuses.
        start = end + 1;
    }
    return parts;
}

std::variant<std::array<double, 3>, Refusal> readDate(const std::string& option, const std::string& text) {
    const std::optional<std::array<double, 3>> date = dateParts(text);
    if (!date) return Refusal{option + ": '" + text + "' is not a date Y-M-D"};
    // Both checks are made before the loop, and the month's refusal is reported first. The day is
    // held to one range whatever the month, and the year to none here.
    for (const std::optional<Refusal>& refusal :
         {checkRange(option + ": month", (*date)[1], observer_rules::month),
          checkRange(option + ": day", (*date)[2], observer_rules::day)})
        if (refusal) return *refusal;
    return *date;
}

std::variant<ObserverSettings, Refusal> readObserver(const EphemerisRequest& request, const std::string& today,
                                                     const std::string& dateOption) {
    std::array<double, 3> date{};
    if (request.date) {
        auto read = readDate(dateOption, *request.date);
        if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
        date = std::get<std::array<double, 3>>(read);
    } else {
        std::optional<std::array<double, 3>> system = dateParts(today);
        if (!system) return Refusal{"the system date '" + today + "' is not mm-dd-yyyy"};
        // The system date puts the month first: "03-15-2026" is read as 3, 15, 2026 and reordered
        // to 2026, 3, 15.
        date = {(*system)[2], (*system)[0], (*system)[1]};
    }
    ObserverSettings observer;
    observer.year = date[0];
    observer.month = date[1];
    observer.day = date[2];

    struct Entry {
        const char* option;
        std::string text;
        // A reference, so the loop writes straight into the observer or, for --lon, into the
        // signed local.
        double& field;
        ValueRange range;
    };
    double eastLongitude = 0;
    // Longitude is typed with a sign, east positive, so a highest value of 180 admits -180 to 180.
    const ValueRange eitherSide{-observer_rules::longitude.highest, observer_rules::longitude.highest};
    const Entry entries[] = {
        {"--hour", textOr(request.hour, observer_rules::defaultHour), observer.hour, observer_rules::hour},
        {"--lat", textOr(request.latitude, observer_rules::defaultLatitude), observer.latitude,
         observer_rules::latitude},
        {"--lon", textOr(request.longitude, observer_rules::defaultLongitude), eastLongitude, eitherSide},
    };
    for (const Entry& entry : entries) {
        std::optional<double> value = numberOf(entry.text);
        if (!value) return Refusal{std::string(entry.option) + ": '" + entry.text + "' is not a number"};
        entry.field = *value;
        if (auto refusal = checkRange(entry.option, *value, entry.range)) return *refusal;
    }
    // The observer keeps size and side apart: -70.5 becomes 70.5 and west. Zero counts as east.
    observer.longitude = std::fabs(eastLongitude);
    observer.hemisphereSign = eastLongitude < 0 ? observer_rules::west : observer_rules::east;
    return observer;
}

}  // namespace orr
