/*
 * Keeps a busy cursor up from constructor to destructor and lets step() create the progress bar
 * late and repaint the window.
 */
#include "shell/busy_work.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QStatusBar>

namespace shell {

BusyWork::BusyWork(QStatusBar* bar, int steps) : bar_(bar), steps_(steps) {
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  clock_.start();
}

BusyWork::~BusyWork() {
  if (progress_) {
    // removeWidget only hides the bar; deleting it is left to the caller.
    bar_->removeWidget(progress_);
    delete progress_;
  }
  QGuiApplication::restoreOverrideCursor();
}

void BusyWork::step(int done) {
  // The delay is tested here alone, so work that never calls step() gets the cursor and no bar.
  if (!progress_ && bar_ && steps_ > 0 && clock_.elapsed() >= kProgressDelayMilliseconds) {
    progress_ = new QProgressBar(bar_);
    progress_->setObjectName(QStringLiteral("进度"));
    progress_->setRange(0, steps_);
    progress_->setMaximumWidth(240);
    bar_->addWidget(progress_);
    bar_->show();
    progress_->show();
  }
  if (progress_) progress_->setValue(done);
  // Paint, and nothing else: a click now would act on work half done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace shell
