// The editing engine on the "球员" page of realistic and full samples:
// sorting by a number and by a name, a search that finds nothing, and a
// 1,000 x 50 paste through the table checks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "sample/sample_save.h"
#include "views/clipboard_format.h"
#include "views/search.h"
#include "workbook/workbook.h"

namespace {

// The page number passed to every grid, sort, search and paste call below; the two column numbers
// after it count grid columns.
constexpr int kPlayers = 1;
constexpr int kBirthYear = 19;
constexpr int kLastName = 2;

// One opened sample per scale, kept for the whole run.
workbook::Workbook& openedSample(sample::Scale scale) {
  // The benchmarks share these books, so a sort or paste by one is still there when the next asks
  // for the same scale. Holding pointers lets each book be made only when its scale is first asked
  // for.
  static std::map<sample::Scale, std::unique_ptr<workbook::Workbook>> books;
  // Indexing adds a null pointer for a new scale, so the test below is true only until a book is
  // stored.
  auto& book = books[scale];
  if (!book) {
    const auto folder = std::filesystem::temp_directory_path() / "corvane_bench_views";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (std::to_string(static_cast<int>(scale)) + ".ROS")).string();
    sample::SampleOptions options;
    options.scale = scale;
    // A failed write stores an empty workbook, so later calls for this scale return it without
    // trying again.
    if (!sample::writeSampleFile(path, options).ok()) return *(book = std::make_unique<workbook::Workbook>());
    book = std::make_unique<workbook::Workbook>();
    (void)book->open(path);
    std::filesystem::remove(path);
  }
  return *book;
}

// Undoes the cast to long made for Arg at the registrations below.
sample::Scale scaleOf(const benchmark::State& state) { return static_cast<sample::Scale>(state.range(0)); }

void sortBy(benchmark::State& state, int column) {
  workbook::Workbook& book = openedSample(scaleOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(book.sortByColumn(kPlayers, column));
  // Row 0 is the heading, so it is not counted as a player.
  state.counters["rows"] = book.grid(kPlayers).rowCount() - 1;
}

void BM_SortPlayersByNumber(benchmark::State& state) { sortBy(state, kBirthYear); }
void BM_SortPlayersByName(benchmark::State& state) { sortBy(state, kLastName); }

void BM_SearchFindingNothing(benchmark::State& state) {
  workbook::Workbook& book = openedSample(scaleOf(state));
  const views::Grid& grid = book.grid(kPlayers);
  views::SearchRequest request;
  // The request takes each column one above its grid number: 3 for kLastName, 20 for kBirthYear.
  request.first = {kLastName + 1, "无此球员"};
  request.second = {kBirthYear + 1, "1"};
  for (auto _ : state) {
    // Put back on each pass so that every search starts from the same cell.
    book.setCursor(kPlayers, 1, 1);
    benchmark::DoNotOptimize(book.findRow(kPlayers, request));
  }
  state.counters["rows"] = grid.rowCount() - 1;
}

void BM_PasteThousandRowsByFiftyColumns(benchmark::State& state) {
  workbook::Workbook& book = openedSample(scaleOf(state));
  const views::Grid& grid = book.grid(kPlayers);
  // 1,000 rows pasted from row 2 end at row 1,001; with heading row 0 that takes 1,002 rows.
  if (grid.rowCount() < 1002) {
    state.SkipWithError("the sample has fewer than 1,001 players");
    return;
  }
  // Real values of the page, pasted a few rows lower.
  const std::string block = views::copyBlock(grid, views::Selection{1, 10, 1000, 59});
  for (auto _ : state) {
    book.setCursor(kPlayers, 2, 10);
    benchmark::DoNotOptimize(book.pasteClipboard(kPlayers, block));
  }
  // 1,000 rows times the 50 columns 10 to 59.
  state.counters["cells"] = 50000;
}

constexpr long kRealistic = static_cast<long>(sample::Scale::Realistic);
constexpr long kFull = static_cast<long>(sample::Scale::Full);

BENCHMARK(BM_SortPlayersByNumber)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPlayersByName)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFindingNothing)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteThousandRowsByFiftyColumns)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
