// A table's moments written as CSV rows and as JSON lines of the same
// fields, off and on the user's clock, in turn so that both meet the same
// load: the counter "ratio" is the JSON lines' time over the CSV's. And the
// moments of a precise table of positions, one after the other on one thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "ephemeris/ephemeris_clock.h"
#include "app/options.h"
#include "ephemeris/table_plan.h"
#include "ephemeris/table_rows.h"

namespace orr {
namespace {

const std::string today = "04-10-1987";

TablePlan planOf(const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {"orramund", "ephemeris"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const CommandLine parsed = parseCommandLine(line, CommandLineContext{today, ".", {}});
    return std::get<TablePlan>(planTable(*parsed.run->ephemeris, today, 1));
}

using Words = std::vector<std::string>;

// A day of hourly moments of every body with the fields and clock of
// `more` (as the command plans it).
TablePlan planIn(const std::string& format, const Words& more) {
    Words line = {"orramund", "ephemeris", "--from", "2000-1-1", "--to", "2000-1-2", "--step", "1h",
                  "--jobs", "1", "--format", format};
    line.insert(line.end(), more.begin(), more.end());
    const CommandLine parsed = parseCommandLine(line, CommandLineContext{today, ORRAMUND_BUILD_DATA_DIR, {}});
    const EphemerisRequest& request = *parsed.run->ephemeris;
    const auto clock = std::get<std::optional<ClockChoice>>(requestClock(request));
    TablePlan plan = std::get<TablePlan>(planTable(clock ? withPlace(request, *clock) : request, today, 1));
    plan.clock = clock;
    return plan;
}

void BM_TableJsonlOverCsv(benchmark::State& state, const Words& more) {
    const TablePlan csvPlan = planIn("csv", more), jsonlPlan = planIn("jsonl", more);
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
const Words twoFields = {"--fields", "geoLongitude,geoDistance"};
const Words eventFields = {"--fields", "riseTime,transitTime,setTime,geoDistance"};
const Words onUT = {"--fields", "geoLongitude,geoDistance", "--utc"};
const Words eventsOnAZone = {"--fields", "riseTime,transitTime,setTime,geoDistance", "--tz", "Europe/Paris"};
const Words everyFieldOnAZone = {"--tz", "Europe/Paris"};
BENCHMARK_CAPTURE(BM_TableJsonlOverCsv, twoFields, twoFields)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TableJsonlOverCsv, twoFieldsOnUT, onUT)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TableJsonlOverCsv, eventFields, eventFields)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TableJsonlOverCsv, eventFieldsOnAZone, eventsOnAZone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TableJsonlOverCsv, everyField, Words{})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TableJsonlOverCsv, everyFieldOnAZone, everyFieldOnAZone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One moment of a precise CSV table of every body's right ascension and
// declination, hourly over ten years, the moments in order (as a table runs
// them): what a moment costs once the integrated orbits have grown.
void BM_PreciseTablePositions(benchmark::State& state) {
    const TablePlan plan = planOf({"--from", "2001-1-1", "--to", "2010-12-31", "--step", "1h", "--fields",
                                   "rightAscension,declination", "--theory", "precise", "--jobs", "1"});
    const TableRows rows(plan);
    std::string text;
    benchmark::DoNotOptimize(rows.appendMoment(plan.momentCount - 1, text));  // the orbits grown over the span
    std::uint64_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rows.appendMoment(k, text));
        k = k + 1 < plan.momentCount ? k + 1 : 0;
        text.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreciseTablePositions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orr
