/*
 * Reads a save on a worker thread while the window keeps handling events. SaveRead owns the thread
 * and its results; waitForSaveRead shows progress in a nested event loop until the worker reports
 * its end, then joins it. The mutex guards the finished flag and the callback, and the status and
 * loaded save are read only after that flag or a join.
 */
#include "shell/frame/background_open.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include "shell/frame/input_hold.h"
#include "shell/texts/ui_text.h"

namespace shell {

using container::Status;

namespace {
// How often the dialog learns how far the load got.
constexpr int kTickMilliseconds = 50;
}  // namespace

SaveRead::SaveRead(std::string path, container::OpenAccess access, workbook::PageDecoding decoding)
    : path_(std::move(path)) {
  // Started in the body, when every member has been initialised, because the thread uses them at
  // once.
  worker_ = std::thread([this, access, decoding] {
    // Relaxed order is enough: the number only moves a progress bar, and no other data is read on
    // the strength of it.
    const workbook::LoadControl control{
        &cancel_, [this](int done) { permille_.store(done, std::memory_order_relaxed); }, decoding};
    status_ = workbook::Workbook::readSave(path_, access, loaded_, control);
    std::function<void()> onFinished;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
      onFinished.swap(onFinished_);
    }
    // Called after the lock is released, so the callback may use finished() or succeeded() without
    // blocking on the same mutex.
    if (onFinished) onFinished();
  });
}

bool SaveRead::finished() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return finished_;
}

bool SaveRead::succeeded() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return finished_ && status_.ok();
}

// The callback runs on the worker thread if the read is still going, otherwise at once on the
// caller's. A second callback set before the end replaces the first.
void SaveRead::whenFinished(std::function<void()> callback) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!finished_) {
      onFinished_ = std::move(callback);
      return;
    }
  }
  callback();
}

SaveRead::~SaveRead() {
  // Cancelling comes before the join, which waits for the worker; a thread still joinable when
  // destroyed would end the program.
  cancel();
  if (worker_.joinable()) worker_.join();
}

Status SaveRead::wait() {
  if (worker_.joinable()) worker_.join();
  return status_;
}

Status waitForSaveRead(SaveRead& read, QWidget* parent) {
  if (read.finished()) return read.wait();
  const QString name = QFileInfo(QString::fromStdString(read.path())).fileName();
  QProgressDialog dialog(Text::tr("正在打开“%1”…").arg(name), Text::tr("取消"), 0, 1000, parent);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(kOpenProgressDelayMilliseconds);
  // Without these two settings the dialog would reset and hide itself on reaching 1000, even if
  // the read had not finished yet.
  dialog.setAutoReset(false);
  dialog.setAutoClose(false);
  dialog.setValue(0);
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&read] { read.cancel(); });
  const InputHold hold(&dialog);

  QEventLoop loop;
  // The dialog learns of the progress on this thread: a repaint a tick is
  // all the bar needs.
  QTimer ticker;
  ticker.setInterval(kTickMilliseconds);
  QObject::connect(&ticker, &QTimer::timeout, &dialog, [&dialog, &read] {
    if (dialog.wasCanceled())
      read.cancel();
    else
      dialog.setValue(read.permille());
  });
  ticker.start();
  // Queued because the callback may run on the worker thread, or right here before exec(), where a
  // direct quit would be lost. The loop outlives its use, as wait() joins the worker before
  // returning.
  read.whenFinished([&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
  loop.exec();
  return read.wait();
}

std::string saveReadPath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

Status readSaveInBackground(const std::string& path, container::OpenAccess access, workbook::LoadedSave& loaded,
                            QWidget* parent) {
  SaveRead read(path, access);
  const Status status = waitForSaveRead(read, parent);
  // On failure or cancellation the caller's save is left as it was.
  if (status) loaded = std::move(read.loaded());
  return status;
}

}  // namespace shell
