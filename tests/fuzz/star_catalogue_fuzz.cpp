// Fuzzes the star catalogue reader and then plots what it accepted. The
// input follows a prefix of valid stars (none, most, or all but the last) so
// that the end of the catalogue and the text after it are reached. A refused
// catalogue leaves the one in memory exactly as it was; an accepted one holds
// the numbers of the text, and plotting it stays inside the machine. The same
// text read as the stars' motion file is refused whole or kept finite.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "fuzz_check.h"
#include "views/display_mode.h"
#include "base/number_text.h"
#include "platform/program_quit.h"
#include "support/test_machine.h"
#include "views/star_catalogue.h"
#include "views/star_map_plot.h"
#include "views/view_frame.h"
#include "engine/stars.h"

using orr::fuzz::check;

namespace {

constexpr std::size_t prefixStarCounts[] = {0, 1500, orr::catalogueStars - 1};

const std::string& validStars(std::size_t count) {
    static std::string texts[std::size(prefixStarCounts)];
    for (std::size_t k = 0; k < std::size(prefixStarCounts); ++k) {
        if (prefixStarCounts[k] != count) continue;
        if (texts[k].empty() && count > 0)
            for (std::size_t star = 1; star <= count; ++star)
                texts[k] += std::to_string(6.28 * static_cast<double>(star) / orr::catalogueStars) + "," +
                            std::to_string(std::fmod(static_cast<double>(star) * 0.37, 3.0) - 1.5) + "," +
                            std::to_string(star % 7) + "\r\n";
        return texts[k];
    }
    return texts[0];
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The last star read from the text after 1571 good ones, done the plain way:
// a word is a run of characters that are neither blanks nor commas, one comma
// may stand among the blanks between two words, and each word is one number.
struct LastStar {
    orr::CatalogueFault fault = orr::CatalogueFault::none;
    std::array<double, 3> values{};
};

LastStar lastStar(std::string_view tail) {
    tail = tail.substr(0, tail.find('\x1A'));
    LastStar star;
    std::size_t at = 0;
    for (double& value : star.values) {
        while (at < tail.size() && isBlank(tail[at])) ++at;
        if (at < tail.size() && tail[at] == ',') {
            ++at;
            while (at < tail.size() && isBlank(tail[at])) ++at;
        }
        if (at >= tail.size()) return {orr::CatalogueFault::endsEarly, {}};
        const std::size_t end = std::min(tail.size(), tail.find_first_of(" \t\r\n\f\v,", at));
        const std::optional<double> number = end > at ? orr::numberAlone(tail.substr(at, end - at)) : std::nullopt;
        if (!number) return {orr::CatalogueFault::notANumber, {}};
        value = *number;
        at = end;
    }
    return star;
}

orr::StarCatalogue filled(double value) {
    orr::StarCatalogue stars;
    stars.rightAscension.fill(value);
    stars.declination.fill(value);
    stars.magnitude.fill(value);
    return stars;
}

bool sameBytes(const orr::StarCatalogue& a, const orr::StarCatalogue& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Plots the accepted catalogue in the given display mode around a fuzzed field.
void plot(const orr::StarCatalogue& stars, std::uint8_t modeByte, double ra, double dec, double width) {
    static orr::test::TestMachine machine;
    orr::test::ScriptedConsole console;  // a fresh one for every input
    console.idle(1 << 30);  // polls find no key, so the whole catalogue is plotted
    orr::Machine pc(console, *machine.files);
    orr::DisplayMode display;
    display.modeNumber = std::string(1, static_cast<char>('1' + modeByte % 5));
    orr::applyDisplayModeGeometry(display);
    pc.selectGraphicsMode(display.graphicsModeCode);
    orr::openViewRect(pc, display);
    orr::ObserverSettings observer;
    static const orr::EngineState computed = [] {
        orr::EngineState state;
        state.instant = orr::Instant::fromLocalMeanTime(orr::julianDayFromDate(1987, 4, 10, 0), 0);
        orr::runCalculation(state, orr::ObserverSettings{.latitude = 50}, orr::CalculationScope::complete);
        return state;
    }();
    orr::EngineState engine = computed;
    orr::ViewState view;
    view.starMap.catalogue = stars;
    view.starMap.catalogueLoaded = true;
    view.starMap.field = orr::StarField{ra, dec, width};
    const orr::CatalogueLocation location{};
    orr::ViewContext ctx{pc, display, observer, engine, view, location};
    try {
        orr::plotStarField(ctx);
    } catch (const orr::ProgramQuit&) {
        // The key loop after the plot waits for a key: the queue is empty, so the run ends.
    }
    const std::size_t pixels = static_cast<std::size_t>(pc.width()) * static_cast<std::size_t>(pc.height());
    check(pc.framebuffer().size() == pixels, "the framebuffer keeps its size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::uint8_t control = data[0], modeByte = data[1];
    const std::size_t prefixCount = prefixStarCounts[control % std::size(prefixStarCounts)];
    const std::string text = validStars(prefixCount) + std::string(reinterpret_cast<const char*>(data + 4), size - 4);

    const orr::StarCatalogue before = filled(-7.25);
    orr::StarCatalogue stars = before;
    const orr::CatalogueFault fault = orr::parseCatalogue(text, stars);
    if (prefixCount == orr::catalogueStars - 1) {
        const LastStar want = lastStar(std::string_view(text).substr(validStars(prefixCount).size()));
        check(fault == want.fault, "the last star is refused for the fault the text holds");
        if (fault == orr::CatalogueFault::none)
            check(stars.rightAscension[orr::catalogueStars] == want.values[0] &&
                      stars.declination[orr::catalogueStars] == want.values[1] &&
                      stars.magnitude[orr::catalogueStars] == want.values[2],
                  "the last star holds the text's last three numbers");
    }
    if (fault != orr::CatalogueFault::none) {
        check(sameBytes(stars, before), "a refused catalogue leaves memory as it was");
        return 0;
    }
    check(stars.rightAscension[0] == 0 && stars.declination[0] == 0 && stars.magnitude[0] == 0,
          "entry 0 stays empty");
    for (std::size_t i = 1; i <= orr::catalogueStars; ++i)
        check(std::isfinite(stars.rightAscension[i]) && std::isfinite(stars.declination[i]) &&
                  std::isfinite(stars.magnitude[i]),
              "every number read is finite");
    if (prefixCount > 0)
        check(std::fabs(stars.rightAscension[1] - 6.28 / orr::catalogueStars) < 1e-6, "the first star is the text's first");

    // The field from two bytes: the centre anywhere, the width from tiny to huge.
    const double ra = (data[2] % 25) * 1.0, dec = (data[3] % 181) - 90.0;
    const double width = std::ldexp(1.0, (control >> 2) % 24 - 8);
    plot(stars, modeByte, ra, dec, width);

    // The same text as a motion file: refused, the motions stay as they were;
    // accepted, every motion is finite and the stars of a date stay numbers.
    auto motions = std::make_unique<orr::StarMotions>();
    (*motions)[7] = {1, 2, 3, true};
    if (!orr::parseStarMotions(text, *motions)) {
        check((*motions)[7].rightAscensionMasPerYear == 1 && (*motions)[7].known, "a refused motion file changes nothing");
        return 0;
    }
    for (const orr::StarMotion& m : *motions)
        check(std::isfinite(m.rightAscensionMasPerYear) && std::isfinite(m.declinationMasPerYear) &&
                  std::isfinite(m.parallaxMas),
              "every motion read is finite");
    const orr::StarCatalogue ofDate = orr::starsOfInstant(stars, *motions, true, 2086307.5 + 2816.0 * control);
    check(ofDate.magnitude == stars.magnitude, "the stars of a date keep their magnitudes");
    return 0;
}
