/*
 * Swallows user input across the whole application while an InputHold object lives, through an
 * event filter on the application object that sees events before their receivers do. An event is
 * stopped when isUserInput lists its type and isAllowed does not recognise its receiver; paints,
 * timers and other types pass.
 */
#include "shell/frame/input_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

bool isUserInput(QEvent::Type type) {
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
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputHold::InputHold(const QWidget* allowed) : allowed_(allowed) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() { QCoreApplication::instance()->removeEventFilter(this); }

// The allowed widget must be a window of its own: input arriving at a QWindow passes only if that
// is the widget's own native window. isAncestorOf stays within one window, so a separate dialog
// parented to the allowed widget is held too. The pointer is not owned and must outlive the hold.
bool InputHold::isAllowed(const QObject* watched) const {
  if (!allowed_) return false;
  if (const auto* window = qobject_cast<const QWindow*>(watched)) return window == allowed_->windowHandle();
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget && (widget == allowed_ || allowed_->isAncestorOf(widget));
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (!isUserInput(event->type()) || isAllowed(watched)) return QObject::eventFilter(watched, event);
  // A window closing while the work runs would end the work's owner under
  // it; the close is refused like any other input.
  event->ignore();
  return true;
}

}  // namespace shell
