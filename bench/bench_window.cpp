// The desktop window as a user meets it, offscreen: from creating the main
// window to its first paint, and from opening a save to a painted grid of
// the first page, for the realistic and the full-capacity sample.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "edits/mass_edit.h"
#include "edits/page_columns.h"
#include "offscreen_main.h"
#include "sample/sample_save.h"
#include "shell/app/main_window.h"
#include "shell/compare/compare_commands.h"
#include "shell/compare/save_check_commands.h"
#include "shell/file/file_access.h"
#include "shell/frame/cell_list_dialog.h"
#include "shell/grid/grid_view.h"
#include "shell/grid/row_filter_bar.h"
#include "shell/grid/table_page.h"

namespace {

std::string samplePath(sample::Scale scale) {
  const auto path = std::filesystem::temp_directory_path() /
                    (scale == sample::Scale::Full ? "corvane_bench_window_full.ROS" : "corvane_bench_window.ROS");
  if (!std::filesystem::exists(path)) {
    sample::SampleOptions options;
    options.scale = scale;
    if (!sample::writeSampleFile(path.string(), options).ok()) return {};
  }
  return path.string();
}

// The longest time the window's thread went without running its event loop
// while `open` ran: a timer ticks every 5 ms, and each gap between ticks is a
// time the window could not paint or answer.
class LongestBlock {
 public:
  LongestBlock() {
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setInterval(5);
    QObject::connect(&ticker_, &QTimer::timeout, [this] { tick(); });
  }
  double measure(const std::function<void()>& open) {
    longest_ = 0;
    clock_.start();
    ticker_.start();
    open();
    tick();
    ticker_.stop();
    return static_cast<double>(longest_);
  }

