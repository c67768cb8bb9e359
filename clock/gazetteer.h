// The gazetteer of --place: cities and zone cities with their coordinates
// and zone, read from the shipped places.tsv (tools/make_places.py), looked
// up by name with accents and letter case folded.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace orr {

struct Place {
    std::string name, countryCode, country, region;
    double latitude = 0, longitude = 0;  // degrees, north and east positive
    std::string zone;                    // IANA name
    long long population = 0;            // 0 for a zone city the city list lacks
};

// The look-up's outcome: one place, or the one line that refuses the name
// (candidates of an ambiguous one, the nearest names to an unknown one).
using PlaceLookup = std::variant<Place, std::string>;

class Gazetteer {
public:
    // The gazetteer in `file`, or why it cannot be read.
    static std::variant<Gazetteer, std::string> load(const std::filesystem::path& file);

    // "Berlin", "são paulo", "Springfield, Illinois", "Paris, US": a name,
    // and after a comma a country code, country or region that picks among
    // places of that name. A name that several places bear takes the one
    // with ten times the people of any other; else it is ambiguous.
    PlaceLookup find(std::string_view query) const;

    // The name folded as the gazetteer's keys are: accents off, lower case,
    // hyphens as blanks, apostrophes and full stops dropped, single blanks.
    std::string fold(std::string_view text) const;

    std::size_t size() const { return places_.size(); }

private:
    struct Entry {
        std::string_view key;
        std::string_view line;  // the whole record
    };
    std::optional<Place> placeOf(const Entry& entry) const;  // nothing for a broken record
    std::vector<Entry> named(const std::string& key) const;
    std::string nearestNames(const std::string& key) const;

    std::shared_ptr<const std::string> text_;  // the file; entries point into it
    std::vector<Entry> places_;  // sorted by key
    std::unordered_map<std::string, std::string> folds_;  // a letter's UTF-8 bytes to what it folds to
};

}  // namespace orr
