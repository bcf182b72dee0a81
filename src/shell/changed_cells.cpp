/*
 * Remembers changed cells as text keys, one set per page. Pages count from 1, so slot 0 of the
 * array stays unused, and other page numbers are ignored.
 */
#include "shell/changed_cells.h"

#include <algorithm>

namespace shell {

std::string ChangedCells::keyOf(const views::Grid& grid, int row, int column) {
  // Column 7 of record 1203 gives "7\t1203". Without the tab, column 1 of record 23 and column 12
  // of record 3 would share a key.
  return std::to_string(column) + '\t' + grid.cell(row, 0);
}

void ChangedCells::mark(const views::Grid& grid, const workbook::EditBatch& batch) {
  if (batch.page < 1 || batch.page > container::kPageCount) return;
  auto& cells = pages_[static_cast<std::size_t>(batch.page)];
  for (const workbook::CellEdit& cell : batch.cells) cells.insert(keyOf(grid, cell.row, cell.column));
}

bool ChangedCells::contains(int page, const views::Grid& grid, int row, int column) const {
  if (page < 1 || page > container::kPageCount) return false;
  const auto& cells = pages_[static_cast<std::size_t>(page)];
  // The empty test saves building a key on an unchanged page.
  return !cells.empty() && cells.contains(keyOf(grid, row, column));
}

bool ChangedCells::empty() const {
  return std::all_of(pages_.begin(), pages_.end(), [](const auto& cells) { return cells.empty(); });
}

void ChangedCells::clear() {
  for (auto& cells : pages_) cells.clear();
}

}  // namespace shell
