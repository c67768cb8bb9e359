// The table's columns filled by worker threads that take the next block of
// moments; each moment's rows lie at fixed places, so no thread waits on another.
#include "python/table_columns.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <thread>

#include "ephemeris/ephemeris_clock.h"
#include "engine/precise/precise_theory.h"

namespace orr {

// The columns of the moment and its row, as the CSV has them: before the
// body and its fields (lead), and after them (trail).
struct MomentColumn {
    std::string_view name;
    double (*number)(const Sky&, const BodyChoice&);  // a number column's value in a body's row
    std::string_view (*text)(const Sky&, const BodyChoice&);  // else a text column's
};
namespace {

constexpr std::uint64_t momentsPerBlock = 16;
constexpr std::uint64_t noMoment = std::numeric_limits<std::uint64_t>::max();
constexpr char32_t replacementCharacter = 0xFFFD;

constexpr MomentColumn leadColumns[] = {
    {"julianDay", [](const Sky& m, const BodyChoice&) { return m.julianDay(); }, nullptr},
    {"year", [](const Sky& m, const BodyChoice&) { return m.observer.year; }, nullptr},
    {"month", [](const Sky& m, const BodyChoice&) { return m.observer.month; }, nullptr},
    {"day", [](const Sky& m, const BodyChoice&) { return m.observer.day; }, nullptr},
    {"hour", [](const Sky& m, const BodyChoice&) { return m.observer.hour; }, nullptr},
};
// The moment's other time scales, then the theory that produced the row.
constexpr MomentColumn trailColumns[] = {
    {"julianDayUT", [](const Sky& m, const BodyChoice&) { return m.instant.julianDayUT(); }, nullptr},
    {"julianDayTT", [](const Sky& m, const BodyChoice&) { return m.instant.julianDayTT(); }, nullptr},
    // The theory of the row's own numbers: a body beyond the theory's series has another.
    {"theory", nullptr, [](const Sky& m, const BodyChoice& body) { return theoryName(sourceOf(m, body)); }},
};
constexpr std::size_t bodyColumn = std::size(leadColumns);
// On a clock, after the body: the moment's civil time, its offset from UT and the zone.
constexpr std::pair<std::string_view, bool> clockColumns[] = {{"civilTime", true}, {"utcOffset", false}, {"zone", true}};
constexpr std::string_view civilSuffix = "Civil";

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

// The reader of a body's field, or none where the body lacks it.
CellReader readerOf(const BodyChoice& body, std::string_view name) {
    const auto fields = fieldsOf(body);
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const BodyField& f) { return f.name == name; });
    return field == fields.end() ? nullptr : field->read;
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
      zone_(plan.clock && plan.clock->zone ? &*plan.clock->zone : nullptr), firstRefused_(noMoment) {
    for (const MomentColumn& lead : leadColumns) addMomentColumn(lead.name, lead.text != nullptr);
    addMomentColumn("body", true);
    if (zone_ != nullptr) {
        clockColumn_ = columns_.size();
        for (const auto& [name, text] : clockColumns) addMomentColumn(name, text);
    }
    for (const BodyChoice& body : plan.bodies) {
        std::vector<CellReader>& readers = readers_.emplace_back();
        for (std::string_view name : plan.fields) readers.push_back(readerOf(body, name));
    }
    // A default moment tells each field's kind, the readers giving one kind
    // whatever the numbers; every body is asked, so that a text field stays
    // text where none of the chosen bodies has it.
    const Sky probe;
    for (std::string_view name : plan.fields) {
        bool text = false;
        for (const BodyChoice& body : allBodies())
            if (const CellReader read = readerOf(body, name))
                text = text || read(probe, body.row).kind == FieldCell::Kind::text;
        fieldColumns_.push_back(columns_.size());
        addMomentColumn(name, text);
        // On a clock, an event field's civil twin follows it.
        civilColumns_.push_back(zone_ != nullptr && isEventField(name) ? columns_.size() : noColumn);
        if (civilColumns_.back() != noColumn) addMomentColumn(std::string(name) + std::string(civilSuffix), true);
    }
    trailColumn_ = columns_.size();
    for (const MomentColumn& trail : trailColumns) addMomentColumn(trail.name, trail.text != nullptr);
}

void ColumnTable::addMomentColumn(std::string_view name, bool text) {
    columns_.push_back({std::string(name), text, nullptr, text ? std::make_unique<TextColumn>(rows_) : nullptr});
}

void ColumnTable::setMomentCell(TableColumn& column, const MomentColumn& source, const Sky& moment,
                                const BodyChoice& body, std::size_t row) {
    if (source.text) {
        column.texts->set(row, source.text(moment, body));
    } else {
        column.numbers[row] = source.number(moment, body);
    }
}

void ColumnTable::noteRefusal(std::uint64_t k, Refusal refusal) {
    std::lock_guard lock(refusalMutex_);
    if (k >= firstRefused_.load()) return;
    firstRefused_.store(k);
    refusal_ = std::move(refusal);
}

void ColumnTable::noteRepeatedHour(std::uint64_t k, std::string note) {
    std::lock_guard lock(refusalMutex_);
    if (k >= firstNoteMoment_) return;
    firstNoteMoment_ = k;
    firstNote_ = std::move(note);
}

void ColumnTable::fillClockCells(const Sky& moment, std::size_t row) {
    const MomentOnClock clock = momentOnClock(moment, *zone_);
    columns_[clockColumn_].texts->set(row, clock.civilTime);
    columns_[clockColumn_ + 1].numbers[row] = clock.utcOffset;
    columns_[clockColumn_ + 2].texts->set(row, clock.zone);
}

void ColumnTable::fillFields(const Sky& moment, std::uint64_t k, std::size_t b, std::size_t row) {
    const BodyChoice& body = plan_.bodies[b];
    for (std::size_t f = 0; f < plan_.fields.size(); ++f) {
        TableColumn& column = columns_[fieldColumns_[f]];
        const CellReader read = readers_[b][f];
        if (civilColumns_[f] != noColumn)
            columns_[civilColumns_[f]].texts->set(
                row, read ? eventOnClock(moment, body.record, body.row, plan_.fields[f], *zone_).value_or("") : "");
        if (!read) {
            if (!column.text) column.numbers[row] = std::numeric_limits<double>::quiet_NaN();
            continue;  // a text column's row stays empty
        }
        const FieldCell cell = read(moment, body.row);
        if (column.text) {
            column.texts->set(row, cell.text);
        } else {
            column.numbers[row] = cell.number;
            if (!std::isfinite(cell.number))
                noteRefusal(k, nonFiniteRefusal(std::string(body.name) + " " + std::string(plan_.fields[f])));
        }
    }
}

void ColumnTable::fillMoment(std::uint64_t k) {
    std::variant<ObserverSettings, Refusal> observer = moments_.at(k);
    if (plan_.clock) {
        std::string note;  // a repeated hour takes the fold's choice in every row
        observer = observerOnClock(std::get<ObserverSettings>(observer), *plan_.clock, note);
        if (!note.empty()) noteRepeatedHour(k, std::move(note));
    }
    if (const Refusal* refusal = std::get_if<Refusal>(&observer)) return noteRefusal(k, *refusal);
    const Sky moment = skyOfObserver(std::get<ObserverSettings>(observer), plan_.theory);
    for (std::size_t b = 0; b < plan_.bodies.size(); ++b) {
        const BodyChoice& body = plan_.bodies[b];
        const std::size_t row = k * plan_.bodies.size() + b;
        for (std::size_t c = 0; c < bodyColumn; ++c) setMomentCell(columns_[c], leadColumns[c], moment, body, row);
        columns_[bodyColumn].texts->set(row, body.name);
        if (zone_ != nullptr) fillClockCells(moment, row);
        fillFields(moment, k, b, row);
        for (std::size_t c = 0; c < std::size(trailColumns); ++c)
            setMomentCell(columns_[trailColumn_ + c], trailColumns[c], moment, body, row);
    }
}

void ColumnTable::work() {
    const std::uint64_t count = moments_.count();
    for (;;) {
        const std::uint64_t first = nextBlock_.fetch_add(1) * momentsPerBlock;
        // Past the first moment refused, nothing more is wanted.
        if (first >= count || stopping_.load() || first > firstRefused_.load()) return;
        const std::uint64_t end = std::min(count, first + momentsPerBlock);
        try {
            for (std::uint64_t k = first; k < end; ++k) fillMoment(k);
        } catch (const std::exception& e) {  // out of memory: the table stops, said as the refusal
            std::lock_guard lock(refusalMutex_);
            refusal_ = Refusal{std::string("the table stopped: ") + e.what()};
            firstRefused_.store(0);
            stopping_.store(true);
        }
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

std::optional<std::string> ColumnTable::repeatedHourNote() const { return firstNote_.empty() ? std::nullopt : std::optional(firstNote_); }

}  // namespace orr
