// Load and store of the forced lineups, records, awards, draft plan,
// team-versus-team records, hall of fame and playoff matchups on the
// realistic and full samples, measured apart from opening the file so the
// tables' own cost shows. The hall of fame looks every name up in the pool
// at each save, so its store is measured on its own as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "container/save_tables.h"
#include "sample/sample_save.h"
#include "views/grid.h"
#include "workbook/table_handler.h"

namespace {

using container::TableId;

constexpr TableId kHonourTables[] = {TableId::Lineups,   TableId::Records,     TableId::Awards,    TableId::DraftPlan,
                                     TableId::TeamRecords, TableId::HallOfFame, TableId::Matchups};

struct OpenSample {
  container::Bytes image;
  container::SaveTables tables;
  std::vector<workbook::TableHandler> handlers;
  std::vector<views::Grid> grids;

  OpenSample(sample::Scale scale, std::span<const TableId> ids) {
    sample::SampleOptions options;
    options.scale = scale;
    image = sample::WriteSample(options);
    if (!container::LocateTables(image, options.kind, tables)) std::abort();
    for (const workbook::TableHandler& h : workbook::leagueTableHandlers()) {
      if (std::find(ids.begin(), ids.end(), h.table) != ids.end()) handlers.push_back(h);
    }
    if (handlers.size() != ids.size()) std::abort();
    grids.resize(handlers.size());
    for (std::size_t i = 0; i < handlers.size(); ++i) {
      grids[i].setTag(container::PageOf(handlers[i].table));
      views::SetupRowNumberColumn(grids[i]);
      handlers[i].setupColumns(grids[i]);
    }
  }

  void load() {
    for (std::size_t i = 0; i < handlers.size(); ++i) {
      grids[i].setRowCount(static_cast<int>(tables.table(handlers[i].table).region.count) + 1);
      views::NumberRows(grids[i]);
      handlers[i].load(tables, handlers[i].table, grids[i]);
    }
  }

  void store() {
    tables.pool().BeginSave();
    for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i].store(tables, handlers[i].table, grids[i]);
    tables.pool().AbandonSave();
  }

  std::size_t records() const {
    std::size_t count = 0;
    for (const workbook::TableHandler& h : handlers) count += tables.table(h.table).region.count;
    return count;
  }
};

void SetRecords(benchmark::State& state, const OpenSample& open) {
  state.counters["records"] = static_cast<double>(open.records());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * open.records()));
}

void BM_HonourLoad(benchmark::State& state) {
  OpenSample open(static_cast<sample::Scale>(state.range(0)), kHonourTables);
  for (auto _ : state) {
    open.load();
    benchmark::ClobberMemory();
  }
  SetRecords(state, open);
}

void BM_HonourStore(benchmark::State& state) {
  OpenSample open(static_cast<sample::Scale>(state.range(0)), kHonourTables);
  open.load();
  for (auto _ : state) {
    open.store();
    benchmark::ClobberMemory();
  }
  SetRecords(state, open);
}

void BM_HallOfFameStore(benchmark::State& state) {
  constexpr TableId kHallOfFame[] = {TableId::HallOfFame};
  OpenSample open(static_cast<sample::Scale>(state.range(0)), kHallOfFame);
  open.load();
  for (auto _ : state) {
    open.store();
    benchmark::ClobberMemory();
  }
  SetRecords(state, open);
}

constexpr auto kRealistic = static_cast<std::int64_t>(sample::Scale::Realistic);
constexpr auto kFull = static_cast<std::int64_t>(sample::Scale::Full);

BENCHMARK(BM_HonourLoad)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HonourStore)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallOfFameStore)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
