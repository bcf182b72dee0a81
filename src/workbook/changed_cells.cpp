#include "workbook/changed_cells.h"

#include <algorithm>

namespace workbook {

std::string ChangedCells::keyOf(const views::Grid& grid, int row, int column) {
  return std::to_string(column) + '\t' + grid.cell(row, 0);
}

void ChangedCells::mark(const views::Grid& grid, const EditBatch& batch, bool forward) {
  if (batch.page < 1 || batch.page > container::kPageCount) return;
  auto& cells = pages_[static_cast<std::size_t>(batch.page)];
  // A cell not yet differing held its saved text before this change: the
  // text it had before the first write of the change, in the order the
  // writes were made (backwards for an undo).
  const auto note = [&](const CellEdit& edit) {
    cells.try_emplace(keyOf(grid, edit.row, edit.column), forward ? edit.before : edit.after);
  };
  if (forward) {
    std::for_each(batch.cells.begin(), batch.cells.end(), note);
  } else {
    std::for_each(batch.cells.rbegin(), batch.cells.rend(), note);
  }
  for (const CellEdit& edit : batch.cells) {
    const auto found = cells.find(keyOf(grid, edit.row, edit.column));
    if (found != cells.end() && grid.cell(edit.row, edit.column) == found->second) cells.erase(found);
  }
}

bool ChangedCells::contains(int page, const views::Grid& grid, int row, int column) const {
  if (page < 1 || page > container::kPageCount) return false;
  const auto& cells = pages_[static_cast<std::size_t>(page)];
  return !cells.empty() && cells.contains(keyOf(grid, row, column));
}

bool ChangedCells::empty() const {
  return std::all_of(pages_.begin(), pages_.end(), [](const auto& cells) { return cells.empty(); });
}

void ChangedCells::clear() {
  for (auto& cells : pages_) cells.clear();
}

}  // namespace workbook
