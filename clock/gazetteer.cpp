// The gazetteer: the file read once into memory, its records found by a
// binary search of the folded names, a record split into fields only when
// it is the answer.
#include "clock/gazetteer.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <locale>
#include <sstream>

namespace orr {
namespace {

// placeOf takes a record only when it splits into exactly this many fields and reads them by
// position, so this count and those indexes must change together.
constexpr std::size_t recordFields = 9;  // key, name, code, country, region, lat, lon, zone, population
constexpr long long dominantFactor = 10;  // a namesake this many times larger is the place meant
constexpr std::size_t candidatesListed = 8;
constexpr std::size_t nearestListed = 3;
// 64 MiB; load refuses a larger file before reserving any memory for its text.
constexpr std::size_t largestFile = 64u << 20;

// Empty fields are kept, so the later ones hold their positions: "a\t\tb" gives "a", "" and "b".
// The result has one part more than the line has tabs, and the parts are views into the caller's
// text.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

// from_chars leaves value untouched when the text starts with no number or the number overflows,
// so both give 0; "12x" gives 12.
long long wholeIn(std::string_view text) {
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A decimal number as the file writes it, whatever the process's locale; 0
// for text that is none.
double decimalIn(std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    // A number out of range fails the read yet stores the largest double in value, so the stream's
    // state has to decide, not value.
    return in >> value ? value : 0;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Without this return, text of blanks alone would reach substr with first at npos, which
    // throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The byte length of the UTF-8 character that starts with this byte (1 for
// a byte that cannot start one, so a broken text is still walked through).
std::size_t characterLength(unsigned char lead) {
    // For example, 0xC3, which starts "é", falls through to 2, while a stray continuation byte
    // such as 0xA9 gives 1.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The ASCII rules of the fold, on text whose other letters are folded.
std::string asciiFold(std::string_view text) {
    std::string out;
    // Tracing " St. John's-Wood ": the leading blank is dropped, the full stop and apostrophe
    // vanish, the hyphen becomes a blank and the last blank is popped below, giving "st johns
    // wood".
    bool blank = true;  // drops leading blanks and doubles
    for (char c : text) {
        if (c == '\'' || c == '.') continue;
        if (c == '-' || c == ' ' || c == '\t') {
            if (!blank) out += ' ';
            blank = true;
            continue;
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        blank = false;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Levenshtein distance of two keys, by bytes.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row stands in for the whole table: after pass i, row[j] is the distance between the
    // first i bytes of a and the first j bytes of b. It starts as the cost of inserting j bytes
    // into nothing.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old cell is saved before it is overwritten, because it is the diagonal neighbour
            // of the next column.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "Springfield (US, Missouri)".
std::string describe(const Place& place) {
    std::string text = place.name + " (" + place.countryCode;
    // A region that repeats the name adds nothing, so the city of Berlin in the region Berlin
    // reads "Berlin (DE)".
    if (!place.region.empty() && place.region != place.name) text += ", " + place.region;
    return text + ")";
}

bool containsWords(const std::string& haystack, const std::string& words) {
    // The blanks put round both sides make only whole words match: "virginia" is found in "west
    // virginia", but "india" is not found in "indiana". Both texts must already be folded to
    // single blanks.
    return (" " + haystack + " ").find(" " + words + " ") != std::string::npos;
}

}  // namespace

std::variant<Gazetteer, std::string> Gazetteer::load(const std::filesystem::path& file) {
    const std::string cannotRead = "cannot read the gazetteer " + file.string();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > largestFile) return cannotRead;
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) return cannotRead;
    Gazetteer gazetteer;
    // The keys and lines stored below are views into this string. Holding it by shared pointer
    // keeps its characters at one address when the Gazetteer is moved or copied, so the views stay
    // valid.
    gazetteer.text_ = std::make_shared<const std::string>(std::move(text));
    std::string_view all = *gazetteer.text_;
    // Counting line ends gives a close estimate that spares regrowth; comment and fold lines make
    // it too high, which only costs space.
    gazetteer.places_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')));
    while (!all.empty()) {
        // A last line without a line end runs to the end of the text.
        const std::size_t end = std::min(all.find('\n'), all.size());
        const std::string_view line = all.substr(0, end);
        // The line end is skipped too, but never past the end of the text, since remove_prefix
        // beyond the size is undefined.
        all.remove_prefix(std::min(end + 1, all.size()));
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '~') {
            const std::vector<std::string_view> parts = splitTabs(line);
            // A fold line is the mark, a letter and its replacement, parted by tabs. emplace keeps
            // the first replacement when a letter is listed twice.
            if (parts.size() == 3) gazetteer.folds_.emplace(parts[1], parts[2]);
        } else if (const std::size_t tab = line.find('\t'); tab != 0 && tab != std::string_view::npos) {
            // Its other fields are checked when the record is an answer.
            gazetteer.places_.push_back({line.substr(0, tab), line});
        }
    }
    // The file comes sorted; sorting again keeps a hand-edited one searchable.
    if (!std::is_sorted(gazetteer.places_.begin(), gazetteer.places_.end(),
                        [](const Entry& a, const Entry& b) { return a.key < b.key; }))
        std::stable_sort(gazetteer.places_.begin(), gazetteer.places_.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // A file without a usable record counts as a failure, so a gazetteer that load returns holds
    // at least one place.
    if (gazetteer.places_.empty()) return "the gazetteer " + file.string() + " holds no places";
    return gazetteer;
}

std::string Gazetteer::fold(std::string_view text) const {
    std::string letters;
    for (std::size_t i = 0; i < text.size();) {
        // The length is cut to what is left, so a text that ends in the middle of a character is
        // not read past its end.
        const std::size_t length = std::min(characterLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string character(text.substr(i, length));
        // Single bytes skip the table, as asciiFold handles them; a longer character without an
        // entry is kept as it is.
        const auto folded = length > 1 ? folds_.find(character) : folds_.end();
        letters += folded == folds_.end() ? character : folded->second;
        i += length;
    }
    // The ASCII rules come last so that they also apply to the replacements, whose capitals or
    // hyphens would otherwise stay in the key.
    return asciiFold(letters);
}

std::optional<Place> Gazetteer::placeOf(const Entry& entry) const {
    const std::vector<std::string_view> f = splitTabs(entry.line);
    // Callers skip a record that gives nothing here, so one broken line does not spoil the rest of
    // a search.
    if (f.size() != recordFields) return std::nullopt;
    Place place{std::string(f[1]), std::string(f[2]), std::string(f[3]), std::string(f[4]),
                decimalIn(f[5]), decimalIn(f[6]), std::string(f[7]), wholeIn(f[8])};
    return place;
}

std::vector<Gazetteer::Entry> Gazetteer::named(const std::string& key) const {
    const auto less = [](const Entry& e, std::string_view k) { return e.key < k; };
    // The search needs places_ in the key order load ensures; places of the same key then stand
    // side by side and are collected in one run.
    auto first = std::lower_bound(places_.begin(), places_.end(), key, less);
    std::vector<Entry> found;
    for (auto it = first; it != places_.end() && it->key == key; ++it) found.push_back(*it);
    // An empty key, as from ", US", stops here rather than going on to search for a lone blank.
    if (!found.empty() || key.empty()) return found;
    // "new york" for "New York City": names that start with the key's words.
    const std::string words = key + " ";
    // The blank at the end of words keeps "york" from matching "yorkshire". Keys that share a
    // prefix are neighbours in sorted order, so the scan can stop at the first that differs.
    for (auto it = std::lower_bound(places_.begin(), places_.end(), words, less);
         it != places_.end() && it->key.substr(0, words.size()) == words; ++it)
        found.push_back(*it);
    return found;
}

std::string Gazetteer::nearestNames(const std::string& key) const {
    struct Near {
        std::size_t distance;
        long long population;
        const Entry* entry;
    };
    std::vector<Near> near;
    for (const Entry& entry : places_) {
        // The difference in length is a lower bound of the edit distance, so this cheap test
        // spares the full computation for most hopeless keys.
        const std::size_t gap = entry.key.size() > key.size() ? entry.key.size() - key.size() : key.size() - entry.key.size();
        if (gap > 3) continue;  // too far apart to be near
        // The population is the last field, so it is read from behind the last tab without
        // splitting the record. The entry pointer stays valid because places_ does not change
        // during the call.
        near.push_back({editDistance(entry.key, key), wholeIn(entry.line.substr(entry.line.rfind('\t') + 1)), &entry});
    }
    const std::size_t count = std::min(near.size(), nearestListed);
    // Only the names to be listed are put in order: smallest distance first and, at equal
    // distance, the larger population.
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end(),
                      [](const Near& a, const Near& b) {
                          return a.distance != b.distance ? a.distance < b.distance : a.population > b.population;
                      });
    std::string text;
    for (std::size_t k = 0; k < count; ++k)
        if (const std::optional<Place> place = placeOf(*near[k].entry)) text += (text.empty() ? "" : ", ") + describe(*place);
    return text;
}

PlaceLookup Gazetteer::find(std::string_view query) const {
    const std::string_view asked = trimmed(query);
    if (asked.empty()) return std::string("no place name given");
    // The whole text is tried before any comma is looked at, so a key that itself contains a comma
    // can still be found.
    std::vector<Entry> found = named(fold(asked));
    std::string qualifier;
    // The last comma parts the name from its qualifier: "Springfield, Illinois" is looked up as
    // "springfield" and filtered by "illinois".
    if (const std::size_t comma = asked.rfind(','); found.empty() && comma != std::string_view::npos) {
        qualifier = fold(asked.substr(comma + 1));
        found = named(fold(asked.substr(0, comma)));
    }
    std::vector<Place> places;
    for (const Entry& entry : found) {
        std::optional<Place> read = placeOf(entry);
        if (!read) continue;
        Place& place = *read;
        // A country code must match in full, a country or region by whole words. An empty
        // qualifier, from a text without a comma or with nothing after it, lets every candidate
        // through.
        if (qualifier.empty() || qualifier == fold(place.countryCode) || containsWords(fold(place.country), qualifier) ||
            containsWords(fold(place.region), qualifier))
            places.push_back(std::move(place));
    }
    const std::string quoted = "'" + std::string(asked) + "'";
    if (places.empty()) {
        const std::string nearest = nearestNames(fold(asked));
        return "unknown place " + quoted + (nearest.empty() ? "" : "; nearest names: " + nearest);
    }
    // The two largest come first, and they are all the test below compares: 3,000,000 against
    // 250,000 wins, as 300,000 is at least 250,000, but against 400,000 the name is ambiguous.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.population > b.population; });
    // Divided, not multiplied: a hand-edited file's counts may be near the
    // largest a record holds.
    if (places.size() == 1 || (places[0].population > 0 && places[0].population / dominantFactor >= places[1].population))
        return places.front();
    std::string text = quoted + " names " + std::to_string(places.size()) + " places: ";
    for (std::size_t k = 0; k < std::min(places.size(), candidatesListed); ++k) text += (k ? ", " : "") + describe(places[k]);
    // With 11 candidates, 8 are listed and the text goes on "and 3 more".
    if (places.size() > candidatesListed) text += " and " + std::to_string(places.size() - candidatesListed) + " more";
    const Place& example = places.front();
    return text + "; add the country or region after a comma, as in '" + example.name + ", " +
           (example.region.empty() ? example.countryCode : example.region) + "'";
}

}  // namespace orr
