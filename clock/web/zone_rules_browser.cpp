// Zone rules of the web page from the browser's own IANA zone data, asked
// through Intl.DateTimeFormat: the page carries no tzdata of its own. The
// browser tells the offset a zone's clocks show at an instant; whether a
// civil time is skipped or repeated, and at which transition, follows from
// the offsets around it. "local" is the browser's zone.
#include <emscripten.h>

#include <array>
#include <cmath>

#include "clock/zone_rules.h"

// clang-format off
// Seconds east of UT the zone's clocks show at the instant (seconds since
// 1970), from the date and time the browser shows there on the proleptic
// Gregorian calendar; NaN for a zone the browser does not know, or an
// instant beyond its dates. Each zone keeps its formatter and the offsets
// already asked (a page asks the same instants at every redraw), a few
// thousand at most.
EM_JS(double, orr_browser_zone_offset, (const char* zoneName, double instant), {
    const zone = UTF8ToString(zoneName);
    const zones = Module.orrZones || (Module.orrZones = new Map());
    let known = zones.get(zone);
    if (known === undefined) {
        known = { format: null, offsets: new Map() };
        try {
            known.format = new Intl.DateTimeFormat('en-US', {
                timeZone: zone, calendar: 'gregory', numberingSystem: 'latn', hourCycle: 'h23', era: 'short',
                year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric', second: 'numeric'});
        } catch (error) {
            known.format = null;
        }
        zones.set(zone, known);
    }
    const asked = known.offsets.get(instant);
    if (asked !== undefined) return asked;
    const date = new Date(instant * 1000);
    if (known.format === null || isNaN(date.getTime())) return NaN;
    const part = {};
    for (const p of known.format.formatToParts(date)) part[p.type] = p.value;
    const year = part.era === 'BC' ? 1 - Number(part.year) : Number(part.year);
    const shown = new Date(0);
    shown.setUTCFullYear(year, Number(part.month) - 1, Number(part.day));
    shown.setUTCHours(Number(part.hour), Number(part.minute), Number(part.second));
    const offset = Math.round((shown.getTime() - date.getTime()) / 1000);
    if (known.offsets.size >= 4096) known.offsets.clear();
    known.offsets.set(instant, offset);
    return offset;
});
// The browser's own zone, written into `out` (empty when it names none).
EM_JS(void, orr_browser_zone_name, (char* out, int size), {
    let zone;
    try {
        zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
    } catch (error) {
        zone = undefined;
    }
    stringToUTF8(typeof zone === 'string' ? zone : String(), out, size);
});
// clang-format on

namespace orr {

struct ZoneRules::Impl {
    std::string zone;  // empty for Universal Time
};

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::size_t longestBrowserZone = 256;

// The offset, or false for a zone or instant the browser cannot tell.
bool browserOffset(const std::string& zone, std::int64_t instant, std::int64_t& offset) {
    const double seconds = orr_browser_zone_offset(zone.c_str(), static_cast<double>(instant));
    if (!std::isfinite(seconds) || std::fabs(seconds) >= secondsPerDay) return false;
    offset = static_cast<std::int64_t>(seconds);
    return true;
}

// The browser's zone; "UTC" when it names none, as the native program's
// system zone is.
std::string browserZoneName() {
    std::array<char, longestBrowserZone> name{};
    orr_browser_zone_name(name.data(), static_cast<int>(name.size()));
    const std::string zone = name.data();
    return isZoneNameShape(zone) ? zone : "UTC";
}

}  // namespace

std::variant<ZoneRules, std::string> ZoneRules::named(std::string_view name) {
    const std::string zoneName = name == "local" ? browserZoneName() : std::string(name);
    if (zoneName == "UTC") return ZoneRules("UTC", std::make_shared<Impl>());
    if (!isZoneNameShape(zoneName))
        return "'" + std::string(name) + "' is not a time zone name (an IANA name such as Europe/Berlin, or local)";
    std::int64_t offset = 0;
    if (!browserOffset(zoneName, 0, offset))
        return "unknown time zone '" + zoneName + "' (an IANA name such as Europe/Berlin, or local)";
    return ZoneRules(zoneName, std::make_shared<Impl>(Impl{zoneName}));
}

std::int64_t ZoneRules::offsetAt(std::int64_t instant) const {
    std::int64_t offset = 0;
    if (impl_->zone.empty() || !browserOffset(impl_->zone, instant, offset)) return 0;
    return offset;
}

CivilLookup ZoneRules::lookup(std::int64_t civil) const {
    // No zone's offset reaches a day, so the offsets a day either side of the
    // civil time are those before and after any transition that touches it.
    const std::int64_t before = offsetAt(civil - secondsPerDay), after = offsetAt(civil + secondsPerDay);
    const bool earlierFits = offsetAt(civil - before) == before, laterFits = offsetAt(civil - after) == after;
    CivilLookup result;
    result.first = result.second = laterFits && !earlierFits ? civil - after : civil - before;
    if (before == after || earlierFits != laterFits) return result;
    // Repeated: both offsets name an instant, the earlier first; skipped:
    // neither does, and the first is the one reckoned with the later offset.
    result.kind = earlierFits ? CivilLookup::Kind::repeated : CivilLookup::Kind::skipped;
    result.first = earlierFits ? civil - before : civil - after;
    result.second = earlierFits ? civil - after : civil - before;
    // The transition: the first second that shows the later offset.
    std::int64_t low = civil - secondsPerDay, high = civil + secondsPerDay;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (offsetAt(middle) == before ? low : high) = middle;
    }
    result.transition = high;
    result.offsetBefore = offsetAt(high - 1);
    result.offsetAfter = offsetAt(high);
    return result;
}

}  // namespace orr
