// The table's ring of threads under stress: many jobs, blocks of one moment,
// one slot a job and a reader that dawdles must still give the bytes of one
// job in moment order; a reader that leaves ends every worker. Built on its
// own so that the ThreadSanitizer build of CI compiles nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "ephemeris/ephemeris_output.h"
#include "ephemeris/table_plan.h"
#include "ephemeris/table_stream.h"

namespace orr {
namespace {

// Keeps what it is given; sleeps on every `slowEvery`-th write and goes away
// after `leaveAfter` writes (0: never).
class DawdlingReader final : public EphemerisOutput {
public:
    DawdlingReader(int slowEvery, int leaveAfter) : slowEvery_(slowEvery), leaveAfter_(leaveAfter) {}
    void write(std::string_view text) override {
        if (state_ != OutputState::open) return;
        text_.append(text);
        ++writes_;
        if (slowEvery_ > 0 && writes_ % slowEvery_ == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (leaveAfter_ > 0 && writes_ >= leaveAfter_) state_ = OutputState::readerGone;
    }
    void flush() override {}
    OutputState state() const override { return state_; }
    std::string failure() const override { return {}; }
    const std::string& text() const { return text_; }

private:
    int slowEvery_, leaveAfter_, writes_ = 0;
    OutputState state_ = OutputState::open;
    std::string text_;
};

TablePlan planOf(const std::string& jobs, const std::string& format) {
    EphemerisRequest request;
    request.from = "1987-1-1";
    request.to = "1987-2-15";
    request.step = "3h";  // 361 moments
    request.bodies = "sun,moon";
    request.fields = "riseTime,setTime,constellation";
    request.format = format;
    request.jobs = jobs;
    auto plan = planTable(request, "04-10-1987", 1);
    EXPECT_TRUE(std::holds_alternative<TablePlan>(plan));
    return std::get<TablePlan>(plan);
}

std::string oneJob(const std::string& format) {
    DawdlingReader reader(0, 0);
    streamTable(planOf("1", format), reader, nullptr);
    return reader.text();
}

TEST(TableRing, ManyJobsTinyBlocksAndASlowReaderKeepTheOrder) {
    struct Case {
        const char* jobs;
        RingShape shape;
        int slowEvery;
    };
    const Case cases[] = {
        {"32", {1, 1}, 3},   // far more workers than slots, each block one moment
        {"64", {1, 1}, 0},   // the most slots taken at once, a reader as fast as can be
        {"7", {3, 2}, 1},    // blocks that do not divide the table, a reader slow on every write
        {"1", {1, 1}, 1},    // one worker alone with one slot
        {"12", {500, 1}, 0}, // one block holds the whole table
    };
    for (const char* format : {"csv", "jsonl"}) {
        const std::string want = oneJob(format);
        ASSERT_FALSE(want.empty());
        for (const Case& c : cases) {
            DawdlingReader reader(c.slowEvery, 0);
            const TableOutcome outcome = streamTable(planOf(c.jobs, format), reader, nullptr, c.shape);
            EXPECT_EQ(outcome.output, OutputState::open);
            EXPECT_FALSE(outcome.stop);
            EXPECT_EQ(reader.text(), want) << format << ", " << c.jobs << " jobs, blocks of " << c.shape.momentsPerBlock;
        }
    }
}

// Workers waiting for a slot, and those still computing, all end once the
// reader is gone: the call returns (a hang fails the test by its timeout)
// with what was written before, in order.
TEST(TableRing, AReaderThatLeavesEndsEveryWorker) {
    const std::string whole = oneJob("csv");
    for (int leaveAfter : {1, 2, 10, 50}) {
        DawdlingReader reader(2, leaveAfter);
        const TableOutcome outcome = streamTable(planOf("48", "csv"), reader, nullptr, {1, 1});
        EXPECT_EQ(outcome.output, OutputState::readerGone) << leaveAfter;
        EXPECT_EQ(whole.rfind(reader.text(), 0), 0u) << "a prefix of the table, after " << leaveAfter << " writes";
    }
}

}  // namespace
}  // namespace orr
