// Fuzzes the user's clock and place: the clock options (--utc, --tz, --place,
// --fold) with the starting moment (--date, --hour, --lat, --lon) as the
// program and the ephemeris command read them, zone names, the gazetteer's
// look-up (of the shipped file, or of a file from the input), and civil
// times to and from Universal Time with their ISO text, for any double.
//
// The input's first line chooses what is fuzzed:
//   "ephemeris"   the lines after it are the command's words (a moment as JSON)
//   "?"           the line after it is a place name for the shipped gazetteer
//   "~"           the lines after it are a gazetteer file, its last line a name
//   "#"           the bytes after it: a zone (one byte), a fold (one byte), doubles
//   anything else the lines are the program's own words (its starting moment)
#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/ephemeris_command.h"
#include "ephemeris/ephemeris_output.h"
#include "app/options.h"
#include "ephemeris/table_plan.h"
#include "clock/civil_time.h"
#include "clock/gazetteer.h"
#include "clock/observer_clock.h"
#include "clock/zone_rules.h"
#include "engine/calendar.h"
#include "fuzz_check.h"
#include "support/text_lines.h"

using orr::fuzz::check;
using orr::test::linesOf;

namespace {

constexpr std::size_t mostWords = 16;
constexpr double secondDays = 1.0 / 86400;
const std::filesystem::path dataFolder = std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data";
const std::string today = "03-31-2024";  // a change day in Europe, for dates left to the system's

bool oneLine(const std::string& text) { return !text.empty() && text.find('\n') == std::string::npos; }

// Only the options under test reach the parser: another option could make
// folders (--shot-dir) or read files (--keys-file), which is not this
// target's business. A word starting with '-' is kept when it is one of them
// (alone or with "=value") or a number.
bool clockWord(const std::string& word, bool command) {
    if (word.empty() || word[0] != '-' || word == "-") return true;
    if (word.size() > 1 && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.')) return true;
    const std::string name = word.substr(0, word.find('='));
    for (const char* allowed : {"--utc", "--tz", "--place", "--fold", "--date", "--hour", "--lat", "--lon", "--theory"})
        if (name == allowed) return true;
    return !command && name == "--today";
}

// "2024-03-20T06:08:12+01:00" (a sign before a negative year, four digits
// at least, the offset's seconds where it has them): the civil Julian day it
// names and the offset in seconds, or nothing when the text is not of that shape.
struct IsoTime {
    double civilJulianDay;
    long offsetSeconds;
};
std::optional<IsoTime> readIso(const std::string& text) {
    long long year = 0;
    int month = 0, day = 0, hour = 0, minute = 0, second = 0, oh = 0, om = 0, os = 0, used = 0;
    char sign = 0;
    const char* s = text.c_str();
    const bool negative = *s == '-';
    if (negative) ++s;
    if (std::strlen(s) < 4 || !std::isdigit(static_cast<unsigned char>(s[3]))) return std::nullopt;
    const int fields = std::sscanf(s, "%lld-%2d-%2dT%2d:%2d:%2d%c%2d:%2d%n", &year, &month, &day, &hour, &minute,
                                   &second, &sign, &oh, &om, &used);
    if (fields != 9 || (sign != '+' && sign != '-')) return std::nullopt;
    if (s[used] == ':' && std::sscanf(s + used, ":%2d", &os) == 1) used += 3;
    if (s[used] != '\0' || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const double y = negative ? -static_cast<double>(year) : static_cast<double>(year);
    const long offset = (sign == '-' ? -1 : 1) * (oh * 3600L + om * 60L + os);
    return IsoTime{orr::julianDayFromDate(y, month, day, hour + minute / 60.0 + second / 3600.0), offset};
}

// The text of an instant on a clock: the ISO shape, the offset the clock
// shows then, and the wall time it names is the instant's on that clock.
void checkCivilText(const std::string& text, double julianDayUT, double offsetHours) {
    const std::optional<IsoTime> iso = readIso(text);
    check(iso.has_value(), "a civil time is ISO 8601 with its offset");
    check(std::fabs(static_cast<double>(iso->offsetSeconds) - offsetHours * 3600) < 0.5, "the text's offset is the clock's");
    const double wall = julianDayUT + offsetHours / 24;
    // Half a second of rounding, and the last bits of a Julian day.
    check(std::fabs(iso->civilJulianDay - wall) <= 0.501 * secondDays + 4e-16 * std::fabs(wall),
          "the text names the instant's wall time to the second");
}

// --- the program's starting moment -------------------------------------------

void programWords(const std::vector<std::string>& words) {
    std::vector<std::string> argv{"orramund", "--headless"};
    argv.insert(argv.end(), words.begin(), words.end());
    const orr::CommandLine line = orr::parseCommandLine(argv, {today, dataFolder, {}});
    if (!line.run) {
        check(line.exitStatus == 0 || line.exitStatus == 2, "the exit status is 0 or 2");
        if (line.exitStatus == 2) check(oneLine(line.error) && line.output.empty(), "a refusal is one line");
        return;
    }
    check(line.run->notice.empty() || oneLine(line.run->notice), "a notice is one line");
    const orr::StartOptions& start = line.run->start;
    if (!start.startObserver) {
        check(!start.clock, "a clock comes with a starting moment");
        return;
    }
    const orr::ObserverSettings& o = *start.startObserver;
    namespace rules = orr::observer_rules;
    check(std::isfinite(o.year) && rules::month.contains(o.month) && rules::day.contains(o.day) &&
              rules::hour.contains(o.hour) && rules::latitude.contains(o.latitude) &&
              rules::longitude.contains(o.longitude),
          "the starting moment keeps the observer's rules");
    if (!start.clock || !start.clock->zone) return;
    // The moment the screens start at, shown on the clock and read back, is itself.
    const orr::ZoneRules& zone = *start.clock->zone;
    const double ut = orr::observerJulianDayUT(o);
    if (!orr::withinClockYears(ut)) return;
    const double civil = orr::civilFromUniversal(zone, ut);
    checkCivilText(orr::civilTimeText(zone, ut), ut, orr::utcOffsetHours(zone, ut));
    const auto back = orr::universalFromCivil(zone, civil, start.clock->fold);
    if (const auto* found = std::get_if<orr::CivilInstant>(&back))
        check(std::fabs(found->julianDayUT - ut) < 0.01 * secondDays * (1 + std::fabs(ut) / 1e7),
              "the starting moment on the clock reads back as itself");
}

// --- the ephemeris command ----------------------------------------------------

void checkClockFields(const nlohmann::json& result) {
    check(result.contains("julianDayUT") && result["julianDayUT"].is_number(), "julianDayUT is a number");
    const nlohmann::json& observer = result["observer"];
    check(observer.contains("zone") && observer["zone"].is_string(), "the observer names its zone");
    check(observer.contains("utcOffset") && observer["utcOffset"].is_number(), "the observer has its offset");
    check(result.contains("civilTime"), "the moment's civil time is printed");
    if (!result["civilTime"].is_string()) return;  // beyond the clocks' years
    checkCivilText(result["civilTime"].get<std::string>(), result["julianDayUT"].get<double>(),
                   observer["utcOffset"].get<double>());
    auto civilTwins = [](const nlohmann::json& record) {
        for (const char* field : {"riseTimeCivil", "transitTimeCivil", "setTimeCivil"}) {
            if (!record.contains(field) || record[field].is_null()) continue;
            check(record[field].is_string() && readIso(record[field].get<std::string>()).has_value(),
                  "an event on the clock is ISO 8601 or null");
        }
    };
    civilTwins(result["sun"]);
    civilTwins(result["moon"]);
    for (const nlohmann::json& row : result["bodies"]) civilTwins(row);
}

void commandWords(std::vector<std::string> words) {
    std::vector<std::string> argv{"orramund", "--today", today, "ephemeris"};
    argv.insert(argv.end(), words.begin(), words.end());
    argv.insert(argv.end(), {"--format", "json"});
    const orr::CommandLine line = orr::parseCommandLine(argv, {today, dataFolder, {}});
    if (!line.run) {
        if (line.exitStatus == 2) check(oneLine(line.error) && line.output.empty(), "a refusal is one line");
        return;
    }
    check(line.run->ephemeris.has_value(), "the ephemeris command is what runs");
    if (orr::asksForTable(*line.run->ephemeris)) return;
    std::ostringstream out, err;
    orr::StreamOutput output(out);
    const int status = orr::runEphemerisCommand(*line.run->ephemeris, line.run->start.systemDate, output, err);
    check(status == 0 || status == 2, "the exit status is 0 or 2");
    const std::vector<std::string> notes = linesOf(err.str());
    for (const std::string& note : notes) check(!note.empty(), "no blank line on standard error");
    if (status == 2) {
        check(out.str().empty(), "a refusal prints nothing on standard output");
        check(notes.size() == 1, "a refusal is one line");
        return;
    }
    const nlohmann::json result = nlohmann::json::parse(out.str(), nullptr, false);
    check(result.is_object(), "the moment is one JSON object");
    if (line.run->ephemeris->clock.given()) checkClockFields(result);
}

// --- the gazetteer ------------------------------------------------------------

void checkLookup(const orr::Gazetteer& gazetteer, const std::string& name, bool shipped) {
    const orr::PlaceLookup found = gazetteer.find(name);
    if (const std::string* refusal = std::get_if<std::string>(&found)) {
        check(oneLine(*refusal), "a place refused in one line");
        return;
    }
    const orr::Place& place = std::get<orr::Place>(found);
    if (!shipped) return;  // a file from the input may hold any numbers
    check(place.latitude >= -90 && place.latitude <= 90 && place.longitude >= -180 && place.longitude <= 180,
          "a shipped place lies on the globe");
    check(orr::isZoneNameShape(place.zone), "a shipped place names a zone");
    const std::string key = gazetteer.fold(name);
    check(gazetteer.fold(key) == key, "a folded name folds to itself");
}

const orr::Gazetteer& shippedGazetteer() {
    static const orr::Gazetteer gazetteer = [] {
        auto loaded = orr::Gazetteer::load(dataFolder / orr::gazetteerFileName);
        if (!std::holds_alternative<orr::Gazetteer>(loaded)) orr::fuzz::fail("the shipped gazetteer reads");
        return std::get<orr::Gazetteer>(std::move(loaded));
    }();
    return gazetteer;
}

void ownGazetteer(std::string_view text) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("orramund_clock_fuzz_" + std::to_string(getpid()) + ".tsv");
    const std::size_t lastLine = text.rfind('\n');
    const std::string name(lastLine == std::string_view::npos ? text : text.substr(lastLine + 1));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(lastLine == std::string_view::npos ? 0 : lastLine));
    }
    auto loaded = orr::Gazetteer::load(file);
    if (const std::string* refusal = std::get_if<std::string>(&loaded)) {
        check(oneLine(*refusal), "an unreadable gazetteer refused in one line");
        return;
    }
    checkLookup(std::get<orr::Gazetteer>(loaded), name, false);
}

