/*
 * Paints a polygon chart by turning lists of values into points round the widget's centre.
 * outline() does this for the rings, the rim and both players, so they share one scale; the
 * compared outline is painted first and the shown player's lies over it. radius() is worked out
 * afresh from size and font for painting and for the tooltip, so names are looked for where they
 * are drawn, and spokeEnd() must keep the same angles as outline() for that. The names set the
 * number of spokes, and a value list of another length draws no outline.
 */
#include "shell/card/rating_radar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "players/player_card_facts.h"
#include "shell/card/rating_colours.h"

namespace shell {

namespace {

constexpr int kRings = 4;

QPolygonF outline(const QPointF& centre, double radius, const std::vector<std::optional<double>>& values) {
  QPolygonF polygon;
  const auto count = static_cast<double>(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A missing value sits at the centre, just as the lowest rating does; 67.5 lies halfway to the
    // rim.
    const double value = values[i].value_or(players::kLowestRating);
    const double share =
        std::clamp((value - players::kLowestRating) / (players::kHighestRating - players::kLowestRating), 0.0, 1.0);
    // Starts at the top and, as y grows downwards, goes clockwise: with four values the second has
    // angle 0 and points right.
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(i) / count;
    polygon << centre + QPointF(std::cos(angle), std::sin(angle)) * radius * share;
  }
  return polygon;
}

}  // namespace

RatingRadar::RatingRadar(QWidget* parent) : QWidget(parent) {
  setMinimumSize(160, 200);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void RatingRadar::setSpokes(const QStringList& names, const QStringList& members) {
  names_ = names;
  members_ = members;
  update();
}

void RatingRadar::setValues(const std::vector<std::optional<double>>& values) {
  if (values == values_) return;
  values_ = values;
  update();
}

void RatingRadar::setComparedValues(const std::vector<std::optional<double>>& values) {
  if (values == compared_) return;
  compared_ = values;
  update();
}

void RatingRadar::paintEvent(QPaintEvent*) {
  const int spokes = static_cast<int>(names_.size());
  // Fewer than three spokes enclose no area.
  if (spokes < 3) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics = fontMetrics();
  const QPointF centre(width() / 2.0, height() / 2.0);
  // The this-> is needed: the local variable hides the method of the same name.
  const double radius = this->radius();
  const QColor grid = palette().text().color();
  painter.setPen(QPen(QColor(grid.red(), grid.green(), grid.blue(), 60), 1));
  for (int ring = 1; ring <= kRings; ++ring) {
    // The rings stand at 46.25, 67.5, 88.75 and 110, the last being the rim.
    std::vector<std::optional<double>> level(
        static_cast<std::size_t>(spokes),
        players::kLowestRating + (players::kHighestRating - players::kLowestRating) * ring / kRings);
    painter.drawPolygon(outline(centre, radius, level));
  }
  const std::vector<std::optional<double>> rim(static_cast<std::size_t>(spokes), players::kHighestRating);
  const QPolygonF ends = outline(centre, radius, rim);
  for (const QPointF& end : ends) painter.drawLine(centre, end);

  if (compared_.size() == static_cast<std::size_t>(spokes)) {
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5, Qt::DashLine));
    painter.setBrush(QColor(0x80, 0x80, 0x80, 40));
    painter.drawPolygon(outline(centre, radius, compared_));
  }
  if (values_.size() == static_cast<std::size_t>(spokes)) {
    painter.setPen(QPen(QColor(0x2F, 0x7F, 0xC1), 2));
    painter.setBrush(QColor(0x2F, 0x7F, 0xC1, 70));
    painter.drawPolygon(outline(centre, radius, values_));
  }

  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i < spokes; ++i) {
    // The ends lie one radius from the centre, so this is a unit vector; radius() gives at least
    // 20, so there is no division by zero.
    const QPointF direction = (ends[i] - centre) / radius;
    const QPointF anchor = centre + direction * (radius + metrics.height() * 1.2);
    const std::optional<double> mine = static_cast<std::size_t>(i) < values_.size() ? values_[i] : std::nullopt;
    QString line2 = mine ? QString::number(*mine, 'f', 1) : QStringLiteral("—");
    QColor valueColour = mine ? ratingBandColour(*mine).darker(120) : grid;
    if (static_cast<std::size_t>(i) < compared_.size() && compared_[i] && mine) {
      const double difference = *mine - *compared_[i];
      if (std::abs(difference) >= 0.05) {
        line2 += QStringLiteral(" (%1%2)")
                     .arg(difference > 0 ? QStringLiteral("+") : QStringLiteral("−"))
                     .arg(std::abs(difference), 0, 'f', 1);
      }
    }
    // Two lines of text centred on the anchor: the name in the upper half, the value in the lower.
    const QRectF box(anchor.x() - 80, anchor.y() - metrics.height(), 160, metrics.height() * 2);
    painter.setPen(grid);
    painter.drawText(box.adjusted(0, 0, 0, -metrics.height()), Qt::AlignHCenter | Qt::AlignBottom, names_[i]);
    painter.setPen(valueColour);
    painter.drawText(box.adjusted(0, metrics.height(), 0, 0), Qt::AlignHCenter | Qt::AlignTop, line2);
  }
}

double RatingRadar::radius() const {
  const QFontMetrics metrics = fontMetrics();
  // A label's anchor stands 1.2 line heights beyond the rim and its box reaches one more, 2.2 in
  // all, which fits within 2.4.
  const double labelRoom = metrics.height() * 2.4;
  // Sideways, half the width of a sample name is kept free on each side, as names are centred on
  // their anchors.
  return std::max(std::min(width() / 2.0 - metrics.horizontalAdvance(QStringLiteral("Inside scoring")) / 2.0,
                           height() / 2.0 - labelRoom),
                  20.0);
}

QPointF RatingRadar::spokeEnd(int spoke, double radius) const {
  const double spokes = static_cast<double>(std::max<qsizetype>(names_.size(), 1));
  const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * spoke / spokes;
  return QPointF(width() / 2.0, height() / 2.0) + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

bool RatingRadar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // The spoke whose name stands nearest the pointer.
    const double labelRadius = radius() + fontMetrics().height() * 1.2;
    int nearest = -1;
    // Starting from three line heights makes that the reach: farther than this from every name,
    // nearest stays -1 and the tooltip is hidden.
    double best = fontMetrics().height() * 3.0;
    for (int spoke = 0; spoke < names_.size(); ++spoke) {
      const QPointF d = QPointF(help->pos()) - spokeEnd(spoke, labelRadius);
      if (const double distance = std::hypot(d.x(), d.y()); distance < best) {
        best = distance;
        nearest = spoke;
      }
    }
    if (nearest >= 0 && nearest < members_.size()) {
      QToolTip::showText(help->globalPos(), names_[nearest] + QLatin1Char('\n') + members_[nearest], this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace shell
