#pragma once
// Work that holds the window's thread for more than a moment (exporting
// every table, checking or comparing a whole save, a save, a mass edit, a
// sort of a whole page): a busy cursor at once, and once half a second has
// passed a progress bar in the status bar. Work told in steps lets the
// window paint at each step; no input reaches it meanwhile, so nothing
// changes the workbook under the work.
#include <QElapsedTimer>
#include <QString>

class QProgressBar;
class QStatusBar;

namespace shell {

inline constexpr int kProgressDelayMilliseconds = 500;

class BusyWork {
 public:
  // `steps`: how many steps step() will count up to (0: not told).
  explicit BusyWork(QStatusBar* bar, int steps = 0);
  ~BusyWork();
  BusyWork(const BusyWork&) = delete;
  BusyWork& operator=(const BusyWork&) = delete;

  // `done` steps of the work are done: the bar shows it (once the delay
  // has passed) and the window paints.
  void step(int done);
  // The bar, once shown; null before.
  const QProgressBar* progressBar() const { return progress_; }

 private:
  QStatusBar* bar_;
  int steps_;
  QElapsedTimer clock_;
  QProgressBar* progress_ = nullptr;
};

}  // namespace shell
