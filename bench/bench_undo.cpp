// Undo and redo of one large step: a 1,000-row paste over every column of
// the "球员" page (1,000 x 388 cells through the checks), taken back and
// put again. The counters give the size of the step kept for undo.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "sample/sample_save.h"
#include "views/clipboard_format.h"
#include "workbook/workbook.h"

namespace {

constexpr int kPlayers = 1;
constexpr int kPastedRows = 1000;

struct PastedStep {
  std::unique_ptr<workbook::Workbook> book;
  workbook::EditBatch batch;
  std::string error;
};

// The realistic sample with rows 1..1,000 pasted one row lower, whole.
PastedStep& pastedStep() {
  static std::optional<PastedStep> step;
  if (step) return *step;
  step.emplace();
  const auto path = std::filesystem::temp_directory_path() / "corvane_bench_undo.ROS";
  sample::SampleOptions options;
  options.scale = sample::Scale::Realistic;
  step->book = std::make_unique<workbook::Workbook>();
  if (!sample::writeSampleFile(path.string(), options).ok() || !step->book->open(path.string()).ok()) {
    step->error = "cannot write or open the sample";
    return *step;
  }
  std::filesystem::remove(path);
  workbook::Workbook& book = *step->book;
  const views::Grid& grid = book.grid(kPlayers);
  if (grid.rowCount() < kPastedRows + 2) {
    step->error = "the sample has fewer than 1,001 players";
    return *step;
  }
  const std::string block = views::copyBlock(grid, views::Selection{1, 1, kPastedRows, grid.columnCount() - 1});
  book.setCursor(kPlayers, 2, 1);
  step->batch = book.pasteClipboard(kPlayers, block).value_or(workbook::EditBatch{});
  return *step;
}

// Bytes the step holds: its cell records and the texts that do not fit
// inside a string object.
std::size_t stepBytes(const workbook::EditBatch& batch) {
  std::size_t bytes = sizeof batch + batch.cells.capacity() * sizeof(workbook::CellEdit);
  for (const workbook::CellEdit& edit : batch.cells) {
    for (const std::string* text : {&edit.before, &edit.after}) {
      if (text->capacity() > std::string().capacity()) bytes += text->capacity() + 1;
    }
  }
  return bytes;
}

void report(benchmark::State& state, const PastedStep& step) {
  state.counters["pastedCells"] = static_cast<double>(kPastedRows) * (step.book->grid(kPlayers).columnCount() - 1);
  state.counters["changedCells"] = static_cast<double>(step.batch.cells.size());
  state.counters["stepMiB"] = static_cast<double>(stepBytes(step.batch)) / (1024.0 * 1024.0);
}

void BM_UndoThousandRowPaste(benchmark::State& state) {
  PastedStep& step = pastedStep();
  if (!step.error.empty()) return state.SkipWithError(step.error.c_str());
  for (auto _ : state) {
    step.book->undo(step.batch);
    state.PauseTiming();
    step.book->redo(step.batch);
    state.ResumeTiming();
  }
  report(state, step);
}

void BM_RedoThousandRowPaste(benchmark::State& state) {
  PastedStep& step = pastedStep();
  if (!step.error.empty()) return state.SkipWithError(step.error.c_str());
  for (auto _ : state) {
    state.PauseTiming();
    step.book->undo(step.batch);
    state.ResumeTiming();
    step.book->redo(step.batch);
  }
  report(state, step);
}

BENCHMARK(BM_UndoThousandRowPaste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoThousandRowPaste)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
