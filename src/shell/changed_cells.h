#pragma once
// The cells changed since the file was opened or last saved, so that the
// grid can tint them. A cell is known by its record number (column 0) and
// its column, not by its row: a sort moves the rows, and the tint moves
// with them.
#include <array>
#include <string>
#include <unordered_set>

#include "container/table_directory.h"
#include "views/grid.h"
#include "workbook/edit_batch.h"

namespace shell {

class ChangedCells {
 public:
  // The cells a batch wrote, on the grid as it stands after the change.
  void mark(const views::Grid& grid, const workbook::EditBatch& batch);
  bool contains(int page, const views::Grid& grid, int row, int column) const;
  bool empty() const;
  void clear();

 private:
  static std::string keyOf(const views::Grid& grid, int row, int column);
  std::array<std::unordered_set<std::string>, container::kPageCount + 1> pages_;
};

}  // namespace shell
