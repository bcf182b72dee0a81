#include "shell/frame/busy_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <exception>

#include "shell/frame/input_hold.h"

namespace shell {

namespace {

constexpr int kIdleCheckMilliseconds = 50;

// The status bar of the main window a widget belongs to, a dialog's
// owner's one for a widget of a dialog.
QStatusBar* statusBarOf(QWidget* within) {
  for (QWidget* widget = within; widget; widget = widget->parentWidget()) {
    if (auto* bar = qobject_cast<QStatusBar*>(widget)) return bar;
    if (auto* window = qobject_cast<QMainWindow*>(widget)) return window->statusBar();
  }
  return nullptr;
}

}  // namespace

BusyWork::BusyWork(QWidget* within, int steps)
    : bar_(statusBarOf(within)), steps_(steps), hold_(std::make_unique<InputHold>()) {
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  clock_.start();
}

BusyWork::~BusyWork() {
  if (progress_ && bar_) bar_->removeWidget(progress_);
  delete progress_;
  QGuiApplication::restoreOverrideCursor();
}

void BusyWork::showProgressAfterDelay() {
  if (progress_ || !bar_ || clock_.elapsed() < kProgressDelayMilliseconds) return;
  progress_ = new QProgressBar(bar_);
  progress_->setObjectName(QStringLiteral("进度"));
  // Without a count of steps the bar moves to and fro.
  progress_->setRange(0, steps_);
  progress_->setMaximumWidth(240);
  bar_->addWidget(progress_);
  bar_->show();
  progress_->show();
}

void BusyWork::step(int done) {
  showProgressAfterDelay();
  if (progress_ && steps_ > 0) progress_->setValue(done);
  // Paint, and nothing else: a click now would act on work half done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BusyWork::wait(const std::function<void()>& work) {
  std::exception_ptr failure;
  QThread* thread = QThread::create([&work, &failure] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  QEventLoop loop;
  QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
  QTimer bar;
  QObject::connect(&bar, &QTimer::timeout, &loop, [this] { showProgressAfterDelay(); });
  bar.start(kIdleCheckMilliseconds);
  thread->start();
  // Input made meanwhile stays queued for after the work.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  thread->wait();
  delete thread;
  if (failure) std::rethrow_exception(failure);
}

}  // namespace shell
