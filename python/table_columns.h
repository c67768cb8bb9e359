// A table of many moments as columns, one row per moment and body in the
// order of the command's CSV: the numbers written straight into the caller's
// arrays, the texts kept here until the caller makes its arrays of them.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ephemeris/table_plan.h"

namespace orr {

// The moments of a table: the plan's slice, or a list of observers.
class TableMoments {
public:
    explicit TableMoments(const TablePlan& plan) : plan_(&plan) {}
    explicit TableMoments(std::vector<ObserverSettings> list) : list_(std::move(list)) {}

    std::uint64_t count() const { return plan_ ? plan_->end - plan_->first : list_.size(); }
    ObserverSettings at(std::uint64_t i) const { return plan_ ? plan_->observerAt(plan_->first + i) : list_[i]; }

private:
    const TablePlan* plan_ = nullptr;
    std::vector<ObserverSettings> list_;
};

// Short texts, one a row, written by several threads (each its own rows).
class TextColumn {
public:
    explicit TextColumn(std::size_t rows) : slots_(rows) {}

    void set(std::size_t row, std::string_view text);
    // The most code points of any row, at least 1.
    std::size_t width() const;
    // Row after row, each `width` code points padded with zeros (numpy's str).
    void writeUcs4(char32_t* out, std::size_t width) const;

private:
    static constexpr std::size_t slotBytes = 15;  // longer texts go to the overflow
    struct Slot {
        unsigned char length = 0;
        char bytes[slotBytes];
    };
    std::string_view textOf(std::size_t row) const;

    std::vector<Slot> slots_;
    mutable std::mutex overflowMutex_;
    std::unordered_map<std::size_t, std::string> overflow_;
    std::atomic<std::size_t> longest_{0};
};

struct TableColumn {
    std::string name;
    bool text = false;
    double* numbers = nullptr;  // the caller's array of rows(), for a number column
    std::unique_ptr<TextColumn> texts;  // a text column's rows
};

struct MomentColumn;

class ColumnTable {
public:
    // The columns of the command's CSV for the plan's bodies and fields.
    ColumnTable(const TablePlan& plan, TableMoments moments);

    std::size_t rows() const { return rows_; }
    std::vector<TableColumn>& columns() { return columns_; }

    // Fills every row on plan.jobs threads; every number column must have
    // its array. `poll` runs on the calling thread about every `pause` while
    // the threads work; when it returns false the rest is dropped. Gives the
    // refusal of the first moment that has a chosen value that is not finite.
    std::optional<Refusal> fill(const std::function<bool()>& poll, std::chrono::milliseconds pause);

    // On a clock, what the first moment at an hour it repeats says (which of
    // the two it takes), once filled.
    std::optional<std::string> repeatedHourNote() const;

private:
    void addMomentColumn(std::string_view name, bool text);
    static void setMomentCell(TableColumn& column, const MomentColumn& source, const Sky& moment,
                              const BodyChoice& body, std::size_t row);
    void fillMoment(std::uint64_t k);
    void fillClockCells(const Sky& moment, std::size_t row);
    void fillFields(const Sky& moment, std::uint64_t k, std::size_t b, std::size_t row);
    void work();
    void noteRefusal(std::uint64_t k, Refusal refusal);
    void noteRepeatedHour(std::uint64_t k, std::string note);

    static constexpr std::size_t noColumn = std::numeric_limits<std::size_t>::max();

    const TablePlan& plan_;
    TableMoments moments_;
    std::size_t rows_;
    std::vector<TableColumn> columns_;
    std::vector<std::vector<CellReader>> readers_;  // per body, per field (none where it lacks it)
    const ZoneRules* zone_;  // the clock's zone, when its columns are there
    std::size_t clockColumn_ = noColumn, trailColumn_ = 0;
    std::vector<std::size_t> fieldColumns_, civilColumns_;  // per field: its column, its civil twin's (or none)

    std::atomic<std::uint64_t> nextBlock_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<std::uint64_t> firstRefused_;  // the first moment refused, or none
    std::mutex refusalMutex_;
    std::optional<Refusal> refusal_;
    std::uint64_t firstNoteMoment_ = std::numeric_limits<std::uint64_t>::max();
    std::string firstNote_;
};

}  // namespace orr
