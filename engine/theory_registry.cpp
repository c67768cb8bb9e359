// The registry's table: the faithful theory answers for every instant; the
// precise one from 1000-01-01 0 h TT up to 3000-01-01 0 h TT for every body
// (Pluto and the comet integrated over the whole of it), with Jupiter's moons
// always from the faithful formulas.
#include "engine/theory_registry.h"

#include <array>
#include <limits>

#include "engine/precise/apparent_place.h"

namespace orr {

namespace {
constexpr double always = std::numeric_limits<double>::infinity();
constexpr TheorySpan everInstant{-always, always};

constexpr TheorySpan planetarySeries{precise::preciseFirstDay, precise::preciseEndDay};

constexpr std::array<BodyCoverage, 1> preciseBodies = {{
    {"JUPITER MOONS", {always, always}, Theory::faithful},  // never the precise theory's own
}};

constexpr std::array<TheoryEntry, 2> registry = {{
    {Theory::faithful, "faithful", "the default; --theory faithful", everInstant, {}},
    {Theory::precise, "precise", "--theory precise", planetarySeries, preciseBodies},
}};

// "faithful or precise", from the table.
std::string theoryNameList() {
    std::string list;
    for (std::size_t k = 0; k < registry.size(); ++k) {
        if (k > 0) list += k + 1 == registry.size() ? " or " : ", ";
        list += registry[k].name;
    }
    return list;
}
}  // namespace

std::span<const TheoryEntry> theoryRegistry() { return registry; }

const TheoryEntry& theoryEntry(Theory theory) {
    for (const TheoryEntry& entry : registry)
        if (entry.theory == theory) return entry;
    return registry.front();
}

std::string_view theoryName(Theory theory) { return theoryEntry(theory).name; }

std::optional<Theory> theoryNamed(std::string_view name) {
    for (const TheoryEntry& entry : registry)
        if (entry.name == name) return entry.theory;
    return std::nullopt;
}

std::string theoryRefusal(std::string_view given) {
    return "--theory: '" + std::string(given) + "' is not " + theoryNameList();
}

TheoryReading readTheoryOption(const std::optional<std::string>& given) {
    if (!given) return {registry.front().theory, {}};
    if (const std::optional<Theory> theory = theoryNamed(*given)) return {theory, {}};
    return {std::nullopt, theoryRefusal(*given)};
}

bool theoryReaches(Theory theory, const Instant& instant) {
    return theoryEntry(theory).span.contains(instant.julianDayTT());
}

Theory sourceOfBody(Theory theory, std::string_view body, const Instant& instant) {
    if (!theoryReaches(theory, instant)) return Theory::faithful;
    for (const BodyCoverage& coverage : theoryEntry(theory).bodies)
        if (coverage.body == body && !coverage.span.contains(instant.julianDayTT())) return coverage.otherwise;
    return theory;
}

}  // namespace orr
