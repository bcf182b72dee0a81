// A three-way merge of full-capacity saves (every table at its capacity)
// by name, and the diff of two unrelated full-capacity saves written as
// CSV and JSON, on saves already open: the figures are the merge's and the
// writers' own. The written bytes go nowhere; only their count is kept.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/diff_document.h"
#include "compare/patch_file.h"
#include "compare/save_diff.h"
#include "compare/save_merge.h"
#include "full_sample.h"
#include "workbook/workbook.h"

namespace {

// The full sample of a seed, with every `every`-th player given other
// ratings (0: as written), opened once per process.
const workbook::Workbook* fullSample(std::uint64_t seed, int every = 0, const char* shift = "+1") {
  static std::map<std::pair<std::uint64_t, int>, std::unique_ptr<workbook::Workbook>> books;
  std::unique_ptr<workbook::Workbook>& book = books[{seed, every}];
  if (book) return book.get();
  book = openFullSample(seed, "corvane_bench_merge_");
  if (!book) return nullptr;
  if (every > 0) {
    // The ratings columns: a few of the player grid's numbers past the names.
    const int page = 1;
    const views::Grid& grid = book->grid(page);
    std::vector<workbook::CellText> texts;
    for (int row = 1; row < grid.rowCount(); row += every) {
      for (int column = 120; column < 130 && column < grid.columnCount(); ++column) {
        const std::string now = grid.cell(row, column);
        texts.push_back({row, column, now == "50" ? std::string("60") : std::string("50") + shift});
      }
    }
    book->editCells(page, texts);
  }
  return book.get();
}

// Counts what is written and drops it.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
  int overflow(int c) override {
    ++bytes;
    return c;
  }
};

void mergeFullSamplesByName(benchmark::State& state) {
  const workbook::Workbook* base = fullSample(1);
  const workbook::Workbook* mine = fullSample(1, 7, "");
  // THEIRS: the same roster with other edits, or another roster altogether.
  const workbook::Workbook* theirs = state.range(0) ? fullSample(2) : fullSample(1, 5, "5");
  if (!base || !mine || !theirs) {
    state.SkipWithError("cannot write or open the samples");
    return;
  }
  std::size_t entries = 0;
  for (auto _ : state) {
    const compare::MergePlan plan = compare::planMerge(*base, *mine, *theirs, {compare::Match::Name, std::nullopt});
    entries = plan.entries.size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(mergeFullSamplesByName)->ArgName("other_roster")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// {json?}: the diff by row of two unrelated full saves, computed and written.
void writeFullDiff(benchmark::State& state) {
  const workbook::Workbook* a = fullSample(1);
  const workbook::Workbook* b = fullSample(2);
  if (!a || !b) {
    state.SkipWithError("cannot write or open the samples");
    return;
  }
  std::size_t bytes = 0, cells = 0;
  for (auto _ : state) {
    const compare::SaveDifference difference = compare::diffSaves(*a, *b, {compare::Match::Row, std::nullopt});
    CountingBuffer buffer;
    std::ostream out(&buffer);
    if (state.range(0)) {
      compare::writeDiffJson(out, difference, *a, compare::Match::Row);
    } else {
      cli::writeDiffCsv(out, difference, *a, compare::Match::Row);
    }
    bytes = buffer.bytes;
    cells = 0;
    for (const auto& page : difference.pages)
      for (const auto& row : page.rows) cells += row.cells.size();
  }
  state.counters["differing_cells"] = static_cast<double>(cells);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(writeFullDiff)->ArgName("json")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
