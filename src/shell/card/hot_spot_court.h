#pragma once
// A player's 25 hot spots on a half court (the basket at the top), each a
// disc at the place its title names, coloured from cold to hot by its value
// with a legend below. A click on a disc asks for its field, to be edited
// where the card lists it; hovering names the place and its value.
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace shell {

class HotSpotCourt : public QWidget {
  Q_OBJECT
 public:
  explicit HotSpotCourt(QWidget* parent = nullptr);

  // The titles of the spots, in the order of players::hotSpotPlaces().
  void setTitles(const QStringList& titles);
  // Their values, in the same order; nothing where a cell is not a number.
  void setValues(const std::vector<std::optional<int>>& values);
  void setLegendTexts(const QString& cold, const QString& hot);
  // The grid column of the spot under a point of the widget, or 0.
  int spotAt(const QPointF& point) const;
  // Where a spot's centre is drawn.
  QPointF spotCentre(int column) const;
  QSize sizeHint() const override { return {300, 330}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 signals:
  void spotClicked(int column);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The court's rectangle and its feet-to-pixels scale.
  QRectF courtRect() const;
  QPointF toWidget(double x, double y) const;
  double spotRadius() const;
  int legendHeight() const;

  QStringList titles_;
  std::vector<std::optional<int>> values_;
  QString coldText_, hotText_;
};

}  // namespace shell
