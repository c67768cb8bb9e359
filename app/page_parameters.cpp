// The web page's address read into a command line and a start of keys, and
// the address of the screen on show written back.
#include "app/page_parameters.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "base/shown_text.h"
#include "clock/civil_time.h"
#include "clock/observer_clock.h"
#include "engine/calendar.h"
#include "platform/key_script.h"
#include "base/number_text.h"

namespace orr {
namespace {

// Parameters that stand for a command-line option; the kept ones stay in the
// address the page writes.
struct OptionParameter {
    // Both texts are literals of the table below: name is matched against the address, option is
    // the word put before the value in the arguments.
    std::string_view name, option;
    bool kept;
};
// pageRefusalOf takes the first entry whose option begins the error text, so an option that is the
// beginning of another one would have to stand after it.
constexpr OptionParameter optionParameters[] = {
    {"today", "--today", false},
    {"keys", "--keys", false},
    {"steps-per-second", "--steps-per-second", true},
    {"theory", "--theory", true},
    {"tz", "--tz", false},  // the address writes the zone of the clock on show
};
// The page's own parameters.
constexpr std::string_view pageParameters[] = {"args", "fresh", "mode", "date", "hour", "lat", "lon", "view", "body"};

// Each screen's name and the function keys that reach it from the main menu.
struct ScreenKeys {
    // The keys are key script text and count from the main menu, so startKeys adds them after the
    // keys for the mode and the entry.
    std::string_view name, keys;
};
// readScreen's refusal spells these names out by hand, so a new screen has to be added there as
// well.
constexpr ScreenKeys screenKeys[] = {
    {"menu", ""},       {"helio", "{F3}"}, {"geo1", "{F4}"}, {"geo2", "{F4}{F4}"},
    {"solar", "{F5}"},  {"jupiter", "{F7}"}, {"sky", "{F6}"}, {"stars", "{F8}"},
};

constexpr std::string_view installWord = "INSTALL";
constexpr std::size_t longestNumber = 24;     // characters of a typed number
// Bounds body= both when it is read and when pageLinkQuery writes it, so a written body can be
// read back.
constexpr int highestSkyBody = 10;            // the sky window's bodies are 0 (Sun) to 10 (Halley's comet)
// Six digits, the most readDate takes for a year, so a written date passes the reader again.
constexpr double largestLinkedYear = 999999;  // years the address writes as a date
// The address gives longitude with a sign, while the entry takes a plain number and then a letter;
// readLongitude converts between the two.
constexpr ValueRange signedLongitude{-180, 180};

// A refusal's text shows the address's values with their control characters
// escaped, on one line; the parameter itself is kept as given (the page
// offers to start without it).
PageStart refuse(std::string_view parameter, const std::string& text) {
    // An empty first member marks the refusal. shownText runs over the joined text, so an odd
    // value quoted inside it is escaped too.
    return {std::nullopt, {std::string(parameter), shownText("orramund: " + std::string(parameter) + ": " + text)}};
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it is kept as an ordinary character, so "5%" stays "5%". For
// a full escape such as "%2D" the byte is 2 * 16 + 13 = 45, which is '-'.
std::string decodeComponent(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // Steps over the two digits; the loop's own increment steps over the '%'.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The inverse of decodeComponent. A space becomes "%20" and a '+' becomes "%2B", since a bare '+'
// would be read back as a space.
std::string encodeComponent(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // std::isalnum needs a value in the range of unsigned char, and a negative char would
        // shift to an index outside the hex table.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

bool isDigits(std::string_view text, std::size_t fewest, std::size_t most) {
    return text.size() >= fewest && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal written plainly, as it is typed into an entry: an optional '-',
// digits, and optionally a point and more digits.
bool isPlainDecimal(std::string_view text) {
    // The limit counts the sign and the point as well as the digits.
    if (text.size() > longestNumber) return false;
    // Only one '-' is taken off, so "--5" still fails the digit test.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return isDigits(text, 1, longestNumber);
    // Both sides of the point need a digit, so ".5" and "5." are refused. A second point fails as
    // a non-digit in the second part.
    return isDigits(text.substr(0, point), 1, longestNumber) && isDigits(text.substr(point + 1), 1, longestNumber);
}

std::optional<double> numberWithin(std::string_view text, ValueRange range) {
    // The shape is checked before the value because callers keep the text itself and type it into
    // an entry; "1e2" or "+5" stops here whatever number it would give.
    if (!isPlainDecimal(text)) return std::nullopt;
    const std::optional<double> value = numberAlone(text);
    if (!value || !range.contains(*value)) return std::nullopt;
    return value;
}

// The typed fields of one date and place entry, empty where Return keeps the value.
struct EntryFields {
    std::string year, month, day, hour, latitude, longitude;
    bool west = false;
    // Month and day are not asked about because readDate sets them together with the year.
    bool any() const { return !(year.empty() && hour.empty() && latitude.empty() && longitude.empty()); }
};

// "YYYY-MM-DD" (a year of up to six digits, '-' before it for years before 0).
std::optional<std::string> readDate(std::string_view text, EntryFields& fields) {
    // The dashes are looked for from the end, so a leading '-' stays with the year: "-44-03-15"
    // has them at 6 and 3, which gives year "-44", month "03" and day "15".
    const std::size_t dayDash = text.rfind('-');
    // With the only dash at 0, dayDash - 1 would wrap round to npos and the search would find the
    // same dash again.
    const std::size_t monthDash = dayDash == std::string_view::npos || dayDash == 0 ? std::string_view::npos
                                                                                     : text.rfind('-', dayDash - 1);
    // A month dash at 0 means an empty year, and year.front() below needs at least one character.
    if (monthDash == std::string_view::npos || monthDash == 0)
        return "expected YYYY-MM-DD, got '" + std::string(text) + "'";
    const std::string_view year = text.substr(0, monthDash), month = text.substr(monthDash + 1, dayDash - monthDash - 1),
                           day = text.substr(dayDash + 1);
    const std::string_view yearDigits = year.front() == '-' ? year.substr(1) : year;
    if (!isDigits(yearDigits, 1, 6) || !isDigits(month, 1, 2) || !isDigits(day, 1, 2))
        return "expected YYYY-MM-DD, got '" + std::string(text) + "'";
    // The day is held to one range whatever the month; the length of the particular month is not
    // looked at here.
    if (!numberWithin(month, observer_rules::month) || !numberWithin(day, observer_rules::day))
        return "no such month or day: '" + std::string(text) + "'";
    // The fields are filled only after every check has passed, so a refused date leaves the entry
    // untouched.
    fields.year = year;
    fields.month = month;
    fields.day = day;
    return std::nullopt;
}

// One number parameter into its entry field; the reason when it is refused.
std::optional<std::string> readNumber(std::string_view text, ValueRange range, std::string& field) {
    if (!numberWithin(text, range)) {
        char bounds[64];
        std::snprintf(bounds, sizeof bounds, "expected a number from %g to %g", range.lowest, range.highest);
        return std::string(bounds) + ", got '" + std::string(text) + "'";
    }
    // The text is kept as it was given, not reformatted from the number, because it is typed into
    // the entry later.
    field = text;
    return std::nullopt;
}

std::string entryKeys(const EntryFields& f) {
    // An empty field adds just its {ENTER}, which keeps the value already there. With
    // date=2024-03-15 and lon=-71.5 the result is
    // "{F2}2024{ENTER}03{ENTER}15{ENTER}{ENTER}{ENTER}71.5{ENTER}W{ENTER}".
    std::string keys = "{F2}";
    for (const std::string* field : {&f.year, &f.month, &f.day, &f.hour, &f.latitude}) keys += *field + "{ENTER}";
    // A longitude that is left as it was gets a single Return and no hemisphere letter.
    if (f.longitude.empty()) return keys + "{ENTER}";
    return keys + f.longitude + "{ENTER}" + (f.west ? "W" : "E") + "{ENTER}";
}

// The pointer leads into the static table. Null tells readPageParameters to hand the name to
// readOwn instead.
const OptionParameter* optionNamed(std::string_view name) {
    for (const OptionParameter& p : optionParameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool isPageParameter(std::string_view name) {
    return optionNamed(name) ||
           std::find(std::begin(pageParameters), std::end(pageParameters), name) != std::end(pageParameters);
}

std::string parameterList() {
    std::string all;
    for (const OptionParameter& p : optionParameters) all += std::string(all.empty() ? "" : ", ") + std::string(p.name);
    for (const std::string_view name : pageParameters) all += ", " + std::string(name);
    return all;
}

// Runs of white space separate words and no empty word is produced, so readArgs may look at the
// first character of each. Quotes have no special meaning.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n\f\v", at);
        if (start == std::string_view::npos) break;
        // The last word has no space after it; the minimum turns npos into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n\f\v", start), text.size());
        words.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// What the parameters ask for, read one by one before they are put together.
struct Reading {
    PageParameters page;
    std::vector<std::string> options;  // the option words, in the query's order
    std::vector<std::string> words;    // args=
    // An empty text means the parameter was not given. The menu's key text is empty, so without
    // view= no screen key is typed.
    std::string modeNumber, screen = "menu", skyBody, keys;
    // The zone also goes into options like any other option; this copy is for refuseOffClock.
    std::string zone;  // tz=
    EntryFields entry;
};

std::optional<PageStart> readOption(Reading& r, const OptionParameter& p, const std::string& value,
                                    const PageAbilities& abilities) {
    // Only this one value is tested here; other theory values pass on as arguments.
    if (p.name == "theory" && value == "precise" && !abilities.preciseTheory)
        return refuse(p.name, "the web page does not have the precise theory yet");
    if (p.name == "tz" && !abilities.civilTime)
        return refuse(p.name, "the web page has no civil time yet (its hours are the place's local mean time)");
    if (p.name == "tz") r.zone = value;
    if (p.name == "keys") {
        // The script is checked alone, before the start keys are joined to it, so that an error is
        // reported against keys. It stays out of options because the arguments carry one joined
        // --keys.
        const KeyScript script = parseKeyScript(value);
        if (!script.ok()) return refuse(p.name, script.error);
        r.keys = value;
        return std::nullopt;
    }
    r.options.insert(r.options.end(), {std::string(p.option), value});
    if (p.kept) r.page.kept.emplace_back(p.name, value);
    return std::nullopt;
}

std::optional<PageStart> readArgs(Reading& r, const std::string& value) {
    r.words = wordsOf(value);
    // Options come in through named parameters only, so a word beginning with '-' is refused
    // wherever it stands.
    for (const std::string& word : r.words)
        if (word.front() == '-')
            return refuse("args", "'" + word + "' is not a word of the command line (options are page parameters)");
    if (!r.words.empty() && r.words.front() == "ephemeris")
        return refuse("args", "the ephemeris command is not part of the web page");
    return std::nullopt;
}

std::optional<PageStart> readScreen(Reading& r, const std::string& value) {
    for (const ScreenKeys& s : screenKeys)
        if (s.name == value) {
            r.screen = value;
            return std::nullopt;
        }
    return refuse("view", "expected menu, helio, geo1, geo2, solar, jupiter, sky or stars, got '" + value + "'");
}

std::optional<PageStart> readLongitude(Reading& r, const std::string& value) {
    if (!numberWithin(value, signedLongitude))
        return refuse("lon", "expected a number from -180 to 180 (east positive), got '" + value + "'");
    // The sign is read from the text, not the number, so "-0" counts as west. "-71.5" becomes
    // "71.5" with west set. The range check above has already ruled out an empty value.
    r.entry.west = value.front() == '-';
    r.entry.longitude = r.entry.west ? value.substr(1) : value;
    return std::nullopt;
}

std::optional<PageStart> readOwn(Reading& r, const std::string& name, const std::string& value) {
    // Turns a reader's reason into a refusal that names this parameter; no reason means the value
    // was taken.
    auto refused = [&name](const std::optional<std::string>& why) -> std::optional<PageStart> {
        if (why) return refuse(name, *why);
        return std::nullopt;
    };
    if (name == "args") return readArgs(r, value);
    if (name == "fresh") {
        if (value != "1" && value != "0") return refuse(name, "expected 1 or 0, got '" + value + "'");
        r.page.fresh = value == "1";
    } else if (name == "mode") {
        if (value.size() != 1 || value[0] < '1' || value[0] > '5')
            return refuse(name, "expected a display mode 1 to 5, got '" + value + "'");
        r.modeNumber = value;
    } else if (name == "date") {
        return refused(readDate(value, r.entry));
    } else if (name == "hour") {
        return refused(readNumber(value, observer_rules::hour, r.entry.hour));
    } else if (name == "lat") {
        return refused(readNumber(value, observer_rules::latitude, r.entry.latitude));
    } else if (name == "lon") {
        return readLongitude(r, value);
    } else if (name == "view") {
        return readScreen(r, value);
    } else if (name == "body") {
        // At most two digits get through, so std::stoi has a number it can hold.
        if (!isDigits(value, 1, 2) || std::stoi(value) > highestSkyBody)
            return refuse(name, "expected a body number 0 to 10, got '" + value + "'");
        // Converting and writing back drops a leading zero: "07" is typed as "7".
        r.skyBody = std::to_string(std::stoi(value));
    }
    return std::nullopt;
}

// A linked date and hour the zone's clock skips is refused here, with the
// gap named, and a date beyond the clock's years too, rather than typed into
// an entry that would ask again. A zone that cannot be had is left to the
// command line's refusal.
std::optional<PageStart> refuseOffClock(const Reading& r) {
    // Without both a zone and a date there is no moment to look up; the year stands for the whole
    // date.
    if (r.zone.empty() || r.entry.year.empty()) return std::nullopt;
    const auto zone = ZoneRules::named(r.zone);
    if (!std::holds_alternative<ZoneRules>(zone)) return std::nullopt;
    // An hour that was not given counts as 0, so the date is looked up at its midnight.
    const auto number = [](const std::string& text) { return numberAlone(text).value_or(0); };
    const double civil = julianDayFromDate(number(r.entry.year), number(r.entry.month), number(r.entry.day),
                                           number(r.entry.hour));
    const auto found = universalFromCivil(std::get<ZoneRules>(zone), civil, 1);
    const std::string* refusal = std::get_if<std::string>(&found);
    // The years are tested first so that a date out of reach is blamed on the date, even when an
    // hour was given.
    if (refusal && !withinClockYears(civil)) return refuse("date", *refusal);
    if (refusal && !r.entry.hour.empty()) return refuse("hour", *refusal);
    return std::nullopt;
}

// The keys that bring the program from its start to the linked screen.
std::optional<PageStart> startKeys(Reading& r, std::string& keys) {
    // The order is the order of typing: mode, entry, screen, body. For mode=2, lat=40, view=sky
    // and body=10 the keys are
    // "2{ENTER}{F2}{ENTER}{ENTER}{ENTER}{ENTER}40{ENTER}{ENTER}{F6}P10{ENTER}".
    if (!r.modeNumber.empty()) {
        const bool onlyInstall = r.words.empty() || (r.words.size() == 1 && r.words.front() == installWord);
        if (!onlyInstall) return refuse("mode", "not with args other than INSTALL");
        r.words = {std::string(installWord)};  // the selection screen shows, and takes the mode
        keys += r.modeNumber + "{ENTER}";
    }
    if (r.entry.any()) keys += entryKeys(r.entry);
    for (const ScreenKeys& s : screenKeys)
        if (s.name == r.screen) keys += s.keys;
    if (!r.skyBody.empty()) {
        // A body without view= is refused as well, because the screen is then still "menu".
        if (r.screen != "sky") return refuse("body", "only with view=sky");
        keys += "P" + r.skyBody + "{ENTER}";
    }
    return std::nullopt;
}

// A number as the address writes it: the fewest decimals that read back the
// same, else ten; nothing for a number no entry would take.
std::optional<std::string> linkNumber(double value) {
    constexpr int mostDecimals = 17, fallbackDecimals = 10;
    // Infinities and NaN have no plain decimal form.
    if (!std::isfinite(value)) return std::nullopt;
    std::array<char, 64> text{};
    std::string written;
    // Tries 0 decimals, then 1, and so on until the text reads back as the same number: 40.7 gives
    // "41", which differs, and then "40.7", which is kept.
    for (int decimals = 0; decimals <= mostDecimals && written.empty(); ++decimals) {
        std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
        if (std::strtod(text.data(), nullptr) == value) written = text.data();
    }
    if (written.empty()) {
        // Reached by numbers too fine for 17 decimals. 1e-20 is written "0.0000000000" and loses
        // its trailing zeros and then the point, which leaves "0".
        std::snprintf(text.data(), text.size(), "%.*f", fallbackDecimals, value);
        written = text.data();
        while (written.back() == '0') written.pop_back();
        if (written.back() == '.') written.pop_back();
    }
    // Negative zero and tiny negative numbers end up here as "-0". A west sign is added later by
    // pageLinkQuery, not here.
    if (written == "-0") written = "0";
    // The same test the reader applies, so a number with too many characters is left out of the
    // address instead of being refused on return.
    if (!isPlainDecimal(written)) return std::nullopt;
    return written;
}

bool isWhole(double value, double largest) {
    return std::isfinite(value) && std::floor(value) == value && std::fabs(value) <= largest;
}

std::string linkDate(const ObserverSettings& o) {
    // readDate takes digits only, so a fraction in the year, month or day leaves the date out.
    // This check also lets the casts to int below hold the values exactly.
    if (!isWhole(o.year, largestLinkedYear) || !observer_rules::month.contains(o.month) || !isWhole(o.month, 12) ||
        !observer_rules::day.contains(o.day) || !isWhole(o.day, 31))
        return {};
    char text[32];
    const int year = static_cast<int>(o.year);
    // The sign is printed apart because %04d would count it in the width: year -44 becomes
    // "-0044", which readDate accepts.
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d", year < 0 ? "-" : "", std::abs(year), static_cast<int>(o.month),
                  static_cast<int>(o.day));
    return text;
}

// The observer on the clock, its hour rounded to a millionth (3.6 ms): the
// round trip through the clock's Julian days blurs it by tens of
// microseconds, which the address would otherwise spell out.
ObserverSettings linkedOnClock(const ZoneRules& zone, const ObserverSettings& observer) {
    constexpr double perHour = 1e6;
    ObserverSettings shown = observerOnClock(zone, observer);
    // An hour that is not finite passes through unchanged, and linkNumber then leaves it out.
    if (std::isfinite(shown.hour)) shown.hour = std::round(shown.hour * perHour) / perHour;
    return shown;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        // The query is split before anything is decoded, so an escaped "%26" inside a value does
        // not end the pair.
        const std::size_t amp = std::min(query.find('&'), query.size());
        const std::string_view part = query.substr(0, amp);
        query.remove_prefix(std::min(amp + 1, query.size()));
        if (part.empty()) continue;
        // Only the first '=' divides: "a=b=c" gives "a" and "b=c". A part without one becomes a
        // name with an empty value.
        const std::size_t eq = std::min(part.find('='), part.size());
        pairs.emplace_back(decodeComponent(part.substr(0, eq)),
                           decodeComponent(part.substr(std::min(eq + 1, part.size()))));
    }
    return pairs;
}

PageStart readPageParameters(std::string_view query, const PageAbilities& abilities) {
    Reading r;
    std::set<std::string> seen;
    for (const auto& [name, value] : queryPairs(query)) {
        if (!isPageParameter(name))
            return {std::nullopt, {name, shownText("orramund: unknown page parameter '" + name +
                                                   "' (the parameters are " + parameterList() + ")")}};
        // insert reports false for a name already in the set, so a repeated parameter is refused
        // instead of one value silently winning.
        if (!seen.insert(name).second)
            return {std::nullopt, {name, shownText("orramund: the page parameter '" + name + "' is given twice")}};
        const OptionParameter* option = optionNamed(name);
        if (auto refused = option ? readOption(r, *option, value, abilities) : readOwn(r, name, value))
            return *refused;
    }
    // Waits until every parameter has been read, since tz, date and hour may come in any order.
    if (auto refused = refuseOffClock(r)) return *refused;
    std::string keys;
    if (auto refused = startKeys(r, keys)) return *refused;
    // The address's own keys go last, so they act on the linked screen.
    keys += r.keys;
    r.page.arguments = r.options;
    // All keys travel in a single --keys. With the precise theory available,
    // "view=helio&theory=precise" gives the arguments --theory, precise, --keys, {F3}.
    if (!keys.empty()) r.page.arguments.insert(r.page.arguments.end(), {"--keys", keys});
    r.page.arguments.insert(r.page.arguments.end(), r.words.begin(), r.words.end());
    return {std::move(r.page), {}};
}

PageRefusal pageRefusalOf(std::string_view commandLineError) {
    for (const OptionParameter& p : optionParameters) {
        // Puts the parameter's name in place of the option's, so a text beginning "orramund: --tz"
        // comes back beginning "orramund: tz".
        const std::string prefix = "orramund: " + std::string(p.option);
        if (commandLineError.substr(0, prefix.size()) == prefix)
            return {std::string(p.name),
                    shownText("orramund: " + std::string(p.name) + std::string(commandLineError.substr(prefix.size())))};
    }
    // An error that begins with none of the options in the table is laid to args.
    return {"args", shownText(commandLineError)};
}

std::string pageLinkQuery(const PageLinkPlace& place) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::string_view mode = place.displayMode;
    if (mode.size() == 1 && mode[0] >= '1' && mode[0] <= '5') pairs.emplace_back("mode", mode);
    // With a zone, the date and hour are written as that clock shows them, and tz is added below
    // so that they are read back on the same clock.
    const ObserverSettings o = place.zone ? linkedOnClock(*place.zone, place.observer) : place.observer;
    if (const std::string date = linkDate(o); !date.empty()) pairs.emplace_back("date", date);
    // Each value is left out on its own when it cannot be written or is out of range, so one bad
    // field does not spoil the rest of the address.
    if (const auto hour = linkNumber(o.hour); hour && observer_rules::hour.contains(o.hour)) pairs.emplace_back("hour", *hour);
    if (const auto lat = linkNumber(o.latitude); lat && observer_rules::latitude.contains(o.latitude))
        pairs.emplace_back("lat", *lat);
    // A hemisphere sign that is neither of the two leaves the longitude out, as its side would be
    // unknown.
    const bool placedLongitude = o.hemisphereSign == observer_rules::west || o.hemisphereSign == observer_rules::east;
    // The sign goes on as text, so a west longitude of 0 is written "-0", which readLongitude
    // takes as west again.
    if (const auto lon = linkNumber(o.longitude); lon && placedLongitude && observer_rules::longitude.contains(o.longitude))
        pairs.emplace_back("lon", (o.hemisphereSign == observer_rules::west ? "-" : "") + *lon);
    if (place.screen != "menu" && !place.screen.empty()) pairs.emplace_back("view", place.screen);
    // Bodies 1 to 10 are written; for body 0 the address has no body parameter.
    if (place.screen == "sky" && place.skyBody > 0 && place.skyBody <= highestSkyBody)
        pairs.emplace_back("body", std::to_string(place.skyBody));
    if (place.zone) pairs.emplace_back("tz", place.zone->name());
    pairs.insert(pairs.end(), place.kept.begin(), place.kept.end());
    std::string query;
    // Encoding each name and value keeps an '&' or '=' inside them from being taken as a separator
    // when queryPairs reads the address.
    for (const auto& [name, value] : pairs)
        query += (query.empty() ? "" : "&") + encodeComponent(name) + "=" + encodeComponent(value);
    return query;
}

}  // namespace orr
