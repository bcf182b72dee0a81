#pragma once
// The first columns of a grid kept in sight while the others scroll: in a
// player grid, "姓" and "名" beside the row numbers, so that a user far to
// the right still sees whose values they edit. A second view over the same
// model and selection lies over the left edge of the grid's cells; it
// shows the frozen columns only and follows the grid's rows.
#include <QTableView>

namespace shell {

class FrozenColumns : public QTableView {
  Q_OBJECT
 public:
  // Freezes the model columns [0, count) of `grid`, over which it lies.
  FrozenColumns(QTableView* grid, int count);

  bool covers(int section) const { return section >= 0 && section < count_; }
  // The width it covers, 0 when the frozen columns are hidden.
  int coveredWidth() const;
  // Takes the grid's widths and hidden columns, and its place.
  void followGrid();
  // Starts an edit of a frozen cell here, where it can be seen.
  bool editFrozen(const QModelIndex& index, EditTrigger trigger, QEvent* event) { return edit(index, trigger, event); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QTableView* grid_;
  int count_;
};

}  // namespace shell
