/*
 * Runs Workbook::readSave on a worker thread while a nested event loop keeps this thread painting,
 * so the call still returns only when the load is over. Two atomics join the threads: cancel goes
 * from the dialog to the load, permille comes back from it. The status is read after wait(), when
 * the worker no longer writes it.
 */
#include "shell/background_open.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "shell/input_hold.h"
#include "shell/ui_text.h"

namespace shell {

using container::Status;

Status readSaveInBackground(const workbook::Workbook& book, const std::string& path, container::OpenAccess access,
                            workbook::LoadedSave& loaded, QWidget* parent) {
  std::atomic<bool> cancel{false};
  std::atomic<int> permille{0};
  const workbook::LoadControl control{&cancel,
                                      [&permille](int done) { permille.store(done, std::memory_order_relaxed); }};

  const QString name = QFileInfo(QString::fromStdString(path)).fileName();
  QProgressDialog dialog(Text::tr("正在打开“%1”…").arg(name), Text::tr("取消"), 0, 1000, parent);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(kOpenProgressDelayMilliseconds);
  // Reaching 1000 would otherwise reset and hide the dialog while the worker may still be running.
  dialog.setAutoReset(false);
  dialog.setAutoClose(false);
  dialog.setValue(0);
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancel] { cancel.store(true); });
  const InputHold hold(&dialog);

  container::Status status;
  QEventLoop loop;
  const std::unique_ptr<QThread> worker(QThread::create(
      [&book, &path, access, &loaded, &control, &status] { status = book.readSave(path, access, loaded, control); }));
  // Connected before start(), so a load that ends before exec() still has its quit queued for the
  // loop.
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  // The dialog learns of the progress on this thread; a repaint a tick is
  // all the bar needs.
  QTimer ticker;
  ticker.setInterval(50);
  QObject::connect(&ticker, &QTimer::timeout, &dialog, [&dialog, &permille, &cancel] {
    if (dialog.wasCanceled())
      cancel.store(true);
    else
      dialog.setValue(permille.load(std::memory_order_relaxed));
  });
  worker->start();
  ticker.start();
  loop.exec();
  worker->wait();
  return status;
}

}  // namespace shell
