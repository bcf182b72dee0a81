// Open and load of the six player tables, and their write-back, on the
// realistic and full samples. "Open" locates every table of the image
// (what a real Open does before the loaders), "load" fills the six grids.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "container/save_tables.h"
#include "players/player_columns.h"
#include "players/player_table.h"
#include "sample/sample_save.h"
#include "views/grid.h"

namespace {

using container::TableId;

constexpr std::size_t kCategories = 6;

struct OpenPlayers {
  container::Bytes image;
  container::SaveTables tables;
  std::array<views::Grid, kCategories> grids;

  explicit OpenPlayers(sample::Scale scale) {
    sample::SampleOptions options;
    options.scale = scale;
    image = sample::WriteSample(options);
    for (std::size_t i = 0; i < kCategories; ++i) {
      grids[i].setTag(static_cast<int>(i) + 1);
      players::setupPlayerColumns(grids[i]);
    }
  }

  void openAndLoad() {
    if (!container::LocateTables(image, container::SaveKind::Roster, tables)) std::abort();
    for (std::size_t i = 0; i < kCategories; ++i) {
      const TableId id = players::PlayerCategories()[i].table;
      grids[i].setRowCount(static_cast<int>(tables.table(id).region.count) + 1);
      views::NumberRows(grids[i]);
      players::loadPlayerTable(tables, id, grids[i]);
    }
  }

  void store() {
    tables.pool().BeginSave();
    for (std::size_t i = 0; i < kCategories; ++i) players::storePlayerTable(tables, players::PlayerCategories()[i].table, grids[i]);
    tables.pool().AbandonSave();
  }
};

void SetRecords(benchmark::State& state, const OpenPlayers& open) {
  std::size_t records = 0;
  for (const players::PlayerCategoryInfo& c : players::PlayerCategories()) records += open.tables.table(c.table).region.count;
  state.counters["records"] = static_cast<double>(records);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
}

void BM_PlayersOpenAndLoad(benchmark::State& state) {
  OpenPlayers open(static_cast<sample::Scale>(state.range(0)));
  for (auto _ : state) {
    open.openAndLoad();
    benchmark::ClobberMemory();
  }
  SetRecords(state, open);
}

void BM_PlayersStore(benchmark::State& state) {
  OpenPlayers open(static_cast<sample::Scale>(state.range(0)));
  open.openAndLoad();
  for (auto _ : state) {
    open.store();
    benchmark::ClobberMemory();
  }
  SetRecords(state, open);
}

constexpr auto kRealistic = static_cast<std::int64_t>(sample::Scale::Realistic);
constexpr auto kFull = static_cast<std::int64_t>(sample::Scale::Full);

BENCHMARK(BM_PlayersOpenAndLoad)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayersStore)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
