/*
 * Draws one row per rating with title, filled track and value, and turns keys, wheel and drags
 * into requests for a new value. No input writes values_: ask() clamps the wish and emits
 * ratingEdited with the grid column, and the bar moves once setValues() brings the result back.
 * Until then a drag shows its own number, from dragBar_ and dragValue_. Painting and valueAtX()
 * both go through trackOf(), so pointer and drawing agree. setBars() comes first, and setValues()
 * must then pass one entry per column, since painting and ask() index values_ by bar.
 */
#include "shell/card/rating_bars.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "players/player_card_facts.h"
#include "shell/card/rating_colours.h"

namespace shell {

namespace {

// Room to the right of the track, counted in widths of "0": a long text such as "110.0 −85.0" has
// eleven characters.
constexpr int kValueWidthInDigits = 12;
constexpr int kNotch = 120;

QString valueText(double value) { return QString::number(value, 'f', 1); }

// Differences under 0.05 would print as 0.0, so they read "=". The sign is put in front separately
// and the number printed without one: -2.5 becomes the minus sign and then "2.5".
QString differenceText(double difference) {
  if (std::abs(difference) < 0.05) return QStringLiteral("=");
  return (difference > 0 ? QStringLiteral("+") : QStringLiteral("−")) + valueText(std::abs(difference));
}

}  // namespace

RatingBars::RatingBars(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // The layout decides the width, while the height stays at sizeHint(), which is why setBars()
  // calls updateGeometry().
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setMinimumWidth(160);
}

void RatingBars::setBars(const QStringList& titles, const std::vector<int>& columns) {
  titles_ = titles;
  titleWidth_ = -1;
  columns_ = columns;
  values_.assign(columns.size(), std::nullopt);
  // With no bars the upper bound would be -1; the inner max keeps it at 0, since clamp needs a low
  // bound not above the high one.
  current_ = std::clamp(current_, 0, std::max(static_cast<int>(columns.size()) - 1, 0));
  updateGeometry();
  update();
}

void RatingBars::setValues(const std::vector<std::optional<double>>& values) {
  if (values == values_) return;
  values_ = values;
  update();
}

void RatingBars::setComparedValues(const std::vector<std::optional<double>>& values) {
  if (values == compared_) return;
  compared_ = values;
  update();
}

void RatingBars::setCurrentBar(int bar) {
  if (bar < 0 || bar >= static_cast<int>(columns_.size()) || bar == current_) return;
  current_ = bar;
  update();
}

int RatingBars::rowHeight() const { return fontMetrics().height() + 4; }

int RatingBars::titleWidth() const {
  // Measured once per set of titles and font: every bar's track and every
  // paint asks for it.
  if (titleWidth_ < 0) {
    int widest = 0;
    for (const QString& title : titles_) widest = std::max(widest, fontMetrics().horizontalAdvance(title));
    titleWidth_ = widest + 8;
  }
  return titleWidth_;
}

QSize RatingBars::sizeHint() const {
  return {titleWidth() + 200, rowHeight() * static_cast<int>(std::max<std::size_t>(columns_.size(), 1)) + 2};
}

QRect RatingBars::trackOf(int bar) const {
  const int valueWidth = fontMetrics().horizontalAdvance(QLatin1Char('0')) * kValueWidthInDigits;
  const int left = titleWidth();
  const int width = std::max(this->width() - left - valueWidth, 40);
  return {left, bar * rowHeight() + 2, width, rowHeight() - 4};
}

int RatingBars::barAt(const QPoint& point) const {
  // Division rounds towards zero, so y = -5 with rows of 20 would otherwise count as bar 0.
  if (point.y() < 0) return -1;
  const int bar = point.y() / rowHeight();
  return bar < static_cast<int>(columns_.size()) ? bar : -1;
}

// The tracks share their left edge and width, so the first one serves for every bar. On a track
// 200 wide, a point 100 in gives 25 + 0.5 × 85 = 67.5, rounded to 68; points beyond either end
// give 25 or 110.
double RatingBars::valueAtX(int x) const {
  const QRect track = trackOf(0);
  const double share = std::clamp(static_cast<double>(x - track.left()) / track.width(), 0.0, 1.0);
  return std::round(players::kLowestRating + share * (players::kHighestRating - players::kLowestRating));
}

void RatingBars::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double span = players::kHighestRating - players::kLowestRating;
  const auto xOf = [span](const QRect& track, double value) {
    const double share = std::clamp((value - players::kLowestRating) / span, 0.0, 1.0);
    return track.left() + share * track.width();
  };
  for (int bar = 0; bar < static_cast<int>(columns_.size()); ++bar) {
    const QRect track = trackOf(bar);
    const QRect row(0, bar * rowHeight(), width(), rowHeight());
    if (bar == current_ && hasFocus()) painter.fillRect(row, palette().highlight().color().lighter(170));
    painter.setPen(palette().text().color());
    painter.drawText(QRect(0, row.top(), titleWidth() - 6, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                     titles_.value(bar));
    painter.fillRect(track, palette().window().color().darker(108));
    std::optional<double> value = bar == dragBar_ ? std::optional<double>(dragValue_) : values_[bar];
    if (value) {
      const QRectF filled(track.left(), track.top(), xOf(track, *value) - track.left(), track.height());
      painter.fillRect(filled, ratingBandColour(*value));
    }
    QString end = value ? valueText(*value) : QStringLiteral("—");
    const std::optional<double> theirs = bar < static_cast<int>(compared_.size()) ? compared_[bar] : std::nullopt;
    if (theirs) {
      const double x = xOf(track, *theirs);
      painter.setPen(QPen(palette().text().color(), 2));
      painter.drawLine(QPointF(x, track.top() - 1), QPointF(x, track.bottom() + 1));
      if (value) end += QLatin1Char(' ') + differenceText(*value - *theirs);
    }
    const QRect endRect(track.right() + 6, row.top(), width() - track.right() - 6, row.height());
    painter.setPen(theirs && value && std::abs(*value - *theirs) >= 0.05
                       ? (*value > *theirs ? QColor(0x2E, 0x8B, 0x3E) : QColor(0xC0, 0x39, 0x2B))
                       : palette().text().color());
    painter.drawText(endRect, Qt::AlignLeft | Qt::AlignVCenter, end);
  }
}

void RatingBars::ask(int bar, double value) {
  if (!editable_ || bar < 0 || bar >= static_cast<int>(columns_.size())) return;
  value = std::clamp(value, players::kLowestRating, players::kHighestRating);
  // Compared after clamping: a step of 5 up from 110 comes back to 110 and emits nothing. An empty
  // bar has nothing to compare with, so its request goes out.
  if (values_[bar] && std::abs(*values_[bar] - value) < 0.05) return;
  emit ratingEdited(columns_[bar], value);
}

void RatingBars::stepBar(int bar, double step) {
  // A step needs a value to start from; in this widget an empty bar can get its first one only by
  // a drag.
  if (bar < 0 || bar >= static_cast<int>(values_.size()) || !values_[bar]) return;
  ask(bar, *values_[bar] + step);
}

void RatingBars::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      setCurrentBar(current_ - 1);
      break;
    case Qt::Key_Down:
      setCurrentBar(current_ + 1);
      break;
    case Qt::Key_Right:
      stepBar(current_, 1);
      break;
    case Qt::Key_Left:
      stepBar(current_, -1);
      break;
    case Qt::Key_PageUp:
      stepBar(current_, 5);
      break;
    case Qt::Key_PageDown:
      stepBar(current_, -5);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void RatingBars::mousePressEvent(QMouseEvent* event) {
  const int bar = barAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || bar < 0) {
    QWidget::mousePressEvent(event);
    return;
  }
  setCurrentBar(bar);
  setFocus(Qt::MouseFocusReason);
  if (!editable_ || event->position().x() < trackOf(bar).left()) return;
  dragBar_ = bar;
  dragValue_ = valueAtX(event->position().toPoint().x());
  update();
}

