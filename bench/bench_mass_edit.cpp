// A mass edit over a whole player category: the filter read and run over
// all 5,000 rows of the full sample, then "+= 1" on one column of every row
// it lets through, each result through the column's check (target: under
// 50 ms). The rule alternates with "-= 1" so that the values stay in range.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "edits/change_rule.h"
#include "edits/mass_edit.h"
#include "edits/row_filter.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace {

constexpr int kPlayers = 1;

std::unique_ptr<workbook::Workbook> fullSample() {
  const auto path = std::filesystem::temp_directory_path() / "corvane_bench_mass_edit.ROS";
  sample::SampleOptions options;
  options.scale = sample::Scale::Full;
  auto book = std::make_unique<workbook::Workbook>();
  if (!sample::writeSampleFile(path.string(), options).ok() || !book->open(path.string()).ok()) return nullptr;
  std::filesystem::remove(path);
  return book;
}

void filterAndAddOne(benchmark::State& state) {
  static std::unique_ptr<workbook::Workbook> book = fullSample();
  if (!book) {
    state.SkipWithError("cannot write or open the sample");
    return;
  }
  const edits::PageColumns columns = edits::pageColumns(*book, kPlayers);
  const auto up = edits::parseRule("技.扣篮 += 1", columns).rule;
  const auto down = edits::parseRule("技.扣篮 -= 1", columns).rule;
  if (!up || !down) {
    state.SkipWithError("the rules do not parse");
    return;
  }
  bool raise = true;
  std::size_t rows = 0, cells = 0;
  for (auto _ : state) {
    const edits::FilterParse filter = edits::parseFilter("位置 >= 0 or 姓 contains a", columns);
    const std::vector<int> chosen = edits::matchingRows(book->grid(kPlayers), filter.filter);
    const edits::ChangeRule rule = raise ? *up : *down;
    const edits::MassEditResult result = edits::applyMassEdit(*book, kPlayers, chosen, {&rule, 1}, 1);
    benchmark::DoNotOptimize(result.batch.cells.data());
    rows = chosen.size();
    cells = result.batch.cells.size();
    raise = !raise;
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["cells changed"] = static_cast<double>(cells);
}
BENCHMARK(filterAndAddOne)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
