// The table's columns filled by worker threads that take the next block of
// moments; each moment's rows lie at fixed places, so no thread waits on another.
#include "python/table_columns.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <thread>

#include "engine/precise/precise_theory.h"

namespace orr {
namespace {

constexpr std::uint64_t momentsPerBlock = 16;
constexpr std::uint64_t noMoment = std::numeric_limits<std::uint64_t>::max();
constexpr char32_t replacementCharacter = 0xFFFD;

// The number columns every row starts with, before its body and fields.
struct LeadColumn {
    std::string_view name;
    double (*read)(const EphemerisMoment&);
};
constexpr LeadColumn leadColumns[] = {
    {"julianDay", [](const EphemerisMoment& m) { return m.julianDay(); }},
    {"year", [](const EphemerisMoment& m) { return m.observer.year; }},
    {"month", [](const EphemerisMoment& m) { return m.observer.month; }},
    {"day", [](const EphemerisMoment& m) { return m.observer.day; }},
    {"hour", [](const EphemerisMoment& m) { return m.observer.hour; }},
};
constexpr std::size_t bodyColumn = std::size(leadColumns);
constexpr std::size_t firstFieldColumn = bodyColumn + 1;
// After the fields, as in the CSV: the moment's other time scales, then the
// theory that produced the row.
constexpr LeadColumn trailColumns[] = {
    {"julianDayUT", [](const EphemerisMoment& m) { return m.state.instant.julianDayUT(); }},
    {"julianDayTT", [](const EphemerisMoment& m) { return m.state.instant.julianDayTT(); }},
};
constexpr std::string_view theoryColumn = "theory";

// UTF-8 to code points; a byte that does not start a whole sequence is U+FFFD.
std::size_t decodeUtf8(std::string_view text, char32_t* out) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next >> 6) == 0x2;
            point = (point << 6) | (next & 0x3Fu);
        }
        out[count++] = whole ? point : replacementCharacter;
        i += whole ? length : 1;
    }
    return count;
}

}  // namespace

void TextColumn::set(std::size_t row, std::string_view text) {
    Slot& slot = slots_[row];
    if (text.size() <= slotBytes) {
        slot.length = static_cast<unsigned char>(text.size());
        std::copy(text.begin(), text.end(), slot.bytes);
    } else {
        slot.length = slotBytes + 1;
        std::lock_guard lock(overflowMutex_);
        overflow_[row] = std::string(text);
    }
    std::size_t longest = longest_.load(std::memory_order_relaxed);
    while (text.size() > longest && !longest_.compare_exchange_weak(longest, text.size())) {
    }
}

std::string_view TextColumn::textOf(std::size_t row) const {
    const Slot& slot = slots_[row];
    if (slot.length <= slotBytes) return {slot.bytes, slot.length};
    std::lock_guard lock(overflowMutex_);
    return overflow_.at(row);
}

std::size_t TextColumn::width() const { return std::max<std::size_t>(1, longest_.load()); }

void TextColumn::writeUcs4(char32_t* out, std::size_t width) const {
    for (std::size_t row = 0; row < slots_.size(); ++row, out += width) {
        const std::size_t written = decodeUtf8(textOf(row).substr(0, width), out);
        std::fill(out + written, out + width, U'\0');
    }
}

