#include "shell/grid_view.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>

#include "container/table_directory.h"
#include "shell/busy_work.h"
#include "shell/column_width_memory.h"
#include "shell/frozen_columns.h"
#include "shell/grid_commands.h"
#include "shell/header_clicks.h"
#include "shell/reference_completer.h"
#include "shell/title_header.h"
#include "shell/ui_text.h"
#include "views/record_order.h"

namespace shell {

namespace {
constexpr int kRowNumberWidth = 35;
// "姓" and "名", the first two columns of every player grid.
constexpr int kFrozenPlayerColumns = 2;
}  // namespace

GridView::GridView(workbook::Workbook& book, EditHistory& history, int page, QWidget* parent)
    : QTableView(parent),
      book_(book),
      history_(history),
      page_(page),
      model_(new GridModel(history, page, this)),
      widths_(new ColumnWidthMemory(book, page, this)) {
  setHorizontalHeader(new TitleHeader(this));
  setModel(model_);
  // A reference cell is edited by the name of the record it points at.
  setItemDelegate(new ReferenceDelegate(book_, page_, this));
  setSortingEnabled(false);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(editablePage() ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed)
                                 : QAbstractItemView::NoEditTriggers);
  verticalHeader()->setMinimumWidth(kRowNumberWidth);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  // Before this view's own filter, which then sees the presses first: the
  // rows shown are noted before any click on a title.
  auto* titleClicks = new HeaderClicks(horizontalHeader());
  viewport()->installEventFilter(this);
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);

  if (editablePage()) {
    connect(titleClicks, &HeaderClicks::clicked, this, [this](int section) { sortByGridColumn(section + 1); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int) { sortByGridColumn(0); });
    // The corner cell over the row numbers sorts by them, as a click on
    // any row number does.
    if (auto* corner = cornerButton()) {
      corner->disconnect(this);
      connect(corner, &QAbstractButton::clicked, this, [this] { sortByGridColumn(0); });
      if (page_ == 1) corner->setObjectName(QStringLiteral("球员1序号标签"));
    }
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
      if (!programmatic_) restoreScrollPosition();
    });
  }
  // A width the user gives a column (by a drag, a double click on the
  // title's edge or "适合列宽") is the grid's, and kept for the next time.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int newSize) {
    if (programmatic_) return;
    book_.setColumnWidth(page_, section + 1, newSize);
    widths_->choose(section + 1, newSize);
  });
  if (QAbstractButton* corner = cornerButton()) corner->installEventFilter(this);
  if (container::isPlayerCategory(container::tableOfPage(page_))) freezeNameColumns();
  connect(model_, &QAbstractItemModel::modelReset, this, &GridView::applyColumnWidths);
  // Titles are written when a file is loaded, and a reset follows another
  // shape: the rows are other records now. Connected before the row
  // filter's own handlers, which already keep the cursor on a row shown.
  connect(model_, &QAbstractItemModel::modelReset, this, &GridView::rememberCurrentRecord);
  connect(model_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation) {
    if (orientation == Qt::Horizontal) rememberCurrentRecord();
  });
  // An undone or redone sort leaves rows in an order no title can tell.
  connect(&history_, &EditHistory::rowsReordered, this, [this](int reordered) {
    if (reordered != page_) return;
    forgetSortIndicator();
    keepCurrentOnShownRow();
  });
  restoreChosenWidths();
}

void GridView::freezeNameColumns() {
  frozen_ = new FrozenColumns(this, kFrozenPlayerColumns);
  // By pixels, so that a column scrolled to lands beside the frozen ones
  // rather than under them.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  frozen_->viewport()->installEventFilter(this);
  if (editablePage()) {
    connect(new HeaderClicks(frozen_->horizontalHeader()), &HeaderClicks::clicked, this,
            [this](int section) { sortByGridColumn(section + 1); });
  }
  // An edit in the frozen columns ends with the keys back in the grid.
  connect(frozen_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { setFocus(); });
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!frozen_ || !index.isValid() || !frozen_->isVisible()) {
    QTableView::scrollTo(index, hint);
    return;
  }
  if (frozen_->covers(index.column())) {
    // Only the rows move: the column is always in sight.
    const int beside = columnAt(frozen_->coveredWidth());
    if (beside >= 0) QTableView::scrollTo(index.siblingAtColumn(beside), hint);
    return;
  }
  QTableView::scrollTo(index, hint);
  const int hiddenBy = frozen_->coveredWidth() - visualRect(index).left();
  if (hiddenBy > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hiddenBy);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (frozen_ && frozen_->isVisible() && frozen_->covers(index.column()))
    return frozen_->editFrozen(index, trigger, event);
  return QTableView::edit(index, trigger, event);
}

