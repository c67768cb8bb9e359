// A table of the ephemeris command: its moments (--from, --to, --step at
// --hour), the slice of them this run makes (--shard), the bodies and fields
// that go in, the format and the threads, checked from what was typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/sky_fields.h"
#include "ephemeris/ephemeris_observer.h"
#include "clock/clock_options.h"
#include "engine/calculation.h"

namespace orr {

enum class TableFormat { csv, jsonl };

inline constexpr std::uint64_t momentsWithoutAsking = 100'000'000;

struct TablePlan {
    ObserverSettings place;      // latitude, longitude and hemisphere of every moment
    double firstDayJulian = 0;   // Julian Day of --from at 0 h
    double startMinutes = 0;     // from 0 h of that day to the first moment
    double stepMinutes = 1440;
    std::uint64_t momentCount = 0;     // in the whole table
    std::uint64_t first = 0, end = 0;  // the moments of this run's slice
    bool withHeader = true;            // the first slice carries the CSV header
    std::vector<BodyChoice> bodies;    // JSON order
    std::vector<std::string_view> fields;  // in the order given
    bool allBodies = true, allFields = true;
    TableFormat format = TableFormat::csv;
    unsigned jobs = 1;
    Theory theory = Theory::faithful;  // --theory
    bool beyondPrecise = false;        // precise asked, and some moments lie outside its years
    // The clock of --utc, --tz or --place: the moments' dates and hours are
    // its civil ones, and its columns follow the lead columns.
    std::optional<ClockChoice> clock;

    // The observer of moment k: its calendar date and hour at the place (on the clock, when there is one).
    ObserverSettings observerAt(std::uint64_t k) const;
};

// True when the request asks for a table (any of the table's options given).
bool asksForTable(const EphemerisRequest& request);

// The plan of the table, or the refusal of the first thing wrong with it.
// `today` is the system date (the default date of an observer); `cores` the
// default of --jobs.
std::variant<TablePlan, Refusal> planTable(const EphemerisRequest& request, const std::string& today, unsigned cores);

}  // namespace orr
