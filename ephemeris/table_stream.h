// A table made on several threads and written in moment order: blocks of
// moments computed ahead by at most a bounded number, so that memory stays
// flat however long the table is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "ephemeris/ephemeris_output.h"
#include "ephemeris/table_plan.h"

namespace orr {

struct TableOutcome {
    OutputState output = OutputState::open;  // how the output ended
    std::optional<Refusal> stop;              // a moment without finite values ended the table
};

// The ring's shape: the moments a worker takes at once and the blocks each
// job may be ahead of the writer (tests make both tiny).
struct RingShape {
    std::uint64_t momentsPerBlock = 16;
    std::size_t slotsPerJob = 8;
};

// Writes the plan's slice to `out`. With `progress` set, a progress line is
// kept on `progress` once the table has taken longer than a second.
TableOutcome streamTable(const TablePlan& plan, EphemerisOutput& out, std::ostream* progress, RingShape shape = {});

}  // namespace orr
