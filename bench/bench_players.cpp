// Open and load of the six player tables, and their write-back, on the
// realistic and full samples. "Open" locates every table of the image
// (what a real Open does before the loaders), "load" fills the six grids.
#include "table_bench.h"

namespace {

using bench::TableId;

constexpr TableId kCategories[] = {TableId::Players,         TableId::Players0,    TableId::Players1,
                                   TableId::CustomTemplates, TableId::MpTemplates, TableId::Legends};

void BM_PlayersOpenAndLoad(benchmark::State& state) { bench::runLoad(state, kCategories, true); }
void BM_PlayersStore(benchmark::State& state) { bench::runStore(state, kCategories); }

BENCHMARK(BM_PlayersOpenAndLoad)->Arg(bench::kRealistic)->Arg(bench::kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayersStore)->Arg(bench::kRealistic)->Arg(bench::kFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
