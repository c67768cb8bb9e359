// The rules of one clock: Universal Time or an IANA zone of the system's
// tzdata. What a civil time of that clock is in Universal Time, and the
// offset the clock shows at an instant. Instants here are whole seconds since
// 1970-01-01 00:00 UT, civil times whole seconds of the clock's own reckoning
// since its 1970-01-01 00:00; the caller keeps any fraction of a second.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace orr {

// How a civil time of a zone maps to instants.
struct CivilLookup {
    enum class Kind { unique, skipped, repeated } kind = Kind::unique;
    std::int64_t first = 0;   // the instant (unique), or the earlier of the two (repeated)
    std::int64_t second = 0;  // the later instant of a repeated time; same as first otherwise
    // A skipped or repeated time: the transition's instant and the offsets
    // (seconds east of UT) before and after it.
    std::int64_t transition = 0;
    std::int64_t offsetBefore = 0, offsetAfter = 0;
};

class ZoneRules {
public:
    // The zone of this IANA name ("UTC" for Universal Time; "local" for the
    // system's own zone), or the one-line reason it cannot be had.
    static std::variant<ZoneRules, std::string> named(std::string_view name);

    const std::string& name() const { return name_; }  // the IANA name, or "UTC"

    // Seconds east of UT that the zone's clocks show at the instant.
    std::int64_t offsetAt(std::int64_t instant) const;

    CivilLookup lookup(std::int64_t civil) const;

    struct Impl;

private:
    ZoneRules(std::string name, std::shared_ptr<const Impl> impl) : name_(std::move(name)), impl_(std::move(impl)) {}

    std::string name_;
    std::shared_ptr<const Impl> impl_;
};

// True for text shaped as an IANA zone name: letters, digits, '_', '-', '+'
// in parts joined by '/', no part "." or "..", at most 255 characters. Only
// such a name is ever turned into a path under the tzdata folder.
bool isZoneNameShape(std::string_view name);

// The system's zone: $TZ when it names one, else the zone /etc/localtime
// links to, else /etc/timezone's; "UTC" when none of them says.
std::string systemZoneName();

}  // namespace orr
