#pragma once
// The ratings of one player as horizontal bars on their 25 to 110 scale,
// coloured by band, with the value at the bar's end. A bar is changed by
// dragging it, or once the bars have the focus by the wheel over it or
// with the keys (Up and Down choose a bar, Left and Right step by 1, Page
// Up and Page Down by 5); each change is asked for through ratingEdited, and the
// bars show what the checks made of it once the card is refreshed. A
// second player's values show as a mark on each bar with the difference.
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace shell {

class RatingBars : public QWidget {
  Q_OBJECT
 public:
  explicit RatingBars(QWidget* parent = nullptr);

  // Titles and grid columns of the bars, top to bottom.
  void setBars(const QStringList& titles, const std::vector<int>& columns);
  // The values, one per bar; nothing where a cell does not read as a number.
  void setValues(const std::vector<std::optional<double>>& values);
  // The compared player's values, or an empty list for none.
  void setComparedValues(const std::vector<std::optional<double>>& values);
  void setEditable(bool editable) { editable_ = editable; }

  int currentBar() const { return current_; }
  void setCurrentBar(int bar);
  // The bar under a point of the widget, or -1.
  int barAt(const QPoint& point) const;
  // The value a click at x would give, whole, within the scale.
  double valueAtX(int x) const;
  QSize sizeHint() const override;

 signals:
  void ratingEdited(int column, double value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int rowHeight() const;
  int titleWidth() const;
  QRect trackOf(int bar) const;
  // Asks for the bar's value moved by `step`, kept within the scale.
  void stepBar(int bar, double step);
  void ask(int bar, double value);

  QStringList titles_;
  mutable int titleWidth_ = -1;
  std::vector<int> columns_;
  std::vector<std::optional<double>> values_;
  std::vector<std::optional<double>> compared_;
  bool editable_ = true;
  int current_ = 0;
  // A drag shows its value here until the button is let go: one change.
  int dragBar_ = -1;
  double dragValue_ = 0;
  // Wheel turns add up to whole notches.
  int wheelAngle_ = 0;
};

}  // namespace shell
