/*
 * Serves one page of the workbook to Qt's views, shifted by one row and one column so that titles
 * and record indexes become headers. An edit leaves through setData() to the history and comes
 * back as a change notice, which refresh() turns into Qt signals. shownRows_ and shownColumns_
 * hold the shape the views were last told, so refresh() can tell a resized grid from changed
 * cells. Tints are worked out on each read from the history and the comparison, so a change in
 * either needs its own dataChanged.
 */
#include "shell/grid/grid_model.h"

#include <QColor>
#include <algorithm>

#include "compare/comparison.h"
#include "shell/grid/cell_tips.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/ui_text.h"

namespace shell {

namespace {

// A pale yellow that marks the changed cells without hiding their text.
constexpr QRgb kChangedCellTint = 0xFFFFF2B3;
// A pale blue for the cells that differ from a compared save.
constexpr QRgb kDifferentCellTint = 0xFFD3E6FA;

Qt::Alignment toQtAlignment(views::Align align) {
  switch (align) {
    case views::Align::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case views::Align::Centre:
      return Qt::AlignCenter;
    case views::Align::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

GridModel::GridModel(EditHistory& history, int page, QObject* parent)
    : QAbstractTableModel(parent), history_(history), book_(history.book()), page_(page) {
  // Row 0 is the header, so 101 grid rows give 100 model rows; an empty grid gives 0 instead of
  // −1.
  shownRows_ = std::max(grid().rowCount() - 1, 0);
  shownColumns_ = std::max(grid().columnCount() - 1, 0);
  changeListener_ = book_.addChangeListener([this](const workbook::CellChange& change) {
    if (change.page == page_) refresh(change);
  });
  // A save clears the tints: the cells on screen are drawn again.
  connect(&history_, &EditHistory::stateChanged, this, [this] {
    // An empty model has no valid corner indexes to send.
    if (shownRows_ > 0 && shownColumns_ > 0)
      emit dataChanged(index(0, 0), index(shownRows_ - 1, shownColumns_ - 1), {Qt::BackgroundRole});
  });
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownColumns_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1;
  const int column = index.column() + 1;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(grid().cell(row, column));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(toQtAlignment(grid().alignment(column)));
    case Qt::BackgroundRole:
      // The user's own change wins: a cell that is both changed and different from the compared
      // save is yellow, and its tip still gives the other text.
      if (history_.changedCells().contains(page_, grid(), row, column)) return QColor(kChangedCellTint);
      if (comparison_ && comparison_->otherText(book_, page_, row, column)) return QColor(kDifferentCellTint);
      return {};
    case Qt::ToolTipRole: {
      QString tip = cellTip(book_, page_, row, column);
      if (const std::optional<std::string> theirs =
              comparison_ ? comparison_->otherText(book_, page_, row, column) : std::nullopt) {
        if (!tip.isEmpty()) tip += QLatin1Char('\n');
        tip += Text::tr("对方：%1").arg(QString::fromStdString(*theirs));
      }
      return tip;
    }
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const bool horizontal = orientation == Qt::Horizontal;
  // Horizontal section 0 reads grid cell (0, 1), vertical section 0 reads grid cell (1, 0).
  const int row = horizontal ? 0 : section + 1;
  const int column = horizontal ? section + 1 : 0;
  if (role == Qt::DisplayRole)
    return horizontal ? columnTitleOf(book_, page_, column) : QString::fromStdString(grid().cell(row, column));
  if (role == Qt::ToolTipRole && horizontal) return columnTip(book_, page_, column);
  if (role == Qt::TextAlignmentRole && !horizontal) return QVariant::fromValue(toQtAlignment(grid().alignment(0)));
  return {};
}

void GridModel::retranslateHeader() {
  if (shownColumns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, shownColumns_ - 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (book_.editable(page_)) result |= Qt::ItemIsEditable;
  return result;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !book_.editable(page_)) return false;
  // The workbook announces the changed cell, which comes back through
  // refresh(); a changed text is one step of the history.
  const std::string text = value.toString().toStdString();
  history_.make(
      [&](workbook::Workbook& book) { return book.editCell(page_, index.row() + 1, index.column() + 1, text).batch; });
  // True means the text was handed over, not that it was stored as typed; the views read the
  // stored text after the change notice.
  return true;
}

void GridModel::setComparison(const compare::Comparison* comparison) {
  // The pointer is kept but not owned, so the comparison must live until another one or null is
  // set here. Tips need no signal, since they are asked for when shown.
  comparison_ = comparison;
  if (shownRows_ > 0 && shownColumns_ > 0)
    emit dataChanged(index(0, 0), index(shownRows_ - 1, shownColumns_ - 1), {Qt::BackgroundRole});
}

// The listener captures this model, so it must be gone before the model is, and the workbook must
// still exist here.
GridModel::~GridModel() { book_.removeChangeListener(changeListener_); }

void GridModel::refresh(const workbook::CellChange& change) {
  const int rows = std::max(grid().rowCount() - 1, 0);
  const int columns = std::max(grid().columnCount() - 1, 0);
  if (rows != shownRows_ || columns != shownColumns_) {
    // The workbook has already resized the grid; the views only need to
    // forget what they knew of the old shape.
    beginResetModel();
    // The counts change between the begin and end of the reset, so views asking afterwards get the
    // new shape. They then read everything again, which makes the finer signals below needless.
    shownRows_ = rows;
    shownColumns_ = columns;
    endResetModel();
    return;
  }
  // Grid columns 0 to 5 of the title row become header sections 0 to 4. A change to the corner
  // cell alone has a last column of 0 and touches no section.
  if (change.firstRow == 0 && change.lastColumn >= 1)
    emit headerDataChanged(Qt::Horizontal, change.firstColumn > 0 ? change.firstColumn - 1 : 0, change.lastColumn - 1);
  if (change.firstColumn == 0 && change.lastRow >= 1)
    emit headerDataChanged(Qt::Vertical, change.firstRow > 0 ? change.firstRow - 1 : 0, change.lastRow - 1);
  // Grid rows 0 to 3 and columns 2 to 4 become model rows 0 to 2 and columns 1 to 3. A change in
  // the title row alone gives a last row of −1, below the first row 0, so no cell signal is sent.
  const int firstRow = std::max(change.firstRow - 1, 0);
  const int firstColumn = std::max(change.firstColumn - 1, 0);
  const int lastRow = std::min(change.lastRow - 1, shownRows_ - 1);
  const int lastColumn = std::min(change.lastColumn - 1, shownColumns_ - 1);
  if (lastRow >= firstRow && lastColumn >= firstColumn)
    emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
}

}  // namespace shell
