/*
 * Filters left-button events on the header's viewport. A press or double click inside a section is
 * withheld from the header and its section kept in pressed_; the release that follows is withheld
 * too, and emits clicked() if it lands on the same section. Edge presses and their releases go
 * through to the header.
 */
#include "shell/grid/header_clicks.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

namespace shell {

HeaderClicks::HeaderClicks(QHeaderView* header) : QObject(header), header_(header) {
  header->viewport()->installEventFilter(this);
}

bool HeaderClicks::onSectionEdge(int x) const {
  const int section = header_->logicalIndexAt(x);
  if (section < 0) return true;
  const int margin = header_->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header_);
  const int left = header_->sectionViewportPosition(section);
  // A section at 100, 80 wide, with a margin of 4 has its edges at 100 to 103 and 176 to 179.
  const int right = left + header_->sectionSize(section);
  // The left edge of a section is the right edge of the one before it.
  return x < left + margin || x >= right - margin;
}

bool HeaderClicks::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
    return QObject::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return QObject::eventFilter(watched, event);
  const int x = mouse->position().toPoint().x();
  if (type == QEvent::MouseButtonRelease) {
    if (pressed_ < 0) return QObject::eventFilter(watched, event);
    const int section = pressed_;
    // Cleared even when the release lands elsewhere, which drops the click.
    pressed_ = -1;
    if (header_->logicalIndexAt(x) == section) emit clicked(section);
    return true;
  }
  if (onSectionEdge(x)) return QObject::eventFilter(watched, event);
  pressed_ = header_->logicalIndexAt(x);
  return true;
}

}  // namespace shell
