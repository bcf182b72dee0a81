#include "shell/background_open.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <memory>

#include "shell/ui_text.h"

namespace shell {

namespace {

// Swallows the user's input everywhere but in the progress dialog while a
// load runs, also before the dialog shows and makes the window modal.
class InputHold : public QObject {
 public:
  explicit InputHold(const QWidget* allowed) : allowed_(allowed) { qApp->installEventFilter(this); }
  ~InputHold() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!isUserInput(event->type()) || isAllowed(watched)) return false;
    // The window closing while its next file loads would end the load's
    // owner under it; the close is refused like any other input.
    event->ignore();
    return true;
  }

 private:
  // Input reaches the dialog's window first, then the dialog's widgets.
  bool isAllowed(const QObject* watched) const {
    if (const auto* window = qobject_cast<const QWindow*>(watched)) return window == allowed_->windowHandle();
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && (widget == allowed_ || allowed_->isAncestorOf(widget));
  }

  static bool isUserInput(QEvent::Type type) {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::Drop:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }

  const QWidget* allowed_;
};

}  // namespace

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
  dialog.setAutoReset(false);
  dialog.setAutoClose(false);
  dialog.setValue(0);
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancel] { cancel.store(true); });
  const InputHold hold(&dialog);

  container::Status status;
  QEventLoop loop;
  const std::unique_ptr<QThread> worker(QThread::create(
      [&book, &path, access, &loaded, &control, &status] { status = book.readSave(path, access, loaded, control); }));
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