 private:
  void tick() { longest_ = std::max(longest_, clock_.restart()); }
  QTimer ticker_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

void paintedWindow(benchmark::State& state) {
  for (auto _ : state) {
    shell::MainWindow window;
    window.show();
    // A grab paints the whole window as the screen would show it.
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(paintedWindow)->Unit(benchmark::kMillisecond);

void openToPaintedGrid(benchmark::State& state) {
  const auto scale = static_cast<sample::Scale>(state.range(0));
  const std::string path = samplePath(scale);
  if (path.empty()) {
    state.SkipWithError("cannot write the sample");
    return;
  }
  shell::MainWindow window;
  window.show();
  LongestBlock block;
  double longest = 0;
  for (auto _ : state) {
    bool opened = false;
    longest = std::max(longest, block.measure([&] {
      opened = window.openPath(QString::fromStdString(path));
      // The first paint of the new grid is the window's thread's work too,
      // in an event of its own as on screen.
      QCoreApplication::processEvents();
      benchmark::DoNotOptimize(window.gridView(1)->grab());
    }));
    if (!opened) {
      state.SkipWithError("cannot open the sample");
      return;
    }
    state.counters["load_ms"] = static_cast<double>(window.book().lastLoadMilliseconds());
  }
  state.counters["longest_block_ms"] = longest;
  state.counters["rows"] = static_cast<double>(window.book().grid(1).rowCount() - 1);
}
BENCHMARK(openToPaintedGrid)
    ->Arg(static_cast<int>(sample::Scale::Realistic))
    ->Arg(static_cast<int>(sample::Scale::Full))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A window made and shown, then a save opened at once: what `corvane FILE`
// does at start-up, as against a second open in a window that has run.
void startUpWithFile(benchmark::State& state) {
  const auto scale = static_cast<sample::Scale>(state.range(0));
  const std::string path = samplePath(scale);
  for (auto _ : state) {
    shell::MainWindow window;
    window.show();
    if (!window.openPath(QString::fromStdString(path))) {
      state.SkipWithError("cannot open the sample");
      return;
    }
    benchmark::DoNotOptimize(window.gridView(1)->grab());
    state.counters["load_ms"] = static_cast<double>(window.book().lastLoadMilliseconds());
  }
}
BENCHMARK(startUpWithFile)
    ->Arg(static_cast<int>(sample::Scale::Realistic))
    ->Arg(static_cast<int>(sample::Scale::Full))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The clicks a user makes on the full-capacity save, each timed from the
// action to the grid painted again. One window serves them all.
constexpr int kPlayers = 1;

shell::MainWindow& windowWithFullSave() {
  static shell::MainWindow* window = [] {
    auto* made = new shell::MainWindow;
    made->resize(1280, 800);
    made->show();
    if (!made->openPath(QString::fromStdString(samplePath(sample::Scale::Full))))
      return static_cast<shell::MainWindow*>(nullptr);
    return made;
  }();
  return *window;
}

void repaintGrid(shell::MainWindow& window) {
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(window.gridView(kPlayers)->grab());
}

// Undoes a benchmark's edits, so that the next one starts from the saved
// file and an open asks no question.
void undoEverything(shell::MainWindow& window) {
  while (window.history().stack().canUndo()) window.history().undo();
}

// The steps of one benchmark's run, each timed from its action to the grid
// repainted, told as the mean milliseconds of each step.
class StepTimes {
 public:
  explicit StepTimes(shell::MainWindow& window) : window_(window) {}
  void time(const std::string& step, const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
    repaintGrid(window_);
    totals_[step] += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  double total(const std::string& step) const { return totals_.at(step); }
  void report(benchmark::State& state) const {
    for (const auto& [step, total] : totals_)
      state.counters[step + "_ms"] = total / static_cast<double>(state.iterations());
  }

 private:
  shell::MainWindow& window_;
  std::map<std::string, double> totals_;
};

int playerColumn(shell::MainWindow& window, const char* title) {
  const edits::ColumnInfo* column = edits::pageColumns(window.book(), kPlayers).find(title);
  return column ? column->column : 0;
}

void sortPlayersBy(benchmark::State& state, const char* title) {
  shell::MainWindow& window = windowWithFullSave();
  const int column = playerColumn(window, title);
  for (auto _ : state) {
    window.gridView(kPlayers)->sortByGridColumn(column);
    repaintGrid(window);
  }
  state.counters["rows"] = static_cast<double>(window.book().grid(kPlayers).rowCount() - 1);
}
void sortByNumberColumn(benchmark::State& state) { sortPlayersBy(state, "技.扣篮"); }
void sortByTextColumn(benchmark::State& state) { sortPlayersBy(state, "名"); }
BENCHMARK(sortByNumberColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(sortByTextColumn)->Unit(benchmark::kMillisecond);

// A filter on 技.扣篮 above the value nine players in ten stay under.
void applyAndClearFilter(benchmark::State& state) {
  shell::MainWindow& window = windowWithFullSave();
  const views::Grid& grid = window.book().grid(kPlayers);
  const int column = playerColumn(window, "技.扣篮");
  std::vector<int> values;
  for (int row = 1; row < grid.rowCount(); ++row) values.push_back(std::stoi(grid.cell(row, column)));
  std::nth_element(values.begin(), values.begin() + values.size() * 9 / 10, values.end());
  const QString expression = QStringLiteral("技.扣篮 > %1").arg(values[values.size() * 9 / 10]);
  shell::RowFilterBar* filter = window.tablePage(kPlayers)->rowFilter();
  StepTimes times(window);
  std::size_t shown = 0;
  for (auto _ : state) {
    times.time("apply", [&] {
      filter->expressionBox()->setEditText(expression);
      filter->apply();
    });
    shown = filter->shownRows().size();
    times.time("clear", [&] { filter->clear(); });
  }
  times.report(state);
  state.counters["shown_share"] = static_cast<double>(shown) / (grid.rowCount() - 1);
}
BENCHMARK(applyAndClearFilter)->Unit(benchmark::kMillisecond);

// 5,000 cells of 技.扣篮 set at once, then undone and redone.
void massEditUndoRedo(benchmark::State& state) {
  shell::MainWindow& window = windowWithFullSave();
  const int column = playerColumn(window, "技.扣篮");
  const int rows = std::min(5000, window.book().grid(kPlayers).rowCount() - 1);
  std::vector<int> chosen;
  for (int row = 1; row <= rows; ++row) chosen.push_back(row);
  StepTimes times(window);
  int value = 40;
  for (auto _ : state) {
    const std::vector<edits::ChangeRule> rules{
        {.column = column, .operation = edits::RuleOperation::Set, .text = std::to_string(value)}};
    value = value == 40 ? 41 : 40;
    times.time("edit", [&] {
      edits::MassEditResult result = edits::applyMassEdit(window.book(), kPlayers, chosen, rules, 1);
      window.history().record(std::move(result.batch));
    });
    times.time("undo", [&] { window.history().undo(); });
    times.time("redo", [&] { window.history().redo(); });
  }
  times.report(state);
  state.counters["cells"] = rows;
  undoEverything(window);
}
BENCHMARK(massEditUndoRedo)->Unit(benchmark::kMillisecond)->Iterations(5);

void checkSave(benchmark::State& state) {
  shell::MainWindow& window = windowWithFullSave();
  for (auto _ : state) {
    window.saveCheckCommands().action()->trigger();
    repaintGrid(window);
    if (window.saveCheckCommands().checkWindow()) window.saveCheckCommands().checkWindow()->close();
  }
}
BENCHMARK(checkSave)->Unit(benchmark::kMillisecond)->Iterations(3);

// Another full-capacity save, read and compared cell by cell.
void compareWithFullSave(benchmark::State& state) {
  shell::MainWindow& window = windowWithFullSave();
  const auto other = std::filesystem::temp_directory_path() / "corvane_bench_window_full_other.ROS";
  if (!std::filesystem::exists(other)) {
    sample::SampleOptions options;
    options.scale = sample::Scale::Full;
    options.seed = 11;
    if (!sample::writeSampleFile(other.string(), options).ok()) {
      state.SkipWithError("cannot write the second sample");
      return;
    }
  }
  for (auto _ : state) {
    if (!window.compareCommands().compareWithPath(QString::fromStdString(other.string()))) {
      state.SkipWithError("the comparison failed");
      return;
    }
    repaintGrid(window);
    window.compareCommands().endComparison();
  }
}
BENCHMARK(compareWithFullSave)->Unit(benchmark::kMillisecond)->Iterations(3);

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A hundred edits of single cells, each undone and redone: what the
// history keeps of them, in resident memory.
void hundredEditsUndoneAndRedone(benchmark::State& state) {
  shell::MainWindow& window = windowWithFullSave();
  const int column = playerColumn(window, "技.扣篮");
  double added = 0;
  for (auto _ : state) {
    const double before = residentMegabytes();
    for (int edit = 0; edit < 100; ++edit) {
      const int row = 1 + edit * 37 % (window.book().grid(kPlayers).rowCount() - 1);
      const std::string text = std::to_string(40 + edit % 50);
      window.history().record(window.book().editCell(kPlayers, row, column, text).batch);
      window.history().undo();
      window.history().redo();
    }
    repaintGrid(window);
    added = residentMegabytes() - before;
  }
  state.counters["resident_added_mb"] = added;
  undoEverything(window);
}
BENCHMARK(hundredEditsUndoneAndRedone)->Unit(benchmark::kMillisecond)->Iterations(1);

// 保存 against what `corvane-cli verify` does with the same save: open it,
// rebuild it in memory and compare.
void saveAgainstVerify(benchmark::State& state) {
  shell::MainWindow& window = windowWithFullSave();
  const auto copy = std::filesystem::temp_directory_path() / "corvane_bench_window_saved.ROS";
  std::filesystem::copy_file(samplePath(sample::Scale::Full), copy, std::filesystem::copy_options::overwrite_existing);
  if (!window.openPath(QString::fromStdString(copy.string()))) {
    state.SkipWithError("cannot open the copy");
    return;
  }
  StepTimes times(window);
  for (auto _ : state) {
    bool verified = false, saved = false;
    times.time("verify", [&] {
      workbook::Workbook book;
      container::Bytes rebuilt;
      verified = book.open(copy.string(), container::OpenAccess::ReadOnly) && book.rebuildInMemory(rebuilt);
      benchmark::DoNotOptimize(rebuilt == book.image().bytes);
    });
    times.time("save", [&] { saved = window.files().save(); });
    if (!verified || !saved) {
      state.SkipWithError(verified ? "the save failed" : "verify failed");
      return;
    }
  }
  times.report(state);
  state.counters["ratio"] = times.total("save") / times.total("verify");
}
BENCHMARK(saveAgainstVerify)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
