#include "views/grid.h"

#include <algorithm>

namespace views {

namespace {
const std::string kEmpty;
constexpr int kDefaultWidth = 80;
}  // namespace

Grid::Grid(int viewNumber, int rows, int columns) : tag_(viewNumber) {
  setColumnCount(columns);
  setRowCount(rows);
}

void Grid::setRowCount(int rows) {
  rows = std::max(rows, 0);
  cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_));
  rows_ = rows;
  if (cursorRow_ >= rows_) cursorRow_ = cursorColumn_ = -1;
  selection_ = {};
}

void Grid::setColumnCount(int columns) {
  columns = std::max(columns, 0);
  if (columns != columns_) {
    std::vector<std::string, LargeBlockAllocator<std::string>> resized(static_cast<std::size_t>(rows_) *
                                                                       static_cast<std::size_t>(columns));
    const int keep = std::min(columns, columns_);
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < keep; ++c) {
        resized[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] =
            std::move(cells_[index(r, c)]);
      }
    }
    cells_ = std::move(resized);
  }
  columns_ = columns;
  widths_.resize(static_cast<std::size_t>(columns), kDefaultWidth);
  alignments_.resize(static_cast<std::size_t>(columns), Align::Left);
  sortAscending_.resize(static_cast<std::size_t>(columns), 0);
  if (cursorColumn_ >= columns_) cursorRow_ = cursorColumn_ = -1;
  selection_ = {};
}

const std::string& Grid::cell(int row, int column) const {
  return contains(row, column) ? cells_[index(row, column)] : kEmpty;
}

void Grid::setCell(int row, int column, std::string text) {
  if (contains(row, column)) cells_[index(row, column)] = std::move(text);
}

int Grid::columnWidth(int column) const {
  return column >= 0 && column < columns_ ? widths_[static_cast<std::size_t>(column)] : 0;
}

void Grid::setColumnWidth(int column, int width) {
  if (column >= 0 && column < columns_) widths_[static_cast<std::size_t>(column)] = std::max(width, 0);
}

Align Grid::alignment(int column) const {
  return column >= 0 && column < columns_ ? alignments_[static_cast<std::size_t>(column)] : Align::Left;
}

void Grid::setAlignment(int /*row1*/, int column1, int /*row2*/, int column2, Align align) {
  if (column2 < column1) column2 = column1;
  column2 = std::min(column2, columns_ - 1);
  for (int c = std::max(column1, 0); c <= column2; ++c) alignments_[static_cast<std::size_t>(c)] = align;
}

void Grid::setCursor(int row, int column) {
  selection_ = {};
  if (!contains(row, column)) return;
  cursorRow_ = row;
  cursorColumn_ = column;
}

void Grid::setSelection(int row1, int column1, int row2, int column2) {
  selection_ = {row1, column1, std::min(row2, rows_ - 1), std::min(column2, columns_ - 1)};
  if (!selection_.valid() || !contains(row1, column1)) selection_ = {};
}

bool Grid::sortAscending(int column) const {
  return column >= 0 && column < columns_ && sortAscending_[static_cast<std::size_t>(column)] != 0;
}

void Grid::setSortAscending(int column, bool ascending) {
  if (column >= 0 && column < columns_) sortAscending_[static_cast<std::size_t>(column)] = ascending ? 1 : 0;
}

std::vector<std::string> Grid::takeRow(int row) {
  std::vector<std::string> out;
  if (row < 0 || row >= rows_) return out;
  out.reserve(static_cast<std::size_t>(columns_));
  for (int c = 0; c < columns_; ++c) out.push_back(std::move(cells_[index(row, c)]));
  return out;
}

void Grid::putRow(int row, std::vector<std::string> rowCells) {
  if (row < 0 || row >= rows_) return;
  const int n = std::min(columns_, static_cast<int>(rowCells.size()));
  for (int c = 0; c < n; ++c) cells_[index(row, c)] = std::move(rowCells[static_cast<std::size_t>(c)]);
}

void numberRows(Grid& grid) {
  for (int r = 1; r < grid.rowCount(); ++r) grid.setCell(r, 0, static_cast<long long>(r - 1));
}

void setupRowNumberColumn(Grid& grid) {
  if (grid.columnCount() < 1) grid.setColumnCount(1);
  grid.setCell(0, 0, std::string("序号"));
  grid.setColumnWidth(0, 35);
  grid.setAlignment(0, 0, grid.rowCount() - 1, 0, Align::Right);
}

}  // namespace views
