// A table's moments written as CSV rows and as JSON lines of the same
// fields, in turn so that both meet the same load: the counter "ratio" is
// the JSON lines' time over the CSV's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "ephemeris/table_plan.h"
#include "ephemeris/table_rows.h"

namespace orr {
namespace {

const std::string today = "04-10-1987";

// A day of hourly moments with two fields of every body.
TablePlan planIn(const std::string& format) {
    const std::vector<std::string> line = {"orramund", "ephemeris", "--from", "2000-1-1", "--to", "2000-1-2", "--step",
                                           "1h", "--fields", "geoLongitude,geoDistance", "--jobs", "1", "--format", format};
    const CommandLine parsed = parseCommandLine(line, CommandLineContext{today, ".", {}});
    return std::get<TablePlan>(planTable(*parsed.run->ephemeris, today, 1));
}

void BM_TableJsonlOverCsv(benchmark::State& state) {
    const TablePlan csvPlan = planIn("csv"), jsonlPlan = planIn("jsonl");
    const TableRows csv(csvPlan), jsonl(jsonlPlan);
    using Clock = std::chrono::steady_clock;
    Clock::duration csvTime{}, jsonlTime{};
    std::string text;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::uint64_t k = 0; k < csvPlan.momentCount; ++k) benchmark::DoNotOptimize(csv.appendMoment(k, text));
        const auto middle = Clock::now();
        for (std::uint64_t k = 0; k < jsonlPlan.momentCount; ++k) benchmark::DoNotOptimize(jsonl.appendMoment(k, text));
        const auto end = Clock::now();
        csvTime += middle - start;
        jsonlTime += end - middle;
        text.clear();
    }
    if (csvTime.count() > 0)
        state.counters["ratio"] = std::chrono::duration<double>(jsonlTime) / std::chrono::duration<double>(csvTime);
}
BENCHMARK(BM_TableJsonlOverCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orr
