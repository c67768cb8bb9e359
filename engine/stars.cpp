// The motion file's parser and the choice of theory for the stars.
#include "engine/stars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#ifndef ORRAMUND_WITHOUT_ERFA
#include "engine/precise/apparent_place.h"
#include "engine/precise/stars_of_date.h"
#endif

namespace orr {

namespace {

// The next comma-separated number of a line, the line left after its comma.
bool nextNumber(std::string_view& line, double& value) {
    const std::size_t comma = line.find(',');
    const std::string_view item = line.substr(0, comma);
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
    return error == std::errc{} && end == item.data() + item.size() && std::isfinite(value);
}

bool parseLine(std::string_view line, StarMotions& motions) {
    constexpr std::ptrdiff_t commas = 3;  // four values
    if (std::count(line.begin(), line.end(), ',') != commas) return false;
    double number = 0;
    StarMotion motion;
    if (!nextNumber(line, number) || !nextNumber(line, motion.rightAscensionMasPerYear) ||
        !nextNumber(line, motion.declinationMasPerYear) || !nextNumber(line, motion.parallaxMas))
        return false;
    if (!(number >= 1 && number <= catalogueStars) || number != std::floor(number)) return false;
    StarMotion& slot = motions[static_cast<std::size_t>(number)];
    if (slot.known) return false;
    motion.known = true;
    slot = motion;
    return true;
}

}  // namespace

bool parseStarMotions(std::string_view text, StarMotions& motions) {
    auto scratch = std::make_unique<StarMotions>();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (!parseLine(line, *scratch)) return false;
    }
    motions = *scratch;
    return true;
}

StarCatalogue starsOfInstant(const StarCatalogue& catalogue, const StarMotions& motions, bool precise,
                             double julianDayTT) {
#ifndef ORRAMUND_WITHOUT_ERFA
    if (precise) return precise::starsOfDate(catalogue, motions, julianDayTT);
#else
    (void)motions, (void)precise, (void)julianDayTT;
#endif
    return catalogue;
}

StarCatalogue starsOfLocalMeanTime(const StarCatalogue& catalogue, const StarMotions& motions, bool precise,
                                   double julianDayLocalMean, double eastLongitude) {
    if (!precise) return catalogue;
#ifndef ORRAMUND_WITHOUT_ERFA
    return starsOfInstant(catalogue, motions, true,
                          precise::momentOfLocalMeanTime(julianDayLocalMean, eastLongitude).terrestrial);
#else
    (void)motions, (void)julianDayLocalMean, (void)eastLongitude;
    return catalogue;
#endif
}

}  // namespace orr
