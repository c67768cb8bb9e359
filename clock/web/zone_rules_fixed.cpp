// Zone rules of the web build, which has no tzdata: Universal Time only, and
// a zone name refused with the reason.
#include "clock/zone_rules.h"

namespace orr {

struct ZoneRules::Impl {};

std::variant<ZoneRules, std::string> ZoneRules::named(std::string_view name) {
    if (name == "UTC") return ZoneRules("UTC", std::make_shared<Impl>());
    return "time zone '" + std::string(name) + "' unknown: the web page has Universal Time only";
}

std::int64_t ZoneRules::offsetAt(std::int64_t) const { return 0; }

CivilLookup ZoneRules::lookup(std::int64_t civil) const {
    CivilLookup result;
    result.first = result.second = civil;
    return result;
}

}  // namespace orr