void GridView::applyColumnWidths() {
  const views::Grid& grid = book_.grid(page_);
  programmatic_ = true;
  for (int column = 1; column < grid.columnCount(); ++column) {
    const int width = grid.columnWidth(column);
    const int section = column - 1;
    if (width == 0) {
      setColumnHidden(section, true);
    } else {
      if (isColumnHidden(section)) setColumnHidden(section, false);
      if (horizontalHeader()->sectionSize(section) != width) setColumnWidth(section, width);
    }
  }
  programmatic_ = false;
  if (frozen_) frozen_->followGrid();
}

void GridView::restoreChosenWidths() {
  const views::Grid& grid = book_.grid(page_);
  for (int column = 1; column < grid.columnCount(); ++column) {
    // A column a filter hides stays hidden.
    if (grid.columnWidth(column) == 0) continue;
    if (const std::optional<int> width = widths_->chosenWidth(column)) book_.setColumnWidth(page_, column, *width);
  }
  applyColumnWidths();
}

void GridView::showGridCursor() {
  const views::Grid& grid = book_.grid(page_);
  const views::Selection block = grid.selection();
  const int row = grid.cursorRow();
  const int column = grid.cursorColumn();
  programmatic_ = true;
  if (row >= 1 && column >= 1) {
    const QModelIndex cursor = model_->index(row - 1, column - 1);
    selectionModel()->setCurrentIndex(cursor, QItemSelectionModel::ClearAndSelect);
    scrollTo(cursor);
  } else if (row >= 1) {
    // A cursor in the row-number column (a search without a cursor column):
    // show its row where the view stands.
    selectionModel()->clearSelection();
    scrollTo(model_->index(row - 1, std::max(columnAt(0), 0)));
  }
  if (block.valid() && block.lastRow >= 1 && block.lastColumn >= 1) {
    const QModelIndex topLeft = model_->index(std::max(block.firstRow, 1) - 1, std::max(block.firstColumn, 1) - 1);
    const QModelIndex bottomRight = model_->index(block.lastRow - 1, block.lastColumn - 1);
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
  }
  programmatic_ = false;
  // The core's own cursor moves (search, row paste) are shown in "状态". An
  // undone edit may point at a row the filter hides since.
  if (row >= 1 && book_.grid(page_).rowHidden(row)) {
    keepCurrentOnShownRow();
    return;
  }
  emit cursorMoved(row, column);
}

void GridView::sortByGridColumn(int column) {
  if (!editablePage()) return;
  {
    const BusyWork work(this);
    shell::sortByColumn(history_, page_, column);
  }
  keepCurrentOnShownRow();
  // The column and the order just taken; the grid notes the other order
  // for the next click. Sorted by record number, no title shows it.
  QHeaderView* header = horizontalHeader();
  header->setSortIndicatorShown(column > 0);
  if (column > 0)
    header->setSortIndicator(column - 1,
                             book_.grid(page_).sortAscending(column) ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void GridView::forgetSortIndicator() { horizontalHeader()->setSortIndicatorShown(false); }

void GridView::fitColumnsToContents() {
  const BusyWork work(this);
  // Columns a filter hides stay hidden.
  for (int section = 0; section < model_->columnCount(); ++section)
    if (!isColumnHidden(section)) resizeColumnToContents(section);
  if (frozen_) frozen_->followGrid();
}

void GridView::keepScrollPosition() { book_.setSavedScrollPos(page_, verticalScrollBar()->value()); }

void GridView::restoreScrollPosition() {
  // A column drag must not move the rows shown: go back to where the rows
  // stood when the mouse went down.
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(book_.grid(page_).savedScrollPos);
}

void GridView::storeSelectionInGrid() {
  const QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty()) return;
  int top = model_->rowCount(), left = model_->columnCount(), bottom = -1, right = -1;
  for (const QItemSelectionRange& range : selection) {
    top = std::min(top, range.top());
    left = std::min(left, range.left());
    bottom = std::max(bottom, range.bottom());
    right = std::max(right, range.right());
  }
  if (bottom >= 0 && right >= 0) book_.setSelection(page_, top + 1, left + 1, bottom + 1, right + 1);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  rememberCurrentRecord();
  if (programmatic_ || !current.isValid()) return;
  book_.setCursor(page_, current.row() + 1, current.column() + 1);
  storeSelectionInGrid();
  // A right click moves the cursor without telling "状态".
  if (editablePage() && !quietCursor_) emit cursorMoved(current.row() + 1, current.column() + 1);
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (programmatic_) return;
  storeSelectionInGrid();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // The clicked cell becomes the cursor, so "粘贴行" pastes at that row.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
      quietCursor_ = true;
      selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
      quietCursor_ = false;
    }
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    emit rowMenuRequested(event->globalPosition().toPoint());
    return;
  }
  QTableView::mouseReleaseEvent(event);
}

