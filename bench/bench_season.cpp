// Load and store of the season tables (colleges, five schedules, player
// statistics, both name lists) on the realistic and full samples, measured
// apart from opening the file so the tables' own cost shows.
#include "table_bench.h"

namespace {

using bench::TableId;

constexpr TableId kSeasonTables[] = {TableId::Colleges,    TableId::Schedule82, TableId::Schedule58,
                                     TableId::Schedule29,  TableId::Schedule14, TableId::SchedulePreseason,
                                     TableId::PlayerStats, TableId::LastNames,  TableId::FirstNames};

void BM_SeasonLoad(benchmark::State& state) { bench::runLoad(state, kSeasonTables, false); }
void BM_SeasonStore(benchmark::State& state) { bench::runStore(state, kSeasonTables); }

BENCHMARK(BM_SeasonLoad)->Arg(bench::kRealistic)->Arg(bench::kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonStore)->Arg(bench::kRealistic)->Arg(bench::kFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
