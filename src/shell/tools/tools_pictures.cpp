/*
 * Paints pixmaps in memory with QPainter. The ball takes its measures from the requested size and
 * so scales as a whole, while the banner has fixed pixel measures.
 */
#include "shell/tools/tools_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

QPixmap basketballPicture(int size) {
  QPixmap picture(size, size);
  // A new pixmap's pixels are undefined, so the corners around the ball must be cleared first.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The margin leaves room for the outline: at size 32 it is 2 pixels, and the pen of about 1.6
  // reaches 0.8 outside the ellipse.
  const qreal margin = size / 16.0;
  const QRectF ball(margin, margin, size - 2 * margin, size - 2 * margin);
  QRadialGradient shade(ball.center() - QPointF(size / 6.0, size / 6.0), size * 0.7);
  shade.setColorAt(0, QColor(0xf7, 0x9a, 0x3e));
  shade.setColorAt(1, QColor(0xc2, 0x55, 0x0e));
  painter.setBrush(shade);
  painter.setPen(QPen(QColor(0x3a, 0x1c, 0x06), size / 28.0 + 0.5));
  painter.drawEllipse(ball);
  // Without this, drawPath would fill the open side seams with the gradient.
  painter.setBrush(Qt::NoBrush);
  // The seams: one across, one down, and the two curved side seams.
  painter.drawLine(QPointF(ball.left(), ball.center().y()), QPointF(ball.right(), ball.center().y()));
  painter.drawLine(QPointF(ball.center().x(), ball.top()), QPointF(ball.center().x(), ball.bottom()));
  // The control point lies 0.32 + 0.12 = 0.44 of the width inside the edge; a seam starting at
  // 0.18 therefore bulges to 0.31 at mid-height.
  const qreal bend = ball.width() * 0.32;
  QPainterPath left;
  left.moveTo(ball.left() + ball.width() * 0.18, ball.top() + ball.height() * 0.12);
  left.quadTo(ball.left() + bend + ball.width() * 0.12, ball.center().y(), ball.left() + ball.width() * 0.18,
              ball.bottom() - ball.height() * 0.12);
  QPainterPath right;
  right.moveTo(ball.right() - ball.width() * 0.18, ball.top() + ball.height() * 0.12);
  right.quadTo(ball.right() - bend - ball.width() * 0.12, ball.center().y(), ball.right() - ball.width() * 0.18,
               ball.bottom() - ball.height() * 0.12);
  painter.drawPath(left);
  painter.drawPath(right);
  return picture;
}

QPixmap sponsorBanner(const QString& caption) {
  QPixmap banner(100, 23);
  banner.fill(QColor(0x1d, 0x42, 0x8a));
  QPainter painter(&banner);
  painter.setPen(QColor(0xc8, 0x10, 0x2e));
  // A one-pixel outline extends one pixel past the given width and height, so 99 and 22 reach the
  // last column and row.
  painter.drawRect(0, 0, 99, 22);
  painter.setPen(Qt::white);
  painter.drawText(banner.rect(), Qt::AlignCenter, caption);
  return banner;
}

}  // namespace shell