void RatingBars::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking delivers moves with no button held too; dragBar_ is set only by a press that
  // began a drag.
  if (dragBar_ < 0) return;
  dragValue_ = valueAtX(event->position().toPoint().x());
  update();
}

void RatingBars::mouseReleaseEvent(QMouseEvent* event) {
  if (dragBar_ < 0 || event->button() != Qt::LeftButton) return;
  // The drag ends before the request goes out, so a repaint caused by ratingEdited shows values_
  // and not the dragged number; a refused change falls back to the old value.
  const int bar = std::exchange(dragBar_, -1);
  ask(bar, valueAtX(event->position().toPoint().x()));
  update();
}

void RatingBars::wheelEvent(QWheelEvent* event) {
  const int bar = barAt(event->position().toPoint());
  // Without the focus the wheel scrolls the card: a turn on the way down
  // must not change a rating.
  if (!editable_ || bar < 0 || !hasFocus()) {
    QWidget::wheelEvent(event);
    return;
  }
  // Fine wheels send parts of a notch: turns of 50, 50 and 50 add up to 150, which gives one step
  // and leaves 30 for the next turn. Downward turns do the same with negative numbers.
  wheelAngle_ += event->angleDelta().y();
  const int notches = wheelAngle_ / kNotch;
  wheelAngle_ -= notches * kNotch;
  setCurrentBar(bar);
  if (notches != 0) stepBar(bar, notches);
  event->accept();
}

bool RatingBars::event(QEvent* event) {
  // A new font changes the widths of the titles; the next titleWidth() measures them again.
  if (event->type() == QEvent::FontChange) titleWidth_ = -1;
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int bar = barAt(help->pos());
    if (bar >= 0) {
      QToolTip::showText(help->globalPos(), titles_.value(bar) + QStringLiteral("\n25…110"), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace shell
