// Zone rules from the system's tzdata through Google's cctz: it loads only
// the zone asked for, and its civil look-up says outright whether a time was
// skipped or repeated and at which transition.
#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include "clock/zone_rules.h"

namespace orr {

struct ZoneRules::Impl {
    cctz::time_zone zone;
};

namespace {

using Seconds = cctz::time_point<cctz::seconds>;

const cctz::civil_second civilEpoch(1970, 1, 1, 0, 0, 0);

std::int64_t instantOf(Seconds t) { return t.time_since_epoch().count(); }
Seconds pointOf(std::int64_t instant) { return Seconds(cctz::seconds(instant)); }

}  // namespace

std::variant<ZoneRules, std::string> ZoneRules::named(std::string_view name) {
    std::string zoneName(name);
    if (zoneName == "local") zoneName = systemZoneName();
    if (zoneName == "UTC") return ZoneRules("UTC", std::make_shared<Impl>(Impl{cctz::utc_time_zone()}));
    if (!isZoneNameShape(zoneName))
        return "'" + std::string(name) + "' is not a time zone name (an IANA name such as Europe/Berlin, or local)";
    Impl impl;
    if (!cctz::load_time_zone(zoneName, &impl.zone))
        return "unknown time zone '" + zoneName + "' (an IANA name such as Europe/Berlin, or local)";
    return ZoneRules(zoneName, std::make_shared<Impl>(impl));
}

std::int64_t ZoneRules::offsetAt(std::int64_t instant) const { return impl_->zone.lookup(pointOf(instant)).offset; }

CivilLookup ZoneRules::lookup(std::int64_t civil) const {
    const cctz::time_zone::civil_lookup found = impl_->zone.lookup(civilEpoch + civil);
    CivilLookup result;
    switch (found.kind) {
        case cctz::time_zone::civil_lookup::UNIQUE: result.kind = CivilLookup::Kind::unique; break;
        case cctz::time_zone::civil_lookup::SKIPPED: result.kind = CivilLookup::Kind::skipped; break;
        case cctz::time_zone::civil_lookup::REPEATED: result.kind = CivilLookup::Kind::repeated; break;
    }
    // cctz's `pre` uses the offset before the transition: for a repeated
    // time the earlier instant, for a skipped one the later.
    result.first = instantOf(found.kind == cctz::time_zone::civil_lookup::SKIPPED ? found.post : found.pre);
    result.second = instantOf(found.kind == cctz::time_zone::civil_lookup::SKIPPED ? found.pre : found.post);
    if (result.kind == CivilLookup::Kind::unique) result.second = result.first;
    result.transition = instantOf(found.trans);
    if (result.kind != CivilLookup::Kind::unique) {
        result.offsetBefore = offsetAt(result.transition - 1);
        result.offsetAfter = offsetAt(result.transition);
    }
    return result;
}

}  // namespace orr
