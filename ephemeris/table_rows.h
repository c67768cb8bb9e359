// The text of a table's moments: CSV rows (one per moment and body) or JSON
// lines (one per moment), as the plan asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/json_line.h"
#include "ephemeris/table_plan.h"

namespace orr {

class TableRows {
public:
    explicit TableRows(const TablePlan& plan);

    // The CSV header row; nothing for JSON lines.
    std::string header() const;

    // Appends the text of moment k. A moment with a chosen value that is not
    // finite appends nothing and gives its refusal.
    std::optional<Refusal> appendMoment(std::uint64_t k, std::string& text) const;

private:
    std::optional<Refusal> appendCsv(const Sky& moment, std::string& text) const;
    std::optional<Refusal> appendJsonLine(const Sky& moment, std::string& text) const;

    const TablePlan& plan_;
    bool dayEvents_;  // some chosen field is one of the day's events: the theory searches for them
    // For each chosen body, the reader of each chosen field (none where the
    // body lacks the field).
    std::vector<std::vector<CellReader>> readers_;
    std::optional<JsonLine> jsonLine_;  // the lines of a jsonl table
};

}  // namespace orr
