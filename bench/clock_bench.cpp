// Speed of the user's clock: a --place look-up as a run pays for it (the
// gazetteer read and searched), and a civil time turned into its instant.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "clock/civil_time.h"
#include "clock/gazetteer.h"
#include "engine/calendar.h"

namespace {

const std::filesystem::path placesFile = std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data" / "places.tsv";

void BM_PlaceLookup(benchmark::State& state) {
    for (auto _ : state) {
        auto gazetteer = orr::Gazetteer::load(placesFile);
        benchmark::DoNotOptimize(std::get<orr::Gazetteer>(gazetteer).find("são paulo"));
    }
}
BENCHMARK(BM_PlaceLookup)->Unit(benchmark::kMillisecond);

// An unknown name: the same read, then every name compared for the nearest.
void BM_PlaceLookupUnknown(benchmark::State& state) {
    for (auto _ : state) {
        auto gazetteer = orr::Gazetteer::load(placesFile);
        benchmark::DoNotOptimize(std::get<orr::Gazetteer>(gazetteer).find("Brlin"));
    }
}
BENCHMARK(BM_PlaceLookupUnknown)->Unit(benchmark::kMillisecond);

void BM_CivilToUniversal(benchmark::State& state) {
    const orr::ZoneRules zone = std::get<orr::ZoneRules>(orr::ZoneRules::named("Europe/Berlin"));
    double day = orr::julianDayFromDate(2024, 1, 1, 12);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orr::universalFromCivil(zone, day, 1));
        day = day < 2470000 ? day + 1.37 : 2460000;
    }
}
BENCHMARK(BM_CivilToUniversal);

}  // namespace