// --- civil times of any double -------------------------------------------------

constexpr std::array<const char*, 14> zones = {
    "UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Europe/Moscow", "Australia/Lord_Howe",
    "Pacific/Chatham", "America/St_Johns", "Africa/Casablanca", "Europe/Dublin", "Pacific/Apia",
    "America/Caracas", "Pacific/Kiritimati", "local"};

void civilDoubles(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const auto zone = orr::ZoneRules::named(zones[data[0] % zones.size()]);
    check(std::holds_alternative<orr::ZoneRules>(zone), "the system's tzdata holds the zone");
    const orr::ZoneRules& rules = std::get<orr::ZoneRules>(zone);
    const int fold = 1 + data[1] % 2;
    for (std::size_t at = 2; at + sizeof(double) <= size; at += sizeof(double)) {
        double day = 0;
        std::memcpy(&day, data + at, sizeof day);
        const double offset = orr::utcOffsetHours(rules, day);
        check(std::fabs(offset) < 25, "an offset under a day");
        const std::string text = orr::civilTimeText(rules, day);
        check(text.empty() == !orr::withinClockYears(day), "a text for every instant the clocks reach");
        if (!text.empty()) checkCivilText(text, day, offset);
        const auto found = orr::universalFromCivil(rules, day, fold);
        if (const std::string* refusal = std::get_if<std::string>(&found)) {
            check(oneLine(*refusal), "a civil time refused in one line");
            continue;
        }
        const double ut = std::get<orr::CivilInstant>(found).julianDayUT;
        if (!orr::withinClockYears(ut)) continue;
        // Read to the whole second within 1 ms, the fraction carried along.
        check(std::fabs(orr::civilFromUniversal(rules, ut) - day) < 0.002 * secondDays + 4e-16 * std::fabs(day),
              "a civil time's instant shows that civil time");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input[0] == '#') {
        civilDoubles(data + 1, size - 1);
        return 0;
    }
    if (input.rfind("~\n", 0) == 0) {
        ownGazetteer(input.substr(2));
        return 0;
    }
    if (input.find('\0') != std::string_view::npos) return 0;  // a command line cannot hold a zero byte
    std::vector<std::string> words = linesOf(input);
    if (words.size() > mostWords) return 0;  // more words add nothing new
    if (!words.empty() && words[0] == "?") {
        checkLookup(shippedGazetteer(), words.size() > 1 ? words[1] : "", true);
        return 0;
    }
    const bool command = !words.empty() && words[0] == "ephemeris";
    if (command) words.erase(words.begin());
    for (const std::string& word : words)
        if (!clockWord(word, command) || word == "ephemeris") return 0;
    if (command) commandWords(words);
    else programWords(words);
    return 0;
}
