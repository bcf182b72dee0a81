// The player card as a user browses with it, offscreen on the full-capacity
// save: moving the grid's cursor to the next player and painting the card
// that follows it. A frame at 60 Hz is 16 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "offscreen_main.h"
#include "sample/sample_save.h"
#include "shell/app/main_window.h"
#include "shell/card/player_card.h"
#include "shell/card/player_card_commands.h"
#include "shell/grid/grid_view.h"

namespace {

std::string fullSample() {
  const auto path = std::filesystem::temp_directory_path() / "corvane_bench_player_card_full.ROS";
  sample::SampleOptions options;
  options.scale = sample::Scale::Full;
  if (!std::filesystem::exists(path) && !sample::writeSampleFile(path.string(), options).ok()) return {};
  return path.string();
}

void nextPlayerPainted(benchmark::State& state) {
  const std::string path = fullSample();
  shell::MainWindow window;
  window.resize(1600, 900);
  window.show();
  if (path.empty() || !window.openPath(QString::fromStdString(path))) {
    state.SkipWithError("cannot open the sample");
    return;
  }
  shell::PlayerCardCommands& card = window.playerCardCommands();
  const bool wasShown = card.showAction()->isChecked();
  card.showAction()->setChecked(true);
  shell::GridView* grid = window.gridView(1);
  grid->setCurrentIndex(grid->model()->index(0, 0));
  QCoreApplication::processEvents();
  const int rows = grid->model()->rowCount();
  for (auto _ : state) {
    card.showNeighbour(1);
    // The layouts the new texts asked for, then the paint, as the next
    // frame on screen would have them.
    QCoreApplication::sendPostedEvents();
    card.dock()->repaint();
    if (grid->currentIndex().row() >= rows - 1) {
      state.PauseTiming();
      grid->setCurrentIndex(grid->model()->index(0, 0));
      state.ResumeTiming();
    }
  }
  state.counters["rows"] = rows;
  state.counters["shown_row"] = card.card()->row();
  card.showAction()->setChecked(wasShown);
}
BENCHMARK(nextPlayerPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
