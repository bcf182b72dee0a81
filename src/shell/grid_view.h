#pragma once
// The grid of one table page. It shows its page's grid through a GridModel
// and hands every user action to the core: the cursor and block selection
// go into the grid (the core's paste, row copy and search start from them),
// keys and header clicks become grid commands, a right click asks for the
// row menu. Only the 22 editable pages get the editing handlers; the other
// seven get the row menu alone.
#include <QTableView>
#include <cstddef>
#include <optional>
#include <vector>

class QAbstractButton;

namespace shell {
class ColumnWidthMemory;
class FrozenColumns;
}  // namespace shell

#include "shell/edit_history.h"
#include "shell/grid_model.h"

namespace shell {

class GridView : public QTableView {
  Q_OBJECT
 public:
  GridView(workbook::Workbook& book, EditHistory& history, int page, QWidget* parent = nullptr);

  int page() const { return page_; }
  bool editablePage() const { return book_.editable(page_); }
  GridModel* gridModel() const { return model_; }
  // The columns kept in sight ("姓" and "名" of a player grid), or null.
  FrozenColumns* frozenColumns() const { return frozen_; }

  // Shows the grid's column widths: width 0 hides a column.
  void applyColumnWidths();
  // Gives each shown column the width the user chose for it before (kept
  // in the settings), then shows the widths.
  void restoreChosenWidths();
  // Follows the cursor and the block selection the core put into the grid.
  void showGridCursor();
  // "适合列宽": every column shown takes the width of its title and cells.
  void fitColumnsToContents();
  // Sorts by a grid column as a header click does (column 0: the corner
  // or the row-number column).
  void sortByGridColumn(int column);
  // The rows are no longer in the order of the last sort (another file,
  // an undone sort): no title shows a sort.
  void forgetSortIndicator();
  // Makes a grid column the cursor's, selected whole and scrolled to.
  void selectGridColumn(int column);
  // The rows the row filter shows (index = grid row, true = shown): hidden
  // in both views and in the grid, whose paste, Del and edits then pass
  // them by. The current cell stays on a row shown.
  void showRows(const std::vector<bool>& shown);
  // A grid row's place among the rows shown, from 1 (0 for none): the row
  // "状态" names.
  int shownRowNumber(int row) const;
  // A frozen cell is shown and edited in the frozen columns, never under
  // them.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  using QTableView::edit;

 signals:
  // The cursor moved to this grid cell (header row and column counted).
  void cursorMoved(int row, int column);
  // The right mouse button was released over the grid.
  void rowMenuRequested(const QPoint& globalPosition);
  // A Ctrl+V block went past the last row: this many of its rows were left
  // out.
  void pasteCutShort(int rowsLeftOut);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  void freezeNameColumns();
  QAbstractButton* cornerButton() const;
  void paintCorner(QAbstractButton* corner) const;
  void keepScrollPosition();
  void restoreScrollPosition();
  void storeSelectionInGrid();
  // True when the key was one of the grid commands and has been handled.
  bool runKeyCommand(QKeyEvent* event);
  // The current cell is always on a row shown: on the row of the record it
  // was on, wherever a sort moved it, while that row is shown; else on the
  // nearest row shown; else nowhere (no cursor, nothing to edit).
  void keepCurrentOnShownRow();
  // Notes the record of the current row, which the current cell follows.
  void rememberCurrentRecord();

  workbook::Workbook& book_;
  EditHistory& history_;
  int page_;
  GridModel* model_;
  FrozenColumns* frozen_ = nullptr;
  ColumnWidthMemory* widths_;
  // Set while the program itself moves the cursor or the column widths, so
  // that the echoes are not taken for user actions.
  bool programmatic_ = false;
  bool quietCursor_ = false;
  // The record (column 0) of the current row as last set; none without a
  // current cell.
  std::optional<std::size_t> currentRecord_;
};

}  // namespace shell