QAbstractButton* GridView::cornerButton() const {
  return findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void GridView::paintCorner(QAbstractButton* corner) const {
  // The corner heads the record numbers below it, as a column title would.
  QStyleOptionHeader option;
  option.initFrom(corner);
  if (corner->isDown()) option.state |= QStyle::State_Sunken;
  option.rect = corner->rect();
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.text = Text::tr("序号");
  option.textAlignment = Qt::AlignCenter;
  QPainter painter(corner);
  corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

void GridView::selectGridColumn(int column) {
  if (column < 1 || column > model_->columnCount()) return;
  const int row = std::max(currentIndex().row(), 0);
  setCurrentIndex(model_->index(row, column - 1));
  selectColumn(column - 1);
  scrollTo(model_->index(row, column - 1));
}

void GridView::showRows(const std::vector<bool>& shown) {
  const int rows = book_.grid(page_).rowCount();
  const auto isShown = [&](int row) {
    return static_cast<std::size_t>(row) < shown.size() && shown[static_cast<std::size_t>(row)];
  };
  for (int row = 1; row < rows; ++row) book_.setRowHidden(page_, row, !isShown(row));
  // The frozen columns over the grid's left edge are rows of their own view.
  QTableView* views[] = {this, frozen_};
  for (QTableView* view : views) {
    if (!view) continue;
    view->setUpdatesEnabled(false);
    for (int row = 1; row < rows; ++row) {
      const bool hide = !isShown(row);
      if (view->isRowHidden(row - 1) != hide) view->setRowHidden(row - 1, hide);
    }
    view->setUpdatesEnabled(true);
  }
  keepCurrentOnShownRow();
}

int GridView::shownRowNumber(int row) const {
  const views::Grid& grid = book_.grid(page_);
  if (row < 1 || row >= grid.rowCount() || grid.rowHidden(row)) return 0;
  int number = 0;
  for (int r = 1; r <= row; ++r) number += grid.rowHidden(r) ? 0 : 1;
  return number;
}

void GridView::rememberCurrentRecord() {
  const QModelIndex current = currentIndex();
  currentRecord_ = current.isValid() ? views::recordOfRow(book_.grid(page_), current.row() + 1) : std::nullopt;
}

void GridView::keepCurrentOnShownRow() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  const views::Grid& grid = book_.grid(page_);
  // The row the followed record stands on now; the current row itself when
  // it names none.
  int row = current.row() + 1;
  if (currentRecord_ && views::recordOfRow(grid, row) != currentRecord_) {
    for (int r = 1; r < grid.rowCount(); ++r) {
      if (views::recordOfRow(grid, r) == currentRecord_) {
        row = r;
        break;
      }
    }
  }
  int target = 0;
  for (int distance = 0; target == 0 && (row + distance < grid.rowCount() || row - distance >= 1); ++distance) {
    // The row below first: it is the one that takes a hidden row's place.
    if (row + distance < grid.rowCount() && !grid.rowHidden(row + distance)) {
      target = row + distance;
    } else if (row - distance >= 1 && !grid.rowHidden(row - distance)) {
      target = row - distance;
    }
  }
  if (target == 0) {
    // No row is shown: no current cell, and nothing that edits "the
    // current row" has one.
    selectionModel()->clear();
    book_.clearCursor(page_);
    currentRecord_.reset();
    if (editablePage()) emit cursorMoved(0, 0);
    return;
  }
  if (target != current.row() + 1) {
    // Moves the grid's cursor too, and "状态" with it.
    setCurrentIndex(model_->index(target - 1, current.column()));
    return;
  }
  // The same row, but perhaps at another place among the rows shown.
  if (editablePage()) emit cursorMoved(target, current.column() + 1);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == cornerButton()) {
    paintCorner(static_cast<QAbstractButton*>(watched));
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && editablePage()) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) keepScrollPosition();
  }
  if (event->type() == QEvent::MouseButtonRelease && watched != viewport()) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      emit rowMenuRequested(mouse->globalPosition().toPoint());
      return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

bool GridView::runKeyCommand(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = event->key();
  const bool ctrl = modifiers == Qt::ControlModifier;
  const bool shift = modifiers == Qt::ShiftModifier;
  const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);

  if ((ctrl && key == Qt::Key_C) || (ctrl && key == Qt::Key_Insert)) {
    copySelection(book_, page_);
    return true;
  }
  if (!editablePage()) return false;
  if (ctrl && key == Qt::Key_V) {
    if (const int leftOut = pasteClipboard(history_, page_); leftOut > 0) emit pasteCutShort(leftOut);
    return true;
  }
  if (ctrl && key == Qt::Key_X) return true;  // nothing is cut
  // The grid's own changing keys go through the table checks too, so that
  // no unchecked value reaches a save and the close asks about them.
  if (modifiers == Qt::NoModifier && key == Qt::Key_Delete) {
    deleteSelection(history_, page_);
    return true;
  }
  if ((shift && key == Qt::Key_Insert) || (ctrlShift && key == Qt::Key_V)) {
    gridPaste(history_, page_);
    return true;
  }
  if (ctrlShift && key == Qt::Key_X) return true;  // no cut either
  return false;
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (state() != QAbstractItemView::EditingState && runKeyCommand(event)) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace shell
