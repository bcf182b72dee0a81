#pragma once
// Every cell text of a grid, row by row, for comparing a grid before and
// after a change.
#include <string>
#include <vector>

#include "views/grid.h"

namespace test_support {

using GridCells = std::vector<std::vector<std::string>>;

// Rows `firstRow` to the last, each from column 0 on.
inline GridCells gridCells(const views::Grid& grid, int firstRow = 0) {
  GridCells cells;
  for (int r = firstRow; r < grid.rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.columnCount(); ++c) row.push_back(grid.cell(r, c));
    cells.push_back(std::move(row));
  }
  return cells;
}

}  // namespace test_support
