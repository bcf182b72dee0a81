#pragma once
// A sample save opened for benchmarking some of its tables: the grids of
// the chosen tables, set up as the workbook sets them up, with their
// loaders and writers called directly so that the tables' own cost shows
// apart from reading the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "container/save_tables.h"
#include "sample/sample_save.h"
#include "tables/table_engine.h"
#include "views/grid.h"
#include "workbook/table_list.h"

namespace bench {

using container::TableId;

inline constexpr auto kRealistic = static_cast<std::int64_t>(sample::Scale::Realistic);
inline constexpr auto kFull = static_cast<std::int64_t>(sample::Scale::Full);

class TableBench {
 public:
  TableBench(sample::Scale scale, std::span<const TableId> ids) {
    sample::SampleOptions options;
    options.scale = scale;
    image_ = sample::writeSample(options);
    locate();
    const std::span<const tables::Table> all = workbook::allTables();
    for (const TableId id : ids) {
      const auto t = std::find_if(all.begin(), all.end(), [id](const auto& candidate) { return candidate.id == id; });
      if (t == all.end() || !t->decoded()) std::abort();
      described_.push_back(&*t);
    }
    grids_.resize(described_.size());
    for (std::size_t i = 0; i < described_.size(); ++i) {
      grids_[i].setTag(container::pageOf(described_[i]->id));
      views::setupRowNumberColumn(grids_[i]);
      tables::setupColumns(*described_[i], grids_[i]);
    }
  }

  // What Open does before the loaders: find every table of the image.
  void locate() {
    if (!container::locateTables(image_, sample::SampleOptions{}.kind, tables_)) std::abort();
  }

  void load() {
    for (std::size_t i = 0; i < described_.size(); ++i) {
      grids_[i].setRowCount(static_cast<int>(tables_.table(described_[i]->id).region.count) + 1);
      views::numberRows(grids_[i]);
      tables::loadTable(*described_[i], tables_, grids_[i]);
    }
  }

  // The writers as a save runs them; the spill area is left as it was.
  void store() {
    tables_.pool().beginSave();
    for (std::size_t i = 0; i < described_.size(); ++i) tables::storeTable(*described_[i], tables_, grids_[i]);
    tables_.pool().abandonSave();
  }

  std::size_t records() const {
    std::size_t count = 0;
    for (const tables::Table* t : described_) count += tables_.table(t->id).region.count;
    return count;
  }

  void report(benchmark::State& state) const {
    state.counters["records"] = static_cast<double>(records());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records()));
  }

 private:
  container::Bytes image_;
  container::SaveTables tables_;
  std::vector<const tables::Table*> described_;
  std::vector<views::Grid> grids_;
};

// Loaders of the tables, again and again (after `locate` when asked).
inline void runLoad(benchmark::State& state, std::span<const TableId> ids, bool withLocate) {
  TableBench open(static_cast<sample::Scale>(state.range(0)), ids);
  for (auto _ : state) {
    if (withLocate) open.locate();
    open.load();
    benchmark::ClobberMemory();
  }
  open.report(state);
}

// Writers of the tables, again and again, on loaded grids.
inline void runStore(benchmark::State& state, std::span<const TableId> ids) {
  TableBench open(static_cast<sample::Scale>(state.range(0)), ids);
  open.load();
  for (auto _ : state) {
    open.store();
    benchmark::ClobberMemory();
  }
  open.report(state);
}

}  // namespace bench
