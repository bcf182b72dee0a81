// Load and store of the season tables (colleges, five schedules, player
// statistics, both name lists) on the realistic and full samples, measured
// apart from opening the file so the tables' own cost shows.
#include <benchmark/benchmark.h>

#include <array>

#include "container/rebuild.h"
#include "container/save_tables.h"
#include "league/colleges.h"
#include "league/names.h"
#include "league/player_stats.h"
#include "league/schedules.h"
#include "sample/sample_save.h"
#include "views/grid.h"

namespace {

using container::TableId;

struct SeasonTable {
  TableId id;
  void (*setup)(views::Grid&);
  void (*load)(container::SaveTables&, TableId, views::Grid&);
  void (*store)(container::SaveTables&, TableId, const views::Grid&);
};

constexpr std::array<SeasonTable, 9> kTables{{
    {TableId::Colleges, league::setupCollegeColumns, league::loadColleges, league::storeColleges},
    {TableId::Schedule82, league::setupScheduleColumns, league::loadSchedule, league::storeSchedule},
    {TableId::Schedule58, league::setupScheduleColumns, league::loadSchedule, league::storeSchedule},
    {TableId::Schedule29, league::setupScheduleColumns, league::loadSchedule, league::storeSchedule},
    {TableId::Schedule14, league::setupScheduleColumns, league::loadSchedule, league::storeSchedule},
    {TableId::SchedulePreseason, league::setupScheduleColumns, league::loadSchedule, league::storeSchedule},
    {TableId::PlayerStats, league::setupPlayerStatColumns, league::loadPlayerStats, league::storePlayerStats},
    {TableId::LastNames, league::setupNameColumns, league::loadNames, league::storeNames},
    {TableId::FirstNames, league::setupNameColumns, league::loadNames, league::storeNames},
}};

struct OpenSample {
  container::Bytes image;
  container::SaveTables tables;
  std::array<views::Grid, kTables.size()> grids;

  explicit OpenSample(sample::Scale scale) {
    sample::SampleOptions options;
    options.scale = scale;
    image = sample::WriteSample(options);
    if (!container::LocateTables(image, options.kind, tables)) std::abort();
    for (std::size_t i = 0; i < kTables.size(); ++i) {
      grids[i].setTag(container::PageOf(kTables[i].id));
      kTables[i].setup(grids[i]);
    }
  }

  void load() {
    for (std::size_t i = 0; i < kTables.size(); ++i) {
      grids[i].setRowCount(static_cast<int>(tables.table(kTables[i].id).region.count) + 1);
      views::NumberRows(grids[i]);
      kTables[i].load(tables, kTables[i].id, grids[i]);
    }
  }

  void store() {
    tables.pool().BeginSave();
    for (std::size_t i = 0; i < kTables.size(); ++i) kTables[i].store(tables, kTables[i].id, grids[i]);
    tables.pool().AbandonSave();
  }
};

void SetRecords(benchmark::State& state, const OpenSample& open) {
  std::size_t records = 0;
  for (const SeasonTable& t : kTables) records += open.tables.table(t.id).region.count;
  state.counters["records"] = static_cast<double>(records);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
}

void BM_SeasonLoad(benchmark::State& state) {
  OpenSample open(static_cast<sample::Scale>(state.range(0)));
  for (auto _ : state) {
    open.load();
    benchmark::ClobberMemory();
  }
  SetRecords(state, open);
}

void BM_SeasonStore(benchmark::State& state) {
  OpenSample open(static_cast<sample::Scale>(state.range(0)));
  open.load();
  for (auto _ : state) {
    open.store();
    benchmark::ClobberMemory();
  }
  SetRecords(state, open);
}

constexpr auto kRealistic = static_cast<std::int64_t>(sample::Scale::Realistic);
constexpr auto kFull = static_cast<std::int64_t>(sample::Scale::Full);

BENCHMARK(BM_SeasonLoad)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonStore)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
