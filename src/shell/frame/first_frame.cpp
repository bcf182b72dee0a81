#include "shell/frame/first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace shell {

namespace {

// Watches the widget until its native window exists (it is made as the
// widget first shows), then that window until it is first exposed: a
// widget's window paints its first frame as it handles that event, so work
// queued from here runs once the frame is out.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget* window, std::function<void()> work)
      : QObject(window), window_(window), work_(std::move(work)) {
    if (!watchNativeWindow()) window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      if (watchNativeWindow()) window_->removeEventFilter(this);
    } else if (watched == native_ && event->type() == QEvent::Expose && native_->isExposed()) {
      finish();
    }
    return false;
  }

 private:
  // False while the widget has no native window yet.
  bool watchNativeWindow() {
    native_ = window_->windowHandle();
    if (!native_) return false;
    if (native_->isExposed())
      finish();
    else
      native_->installEventFilter(this);
    return true;
  }

  void finish() {
    if (native_) native_->removeEventFilter(this);
    // Queued: the frame is painted after the expose's filters have seen it.
    QTimer::singleShot(0, window_, std::move(work_));
    deleteLater();
  }

  QWidget* window_;
  QPointer<QWindow> native_;
  std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work) { new FirstFrameWatch(window, std::move(work)); }

}  // namespace shell
