#pragma once
// A small page for the editing tests: rows numbered in column 0, and four
// field columns with the checks a real table would give them.
#include <string>
#include <vector>

#include "views/cell_check.h"
#include "views/clipboard_paste.h"
#include "views/grid.h"

namespace editing_test {

// Column 1: integer 0..99; column 2: text cut to 10 bytes; column 3: integer
// -1..126; column 4: any text.
inline views::CheckOutcome checkTestCell(const views::Grid&, int, int column, const std::string& before,
                                         const std::string& text) {
  switch (column) {
    case 1:
      return views::checkCellValue(before, views::CellKind::Integer, text, 99, 0);
    case 2:
      return views::checkCellValue(before, views::CellKind::Text, text, 10, -1);
    case 3:
      return views::checkCellValue(before, views::CellKind::Integer, text, 126, -1);
    default:
      return views::keepCellText(text);
  }
}

// `rows` data rows; row r holds r-1 in column 0 and "r1c1".. style values:
// column 1 and 3 numbers, column 2 and 4 words.
inline views::Grid makeGrid(int rows, int columns = 5) {
  views::Grid grid(9, rows + 1, columns);
  views::setupRowNumberColumn(grid);
  views::numberRows(grid);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c < columns; ++c) {
      grid.setCell(r, c, c % 2 == 1 ? std::to_string(r * 10 + c) : "w" + std::to_string(r) + std::to_string(c));
    }
  }
  return grid;
}

// The texts of one row, columns 0 .. last.
inline std::vector<std::string> rowOf(const views::Grid& grid, int row) {
  std::vector<std::string> out;
  for (int c = 0; c < grid.columnCount(); ++c) out.push_back(grid.cell(row, c));
  return out;
}

}  // namespace editing_test
