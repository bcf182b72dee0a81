// The desktop window as a user meets it, offscreen: from creating the main
// window to its first paint, and from opening a save to a painted grid of
// the first page, for the realistic and the full-capacity sample.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "offscreen_main.h"
#include "sample/sample_save.h"
#include "shell/grid_view.h"
#include "shell/main_window.h"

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

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