ColumnTable::ColumnTable(const TablePlan& plan, TableMoments moments)
    : plan_(plan), moments_(std::move(moments)), rows_(moments_.count() * plan.bodies.size()),
      firstNonFinite_(noMoment) {
    for (const LeadColumn& lead : leadColumns) columns_.push_back({std::string(lead.name), false, nullptr, nullptr});
    columns_.push_back({"body", true, nullptr, std::make_unique<TextColumn>(rows_)});
    // A default moment tells each field's kind: the readers give one kind whatever the numbers.
    const EphemerisMoment probe;
    std::vector<bool> text(plan.fields.size(), false);
    for (const BodyChoice& body : plan.bodies) {
        const auto fields = fieldsOf(body);
        std::vector<CellReader>& readers = readers_.emplace_back();
        for (std::size_t f = 0; f < plan.fields.size(); ++f) {
            const auto field = std::find_if(fields.begin(), fields.end(),
                                            [&](const BodyField& known) { return known.name == plan.fields[f]; });
            readers.push_back(field == fields.end() ? nullptr : field->read);
            if (field != fields.end() && field->read(probe, body.row).kind == FieldCell::Kind::text) text[f] = true;
        }
    }
    for (std::size_t f = 0; f < plan.fields.size(); ++f) {
        columns_.push_back({std::string(plan.fields[f]), text[f], nullptr,
                            text[f] ? std::make_unique<TextColumn>(rows_) : nullptr});
    }
    for (const LeadColumn& trail : trailColumns) columns_.push_back({std::string(trail.name), false, nullptr, nullptr});
    columns_.push_back({std::string(theoryColumn), true, nullptr, std::make_unique<TextColumn>(rows_)});
}

void ColumnTable::noteNonFinite(std::uint64_t k, const BodyChoice& body, std::string_view field) {
    std::lock_guard lock(refusalMutex_);
    if (k >= firstNonFinite_.load()) return;
    firstNonFinite_.store(k);
    refusal_ = nonFiniteRefusal(std::string(body.name) + " " + std::string(field));
}

void ColumnTable::fillMoment(std::uint64_t k) {
    const EphemerisMoment moment = calculateMoment(moments_.at(k), plan_.theory);
    const double nothing = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t b = 0; b < plan_.bodies.size(); ++b) {
        const BodyChoice& body = plan_.bodies[b];
        const std::size_t row = k * plan_.bodies.size() + b;
        for (std::size_t c = 0; c < bodyColumn; ++c) columns_[c].numbers[row] = leadColumns[c].read(moment);
        columns_[bodyColumn].texts->set(row, body.name);
        for (std::size_t f = 0; f < plan_.fields.size(); ++f) {
            TableColumn& column = columns_[firstFieldColumn + f];
            const CellReader read = readers_[b][f];
            const FieldCell cell = read ? read(moment, body.row) : FieldCell{FieldCell::Kind::number, nothing, {}};
            if (column.text) {
                column.texts->set(row, read ? cell.text : std::string_view());
            } else {
                column.numbers[row] = cell.number;
                if (read && !std::isfinite(cell.number)) noteNonFinite(k, body, column.name);
            }
        }
        const std::size_t trail = firstFieldColumn + plan_.fields.size();
        for (std::size_t c = 0; c < std::size(trailColumns); ++c)
            columns_[trail + c].numbers[row] = trailColumns[c].read(moment);
        columns_[trail + std::size(trailColumns)].texts->set(row, theoryName(theoryUsed(moment.state.bodies)));
    }
}

void ColumnTable::work() {
    const std::uint64_t count = moments_.count();
    for (;;) {
        const std::uint64_t first = nextBlock_.fetch_add(1) * momentsPerBlock;
        // Past the first moment refused, nothing more is wanted.
        if (first >= count || stopping_.load() || first > firstNonFinite_.load()) return;
        const std::uint64_t end = std::min(count, first + momentsPerBlock);
        for (std::uint64_t k = first; k < end; ++k) fillMoment(k);
    }
}

std::optional<Refusal> ColumnTable::fill(const std::function<bool()>& poll, std::chrono::milliseconds pause) {
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    unsigned running = plan_.jobs;
    {
        std::vector<std::jthread> workers;
        for (unsigned j = 0; j < plan_.jobs; ++j)
            workers.emplace_back([&] {
                work();
                std::lock_guard lock(doneMutex);
                if (--running == 0) doneSignal.notify_all();
            });
        std::unique_lock lock(doneMutex);
        while (!doneSignal.wait_for(lock, pause, [&] { return running == 0; })) {
            lock.unlock();
            if (!poll()) stopping_.store(true);
            lock.lock();
        }
    }
    return refusal_;
}

}  // namespace orr
