#pragma once
// Work that holds the window for more than a moment (exporting every
// table, checking or comparing a whole save, a save, a mass edit, a sort of
// a whole page): a busy cursor at once, and once half a second has passed
// a progress bar in the status bar of the window. The window paints
// meanwhile, but no key, click, drop or close reaches it until the work is
// done (see input_hold.h), so that nothing changes the workbook under the
// work.
//
// Work told in steps runs on the window's thread and lets the window paint
// at each step. Work that leaves the cells alone (a check, a comparison, a
// save, which only reads them) may run on a thread of its own through
// wait(), while the window shows a bar that tells no figures.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QProgressBar;
class QStatusBar;
class QWidget;

namespace shell {

inline constexpr int kProgressDelayMilliseconds = 500;

class InputHold;

class BusyWork {
 public:
  // `within`: a widget of the window whose status bar shows the progress
  // (null: no bar, the cursor alone); `steps`: how many steps step() will
  // count up to (0: not told).
  explicit BusyWork(QWidget* within, int steps = 0);
  ~BusyWork();
  BusyWork(const BusyWork&) = delete;
  BusyWork& operator=(const BusyWork&) = delete;

  // `done` steps of the work are done: the bar shows it (once the delay
  // has passed) and the window paints.
  void step(int done);
  // Runs `work` on a thread of its own and returns when it is done; the
  // window paints meanwhile. `work` must not change what the window reads
  // while it paints: the cells. An exception it throws is thrown here.
  void wait(const std::function<void()>& work);
  // The bar, once shown; null before.
  const QProgressBar* progressBar() const { return progress_; }

 private:
  void showProgressAfterDelay();

  QPointer<QStatusBar> bar_;
  int steps_;
  QElapsedTimer clock_;
  QProgressBar* progress_ = nullptr;
  std::unique_ptr<InputHold> hold_;
};

}  // namespace shell
