// The table's threads: workers take the next block of moments, wait while
// they are too far ahead of the writer, and leave the block's text in its
// slot of a ring; the writer takes the slots in order.
#include "ephemeris/table_stream.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "ephemeris/table_progress.h"
#include "ephemeris/table_rows.h"

namespace orr {
namespace {

constexpr std::size_t mostSlots = 64;  // bounds the memory however many jobs there are
constexpr auto progressPause = std::chrono::milliseconds(200);

struct Slot {
    std::string text;
    std::optional<Refusal> stop;
    bool ready = false;
};

class BlockRing {
public:
    BlockRing(const TablePlan& plan, const TableRows& rows, RingShape shape)
        : plan_(plan), rows_(rows), momentsPerBlock_(std::max<std::uint64_t>(1, shape.momentsPerBlock)),
          slots_(std::clamp<std::size_t>(shape.slotsPerJob * plan.jobs, 1, mostSlots)),
          blockCount_((plan.end - plan.first + momentsPerBlock_ - 1) / momentsPerBlock_) {}

    std::uint64_t blockCount() const { return blockCount_; }
    std::uint64_t momentsPerBlock() const { return momentsPerBlock_; }

    // A worker: blocks until every block is taken or the writer stops.
    void work() {
        for (;;) {
            const std::uint64_t block = nextBlock_.fetch_add(1);
            if (block >= blockCount_) return;
            {
                std::unique_lock lock(mutex_);
                freed_.wait(lock, [&] { return stopping_ || block < written_ + slots_.size(); });
                if (stopping_) return;
            }
            Slot made = makeBlock(block);  // the slot is this worker's until it is marked ready
            std::lock_guard lock(mutex_);
            made.ready = true;
            slots_[block % slots_.size()] = std::move(made);
            filled_.notify_all();
        }
    }

    // The writer: the block's slot once it is ready, or nothing after `pause`.
    std::optional<Slot> take(std::uint64_t block, std::chrono::milliseconds pause) {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[block % slots_.size()];
        if (!filled_.wait_for(lock, pause, [&] { return slot.ready; })) return std::nullopt;
        Slot taken = std::move(slot);
        slot = Slot{};
        written_ = block + 1;
        freed_.notify_all();
        return taken;
    }

    void stop() {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        freed_.notify_all();
    }

private:
    Slot makeBlock(std::uint64_t block) const {
        Slot slot;
        slot.text.reserve(lastBlockBytes_.load(std::memory_order_relaxed));
        const std::uint64_t first = plan_.first + block * momentsPerBlock_;
        const std::uint64_t end = std::min(plan_.end, first + momentsPerBlock_);
        for (std::uint64_t k = first; k < end && !slot.stop; ++k) slot.stop = rows_.appendMoment(k, slot.text);
        lastBlockBytes_.store(slot.text.size() + slot.text.size() / 8, std::memory_order_relaxed);
        return slot;
    }

    const TablePlan& plan_;
    const TableRows& rows_;
    const std::uint64_t momentsPerBlock_;
    std::vector<Slot> slots_;
    const std::uint64_t blockCount_;
    std::atomic<std::uint64_t> nextBlock_{0};
    mutable std::atomic<std::size_t> lastBlockBytes_{0};  // a block's text, to reserve the next
    std::mutex mutex_;
    std::condition_variable freed_, filled_;
    std::uint64_t written_ = 0;  // blocks taken by the writer
    bool stopping_ = false;
};

}  // namespace

TableOutcome streamTable(const TablePlan& plan, EphemerisOutput& out, std::ostream* progress, RingShape shape) {
    const TableRows rows(plan);
    TableOutcome outcome;
    out.write(rows.header());
    BlockRing ring(plan, rows, shape);
    TableProgress bar(progress, plan.end - plan.first);
    {
        std::vector<std::jthread> workers;
        for (unsigned j = 0; j < plan.jobs; ++j) workers.emplace_back([&ring] { ring.work(); });
        for (std::uint64_t block = 0; block < ring.blockCount() && out.state() == OutputState::open;) {
            std::optional<Slot> slot = ring.take(block, progressPause);
            bar.show(std::min(block * ring.momentsPerBlock(), plan.end - plan.first));
            if (!slot) continue;
            out.write(slot->text);
            ++block;
            if (slot->stop) {
                outcome.stop = std::move(slot->stop);
                break;
            }
        }
        ring.stop();
    }
    bar.finish();
    out.flush();
    outcome.output = out.state();
    return outcome;
}

}  // namespace orr
