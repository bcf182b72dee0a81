#pragma once
// Holds back the user's input while slow work runs on behalf of the window:
// keys, clicks, the wheel, drops, tooltips and closes are swallowed
// everywhere but in one widget that may stay usable (a progress dialog with
// its "取消"). Qt delivers a window the program closes itself as it
// delivers the window manager's close button, so a window is closed once
// the hold is gone.
#include <QObject>

class QWidget;

namespace shell {

class InputHold : public QObject {
 public:
  // `allowed`: the widget, with its children, whose input goes through
  // (null: none).
  explicit InputHold(const QWidget* allowed = nullptr);
  ~InputHold() override;
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Input reaches the dialog's window first, then the dialog's widgets.
  bool isAllowed(const QObject* watched) const;

  const QWidget* allowed_;
};

}  // namespace shell
