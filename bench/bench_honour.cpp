// Load and store of the forced lineups, records, awards, draft plan,
// team-versus-team records, hall of fame and playoff matchups on the
// realistic and full samples, measured apart from opening the file so the
// tables' own cost shows. The hall of fame looks every name up in the pool
// at each save, so its store is measured on its own as well.
#include "table_bench.h"

namespace {

using bench::TableId;

constexpr TableId kHonourTables[] = {TableId::Lineups,     TableId::Records,    TableId::Awards,  TableId::DraftPlan,
                                     TableId::TeamRecords, TableId::HallOfFame, TableId::Matchups};
constexpr TableId kHallOfFame[] = {TableId::HallOfFame};

void BM_HonourLoad(benchmark::State& state) { bench::runLoad(state, kHonourTables, false); }
void BM_HonourStore(benchmark::State& state) { bench::runStore(state, kHonourTables); }
void BM_HallOfFameStore(benchmark::State& state) { bench::runStore(state, kHallOfFame); }

BENCHMARK(BM_HonourLoad)->Arg(bench::kRealistic)->Arg(bench::kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HonourStore)->Arg(bench::kRealistic)->Arg(bench::kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallOfFameStore)->Arg(bench::kRealistic)->Arg(bench::kFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
