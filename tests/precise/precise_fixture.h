// Reads the fixtures of the precise theory's tests: PyEphem's, and the tables
// of apparent places from other programs.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orr::precise {

// Turns a plain text fixture into typed records. Each line of the file starts with a kind word,
// place or events. Both readers take their lines from fixtureLines, which scans the whole file on
// each call, and split the rest at blanks in a fixed field order.
struct FixturePlace {
    std::string body;
    double universalDay, ra, dec, distance;
};

struct FixtureEvents {
    std::string body;
    double year, month, day, latitude, longitude;
    std::optional<double> rise, transit, set;  // hours after local mean midnight
    std::string flag;                          // "  ", "NR" or "NS"
};

// A line of a table of apparent places made by an independent program: the
// body, the Julian Day of its own time scale, right ascension (hours) and
// declination (degrees).
struct ApparentPlace {
    std::string body;
    double day, ra, dec;
};

// Every place of such a table in tests/data, its comments and blank lines skipped.
inline std::vector<ApparentPlace> apparentPlaces(const std::string& fileName) {
    std::ifstream in(std::string(ORRAMUND_SOURCE_DIR) + "/tests/data/" + fileName);
    std::vector<ApparentPlace> places;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ApparentPlace p;
        fields >> p.body >> p.day >> p.ra >> p.dec;
        places.push_back(p);
    }
    return places;
}

inline std::vector<std::string> fixtureLines(const std::string& kind) {
    // A file that cannot be opened gives no lines and no error, so callers must check how many
    // records they got.
    std::ifstream in(std::string(ORRAMUND_SOURCE_DIR) + "/tests/data/precise_pyephem.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kind + " ", 0) == 0) lines.push_back(line.substr(kind.size() + 1));
    return lines;
}

inline std::vector<FixturePlace> fixturePlaces() {
    std::vector<FixturePlace> places;
    for (const std::string& line : fixtureLines("place")) {
        std::istringstream in(line);
        FixturePlace p;
        in >> p.body >> p.universalDay >> p.ra >> p.dec >> p.distance;
        places.push_back(p);
    }
    return places;
}

inline std::optional<double> hoursOrNone(const std::string& text) {
    // Text other than "-" that does not start with a number makes std::stod throw.
    if (text == "-") return std::nullopt;
    return std::stod(text);
}

inline std::vector<FixtureEvents> fixtureEvents() {
    std::vector<FixtureEvents> all;
    for (const std::string& line : fixtureLines("events")) {
        std::istringstream in(line);
        FixtureEvents e;
        std::string rise, transit, set;
        in >> e.body >> e.year >> e.month >> e.day >> e.latitude >> e.longitude >> rise >> transit >> set >> e.flag;
        e.rise = hoursOrNone(rise);
        e.transit = hoursOrNone(transit);
        e.set = hoursOrNone(set);
        // Reading with >> skips blanks, so a flag of two blanks is written as __ in the file and
        // turned back here.
        if (e.flag == "__") e.flag = "  ";
        all.push_back(e);
    }
    return all;
}

}  // namespace orr::precise
