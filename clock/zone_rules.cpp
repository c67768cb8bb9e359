// What the zone rules share on every build: the shape of a zone name and the
// system's own zone.
#include "clock/zone_rules.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace orr {
namespace {

constexpr std::size_t longestZoneName = 255;
constexpr std::string_view zoneinfoMark = "zoneinfo/";

// Compared by ranges rather than with isalnum, so the answer does not depend on the process's
// locale. The full stop is left out, which rules out "." and ".." as parts.
bool zoneLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '+';
}

}  // namespace

bool isZoneNameShape(std::string_view name) {
    if (name.empty() || name.size() > longestZoneName) return false;
    std::size_t start = 0;
    // The test is <= so that a name ending in '/' gets one more pass, whose empty part refuses it.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty()) return false;
        for (char c : part)
            if (!zoneLetter(c)) return false;
        start = end + 1;
    }
    return true;
}

std::string systemZoneName() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr) {
        std::string_view name = tz;
        // POSIX lets TZ start with a colon, as in ":Europe/Berlin".
        if (!name.empty() && name.front() == ':') name.remove_prefix(1);
        // A value of another shape, such as a rule with commas, is passed over and the next source
        // is tried.
        if (isZoneNameShape(name)) return std::string(name);
    }
    std::error_code ec;
    // With the error code, a missing file or one that is no link does not throw but leads on to
    // /etc/timezone.
    const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) {
        const std::string target = link.string();
        // What follows the last mark is the name: "/usr/share/zoneinfo/Europe/Berlin" gives
        // "Europe/Berlin".
        const std::size_t at = target.rfind(zoneinfoMark);
        if (at != std::string::npos && isZoneNameShape(target.substr(at + zoneinfoMark.size())))
            return target.substr(at + zoneinfoMark.size());
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    if (file && std::getline(file, name) && isZoneNameShape(name)) return name;
    return "UTC";
}

}  // namespace orr
