// Civil time to and from Universal Time: whole seconds go through the zone's
// rules, the fraction of a second rides along unchanged.
#include "clock/civil_time.h"

#include <cmath>
#include <cstdio>

#include "engine/calendar.h"

namespace orr {
namespace {

constexpr double unixEpochJulianDay = 2440587.5;  // 1970-01-01 00:00
constexpr double secondsPerDay = 86400;
constexpr std::int64_t wholeDaySeconds = 86400;
// A civil time this close to a whole second is that second (so 03:00 typed
// as hours is not 02:59:59.99999 on the wrong side of a transition).
constexpr double wholeSecondSlack = 1e-3;

double secondsOf(double julianDay) { return (julianDay - unixEpochJulianDay) * secondsPerDay; }

std::int64_t wholeSecondsOf(double seconds) {
    const double nearest = std::round(seconds);
    return static_cast<std::int64_t>(std::fabs(seconds - nearest) < wholeSecondSlack ? nearest : std::floor(seconds));
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// "+01:00", "-05:00", or with seconds for a local mean time ("+00:53:28").
std::string offsetText(std::int64_t offset) {
    const char sign = offset < 0 ? '-' : '+';
    const std::int64_t size = offset < 0 ? -offset : offset;
    char text[64];
    if (size % 60 == 0)
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", sign, static_cast<long long>(size / 3600),
                      static_cast<long long>(size / 60 % 60));
    else
        std::snprintf(text, sizeof text, "%c%02lld:%02lld:%02lld", sign, static_cast<long long>(size / 3600),
                      static_cast<long long>(size / 60 % 60), static_cast<long long>(size % 60));
    return text;
}

// "2024-03-31T02:30:00" of civil seconds since the clock's 1970-01-01 00:00.
std::string civilText(std::int64_t civil) {
    const std::int64_t days = floorDivide(civil, wholeDaySeconds);
    const std::int64_t second = civil - days * wholeDaySeconds;
    // The Julian day number of noon on that day names the date.
    const CalendarDate date = dateFromJulianDay(unixEpochJulianDay + 0.5 + static_cast<double>(days));
    const long long year = static_cast<long long>(date.year);
    char text[96];
    std::snprintf(text, sizeof text, "%s%04lld-%02d-%02dT%02d:%02d:%02d", year < 0 ? "-" : "", year < 0 ? -year : year,
                  static_cast<int>(date.month), static_cast<int>(date.day), static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return text;
}

// "02:00" of a civil time in seconds, the seconds shown only when not zero.
std::string clockText(std::int64_t civil) {
    const std::string full = civilText(civil);
    const std::string hhmm = full.substr(full.size() - 8, 5);
    return full.substr(full.size() - 2) == "00" ? hhmm : full.substr(full.size() - 8);
}

std::string gapRefusal(const ZoneRules& zone, std::int64_t civil, const CivilLookup& found) {
    return civilText(civil) + " does not exist in " + zone.name() + ": its clocks go from " +
           clockText(found.transition + found.offsetBefore) + " to " + clockText(found.transition + found.offsetAfter) +
           " (" + offsetText(found.offsetBefore) + " to " + offsetText(found.offsetAfter) + ") that day";
}

std::string foldNote(const ZoneRules& zone, std::int64_t civil, const CivilLookup& found, int fold) {
    const std::string first = offsetText(found.offsetBefore), second = offsetText(found.offsetAfter);
    const std::string time = civilText(civil) + " occurs twice in " + zone.name() + ": ";
    if (fold == 2) return time + "the second (" + second + ") is taken, as --fold 2 asks";
    return time + "the first (" + first + ") is taken; --fold 2 takes the second (" + second + ")";
}

}  // namespace

bool withinClockYears(double julianDay) {
    static const double first = julianDayFromDate(firstClockYear, 1, 1, 0);
    static const double last = julianDayFromDate(lastClockYear, 1, 1, 0);
    return julianDay >= first && julianDay <= last;  // false for a NaN
}

std::variant<CivilInstant, std::string> universalFromCivil(const ZoneRules& zone, double julianDayCivil, int fold) {
    if (!withinClockYears(julianDayCivil))
        return "the clock options reach the years " + std::to_string(static_cast<int>(firstClockYear)) + " to " +
               std::to_string(static_cast<int>(lastClockYear));
    const double seconds = secondsOf(julianDayCivil);
    const std::int64_t civil = wholeSecondsOf(seconds);
    const CivilLookup found = zone.lookup(civil);
    if (found.kind == CivilLookup::Kind::skipped) return gapRefusal(zone, civil, found);
    CivilInstant result;
    const std::int64_t instant = fold == 2 ? found.second : found.first;
    if (found.kind == CivilLookup::Kind::repeated) result.note = foldNote(zone, civil, found, fold);
    result.julianDayUT = julianDayCivil - static_cast<double>(civil - instant) / secondsPerDay;
    return result;
}

double civilFromUniversal(const ZoneRules& zone, double julianDayUT) {
    if (!withinClockYears(julianDayUT)) return julianDayUT;
    return julianDayUT + utcOffsetHours(zone, julianDayUT) / 24;
}

double utcOffsetHours(const ZoneRules& zone, double julianDayUT) {
    if (!withinClockYears(julianDayUT)) return 0;
    return static_cast<double>(zone.offsetAt(wholeSecondsOf(secondsOf(julianDayUT)))) / 3600;
}

std::string civilTimeText(const ZoneRules& zone, double julianDayUT) {
    if (!withinClockYears(julianDayUT)) return {};
    const double seconds = secondsOf(julianDayUT);
    const std::int64_t instant = static_cast<std::int64_t>(std::llround(seconds));
    // The offset of the instant itself, as utcOffsetHours has it: within half
    // a second before a change the rounded second is already past it, and the
    // text would name the new offset beside the old one.
    const std::int64_t offset = zone.offsetAt(wholeSecondsOf(seconds));
    return civilText(instant + offset) + offsetText(offset);
}

}  // namespace orr
