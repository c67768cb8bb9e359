// The one table of the theories: each one's name, how it is chosen, and the
// span of instants it reaches for each body; the one reader of `--theory`
// and its one refusal.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/instant.h"
#include "engine/theory.h"

namespace orr {

// A span of instants, TT Julian Days, the first included and the end not.
struct TheorySpan {
    double firstJulianDayTT;
    double endJulianDayTT;
    bool contains(double julianDayTT) const { return julianDayTT >= firstJulianDayTT && julianDayTT < endJulianDayTT; }
};

// A body whose span or source differs from the theory's own.
struct BodyCoverage {
    std::string_view body;  // as the pages print it: "PLUTO", "JUPITER MOONS"
    TheorySpan span;        // where the theory's own numbers for the body hold
    Theory otherwise;       // the source of the body's numbers outside that span
};

struct TheoryEntry {
    Theory theory;
    std::string_view name;      // as `--theory` takes it and the JSON's "theory" prints it
    std::string_view chosenBy;  // how a user asks for it
    TheorySpan span;            // the instants it answers for; elsewhere the faithful theory does
    std::span<const BodyCoverage> bodies;  // the bodies with a narrower span or another source
};

// Every theory, the default first.
std::span<const TheoryEntry> theoryRegistry();
const TheoryEntry& theoryEntry(Theory theory);

std::string_view theoryName(Theory theory);
std::optional<Theory> theoryNamed(std::string_view name);

// The one refusal of a `--theory` value that names no theory.
std::string theoryRefusal(std::string_view given);

// The theory a `--theory` value names (none given: the default), or the
// refusal's text.
struct TheoryReading {
    std::optional<Theory> theory;
    std::string refusal;  // when there is no theory
};
TheoryReading readTheoryOption(const std::optional<std::string>& given);

// Does the theory answer for this instant, and for this body of it (a name
// as the pages print it)?
bool theoryReaches(Theory theory, const Instant& instant);
Theory sourceOfBody(Theory theory, std::string_view body, const Instant& instant);

}  // namespace orr
