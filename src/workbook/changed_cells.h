#pragma once
// The cells that differ from the file as opened or last saved, so that the
// grid can tint them. A cell is known by its record number (column 0) and
// its column, not by its row: a sort moves the rows, and the tint moves
// with them. Each tinted cell keeps its saved text, so that an undo, a redo
// or a later edit that brings the text back clears its tint.
#include <array>
#include <string>
#include <unordered_map>

#include "container/table_directory.h"
#include "views/grid.h"
#include "workbook/edit_batch.h"

namespace workbook {

class ChangedCells {
 public:
  // The cells a batch wrote, on the grid as it stands after the change;
  // `forward` is false when the batch was undone.
  void mark(const views::Grid& grid, const EditBatch& batch, bool forward = true);
  bool contains(int page, const views::Grid& grid, int row, int column) const;
  bool empty() const;
  void clear();

 private:
  static std::string keyOf(const views::Grid& grid, int row, int column);
  // Per page: the key of each differing cell and its saved text.
  std::array<std::unordered_map<std::string, std::string>, container::kPageCount + 1> pages_;
};

}  // namespace workbook
