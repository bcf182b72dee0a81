/*
 * Draws the court from sizes in feet and lays a disc for each place of players::hotSpotPlaces()
 * over it. courtRect fits the court into the widget and toWidget turns feet into pixels from it;
 * painting, spotCentre and spotAt go through the same two, so a click lands on the disc as drawn.
 * Titles and values are matched to the places by position in that list, while clicks and lookups
 * speak in grid columns. Nothing is edited here: a click leaves as spotClicked.
 */
#include "shell/card/hot_spot_court.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <cmath>
#include <numbers>

#include "players/player_card_facts.h"
#include "shell/card/rating_colours.h"

namespace shell {

namespace {

namespace court = players::court;
// In feet, so the discs grow with the court: at 6 pixels a foot a radius is 11.4 pixels and the
// number in it 10 pixels high.
constexpr double kSpotRadiusFeet = 1.9;
constexpr double kRimRadiusFeet = 0.75;

}  // namespace

HotSpotCourt::HotSpotCourt(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(160, 190);
  // The layout asks heightForWidth once the policy says so; Ignored lets the width shrink below
  // the size hint, down to the minimum above.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void HotSpotCourt::setTitles(const QStringList& titles) {
  titles_ = titles;
  update();
}

void HotSpotCourt::setValues(const std::vector<std::optional<int>>& values) {
  if (values == values_) return;
  values_ = values;
  update();
}

void HotSpotCourt::setLegendTexts(const QString& cold, const QString& hot) {
  coldText_ = cold;
  hotText_ = hot;
  update();
}

int HotSpotCourt::legendHeight() const { return fontMetrics().height() * 2 + 6; }

int HotSpotCourt::heightForWidth(int width) const {
  return static_cast<int>(width * court::kDepth / court::kWidth) + legendHeight();
}

QRectF HotSpotCourt::courtRect() const {
  // At least 40 pixels stay for the court, so a low widget cannot turn the scale negative.
  const double room = std::max(height() - legendHeight(), 40);
  // The smaller of the two scales fits both ways; the 2 pixels leave one at each edge for the
  // outline.
  const double scale = std::min((width() - 2.0) / court::kWidth, (room - 2.0) / court::kDepth);
  const double w = court::kWidth * scale, h = court::kDepth * scale;
  return {(width() - w) / 2.0, 1.0, w, h};
}

// x counts from the middle of the court, negative to the left, and y down from the baseline at the
// top: (0, 0) is the middle of the top edge.
QPointF HotSpotCourt::toWidget(double x, double y) const {
  const QRectF rect = courtRect();
  const double scale = rect.width() / court::kWidth;
  return {rect.center().x() + x * scale, rect.top() + y * scale};
}

double HotSpotCourt::spotRadius() const { return kSpotRadiusFeet * courtRect().width() / court::kWidth; }

QPointF HotSpotCourt::spotCentre(int column) const {
  for (const players::CourtPlace& place : players::hotSpotPlaces()) {
    if (place.column == column) return toWidget(place.x, place.y);
  }
  return {};
}

int HotSpotCourt::spotAt(const QPointF& point) const {
  const double radius = spotRadius();
  for (const players::CourtPlace& place : players::hotSpotPlaces()) {
    const QPointF d = point - toWidget(place.x, place.y);
    // One pixel more than the radius takes in the outline; where discs overlap, the earlier place
    // wins.
    if (std::hypot(d.x(), d.y()) <= radius + 1) return place.column;
  }
  return 0;
}

void HotSpotCourt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF rect = courtRect();
  const double scale = rect.width() / court::kWidth;
  painter.fillRect(rect, QColor(0xE9, 0xD3, 0xAE));
  painter.setPen(QPen(QColor(0x7A, 0x5C, 0x3A), std::max(1.0, scale * 0.17)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect);
  // The lane and the free-throw circle.
  const QPointF laneTopLeft = toWidget(-court::kLaneWidth / 2, 0);
  painter.drawRect(QRectF(laneTopLeft, QSizeF(court::kLaneWidth * scale, court::kFreeThrowY * scale)));
  const QPointF freeThrow = toWidget(0, court::kFreeThrowY);
  painter.drawEllipse(freeThrow, court::kFreeThrowRadius * scale, court::kFreeThrowRadius * scale);
  // The three-point line: straight in the corners, then the arc.
  const double cornerY = court::kBasketY + std::sqrt(court::kThreePointRadius * court::kThreePointRadius -
                                                     court::kCornerThreeX * court::kCornerThreeX);
  const double arcStart = std::atan2(cornerY - court::kBasketY, court::kCornerThreeX) * 180 / std::numbers::pi;
  QPainterPath three;
  three.moveTo(toWidget(-court::kCornerThreeX, 0));
  three.lineTo(toWidget(-court::kCornerThreeX, cornerY));
  const QPointF basket = toWidget(0, court::kBasketY);
  const double r = court::kThreePointRadius * scale;
  // Qt's angles run anticlockwise from three o'clock as seen on the screen:
  // the arc runs from the left corner's end (below and left of the basket)
  // through the bottom to the right one.
  three.arcTo(QRectF(basket.x() - r, basket.y() - r, 2 * r, 2 * r), 180 + arcStart, 180 - 2 * arcStart);
  three.lineTo(toWidget(court::kCornerThreeX, 0));
  painter.drawPath(three);
  // The half-court circle and the rim.
  painter.drawArc(QRectF(toWidget(-6, court::kDepth - 6), QSizeF(12 * scale, 12 * scale)), 0, 180 * 16);
  painter.drawLine(toWidget(-3, 4), toWidget(3, 4));
  painter.drawEllipse(basket, kRimRadiusFeet * scale, kRimRadiusFeet * scale);

  const double radius = spotRadius();
  QFont small = font();
  small.setPixelSize(std::max(8, static_cast<int>(radius * 0.95)));
  painter.setFont(small);
  const auto places = players::hotSpotPlaces();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const QPointF centre = toWidget(places[i].x, places[i].y);
    // Before setValues, or with fewer values than places, the rest is drawn grey with a question
    // mark.
    const bool known = i < values_.size() && values_[i].has_value();
    const int value = known ? *values_[i] : 0;
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(known ? hotSpotColour(value) : QColor(0xCC, 0xCC, 0xCC));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                     known ? QString::number(value) : QStringLiteral("?"));
  }

  // The legend: cold to hot over the values a spot can hold.
  painter.setFont(font());
  const QFontMetrics metrics = fontMetrics();
  // Starts without a width; setRight below gives it one, of at least 20 pixels when the texts
  // leave no room.
  const QRectF bar(rect.left() + metrics.horizontalAdvance(coldText_ + QStringLiteral(" 0 ")), rect.bottom() + 6, 0,
                   metrics.height() * 0.8);
  const double barRight = rect.right() - metrics.horizontalAdvance(QStringLiteral(" 255 ") + hotText_);
  QRectF legend = bar;
  legend.setRight(std::max(barRight, bar.left() + 20));
  QLinearGradient gradient(legend.topLeft(), legend.topRight());
  // Five stops from hotSpotColour itself, for 0, 63, 127, 191 and 255, so the legend follows the
  // discs' colours.
  for (int step = 0; step <= 4; ++step) gradient.setColorAt(step / 4.0, hotSpotColour(step * 255 / 4));
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  painter.setBrush(gradient);
  painter.drawRect(legend);
  painter.setPen(palette().text().color());
  painter.drawText(QRectF(rect.left(), legend.top() - 2, legend.left() - rect.left(), metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, coldText_ + QStringLiteral(" 0 "));
  painter.drawText(QRectF(legend.right(), legend.top() - 2, rect.right() - legend.right(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" 255 ") + hotText_);
}

void HotSpotCourt::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (const int column = spotAt(event->position())) {
      emit spotClicked(column);
      event->accept();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

bool HotSpotCourt::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int column = spotAt(help->pos());
    const auto places = players::hotSpotPlaces();
    // spotAt gave a column, but titles and values go by position, so the place is looked up again;
    // column 0, no disc, skips the loop and hides the tip.
    for (std::size_t i = 0; column && i < places.size(); ++i) {
      if (places[i].column != column) continue;
      const std::optional<int> value = i < values_.size() ? values_[i] : std::nullopt;
      QToolTip::showText(help->globalPos(),
                         titles_.value(static_cast<int>(i)) + QStringLiteral(": ") +
                             (value ? QString::number(*value) : QStringLiteral("?")),
                         this);
      return true;
    }
    QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace shell
