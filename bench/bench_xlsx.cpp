// Workbooks of the full-capacity save (targets: all 29 tables into one
// workbook within 3 s, and that workbook read back, every sheet planned as
// an import, within 3 s). The workbook is written once and kept for the
// reading benchmark.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "exchange/table_csv.h"
#include "exchange/table_xlsx.h"
#include "exchange/xlsx_input.h"
#include "full_sample.h"

namespace {

// Built on the first call and shared by both benchmarks. A failed open is kept as null too and not
// tried again, so callers test the pointer before using it.
workbook::Workbook* fullBook() {
  static std::unique_ptr<workbook::Workbook> book = openFullSample(5, "corvane_bench_xlsx");
  return book.get();
}

// Pages count from 1, so the loop runs up to and including kPageCount.
std::vector<int> everyPage() {
  std::vector<int> pages;
  for (int page = 1; page <= container::kPageCount; ++page) pages.push_back(page);
  return pages;
}

// Stays empty when there is no book, which importEveryTable tests for before it reads.
const std::string& fullWorkbook() {
  static const std::string bytes = [] {
    std::string out;
    if (fullBook()) (void)exchange::tablesXlsx(*fullBook(), everyPage(), tables::TitleLanguage::Chinese, out);
    return out;
  }();
  return bytes;
}

void exportEveryTable(benchmark::State& state) {
  workbook::Workbook* book = fullBook();
  if (!book) return state.SkipWithError("cannot write or open the full sample");
  std::string out;
  for (auto _ : state) {
    if (const auto error = exchange::tablesXlsx(*book, everyPage(), tables::TitleLanguage::Chinese, out))
      return state.SkipWithError(error->c_str());
  }
  // Bytes over 1 << 20, so 3,145,728 bytes show as 3.
  state.counters["MB"] = static_cast<double>(out.size()) / (1 << 20);
}
BENCHMARK(exportEveryTable)->Unit(benchmark::kMillisecond)->Iterations(1);

void importEveryTable(benchmark::State& state) {
  workbook::Workbook* book = fullBook();
  // Fetched ahead of the timed loop, so that writing the workbook is not counted as reading time.
  const std::string& bytes = fullWorkbook();
  if (!book || bytes.empty()) return state.SkipWithError("no full workbook");
  std::size_t cells = 0;
  for (auto _ : state) {
    // Each page makes its own readXlsx call on the whole workbook's bytes, asking for one sheet by
    // its table's tab name; the time therefore covers kPageCount reads as well as the planning.
    for (int page : everyPage()) {
      const container::TableInfo& info = container::infoOf(container::tableOfPage(page));
      exchange::XlsxRequest request;
      request.sheet = std::string(info.tab);
      exchange::XlsxInput input;
      if (const auto error = exchange::readXlsx(bytes, request, input)) return state.SkipWithError(error->c_str());
      std::vector<exchange::PlannedCell> planned;
      if (const auto problem = exchange::planTableImport(*book, page, input.rows, planned))
        return state.SkipWithError(problem->message.c_str());
      // Summed over the pages and over iterations; with Iterations(1) it is the count of a single
      // pass.
      cells += planned.size();
    }
  }
  // An unchanged workbook plans no cell.
  state.counters["cells planned"] = static_cast<double>(cells);
}
BENCHMARK(importEveryTable)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
