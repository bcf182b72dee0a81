// Comparing two full-capacity saves (every table at its capacity, the same
// kind, different seeds: most cells differ) and checking one, on saves
// already open, so that the figures are the comparison's and the check's own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "compare/save_check.h"
#include "compare/save_diff.h"
#include "full_sample.h"
#include "workbook/workbook.h"

namespace {

// The full sample of a seed, opened once per process.
const workbook::Workbook* fullSample(std::uint64_t seed) {
  static std::unique_ptr<workbook::Workbook> books[3];
  std::unique_ptr<workbook::Workbook>& book = books[seed];
  if (!book) book = openFullSample(seed, "corvane_bench_compare_");
  return book.get();
}

void diffFullSamples(benchmark::State& state) {
  const workbook::Workbook* a = fullSample(1);
  const workbook::Workbook* b = fullSample(state.range(0) ? 2 : 1);
  if (!a || !b) {
    state.SkipWithError("cannot write or open the samples");
    return;
  }
  const auto match = state.range(1) ? compare::Match::Name : compare::Match::Row;
  std::size_t cells = 0;
  for (auto _ : state) {
    const compare::SaveDifference difference = compare::diffSaves(*a, *b, {match, std::nullopt});
    cells = 0;
    for (const auto& page : difference.pages)
      for (const auto& row : page.rows) cells += row.cells.size();
    benchmark::DoNotOptimize(cells);
  }
  state.counters["differing_cells"] = static_cast<double>(cells);
}
// {other seed?, by name?}: a save against itself, and against another one.
BENCHMARK(diffFullSamples)
    ->ArgNames({"other", "by_name"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void checkFullSample(benchmark::State& state) {
  const workbook::Workbook* book = fullSample(1);
  if (!book) {
    state.SkipWithError("cannot write or open the sample");
    return;
  }
  std::size_t findings = 0;
  for (auto _ : state) {
    findings = compare::checkSave(*book).findings.size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(checkFullSample)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
