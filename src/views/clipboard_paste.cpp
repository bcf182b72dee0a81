/*
 * Turns clipboard text, or a Del, into a run of single-cell writes. pasteClipboard works out its
 * own rectangle from the cursor, pasteRows and pasteGridText let placeGridPaste choose the cells,
 * and deleteCells walks the selection. All of these end in writeThroughCheck, which asks the
 * check, stores its answer and records the cell in the WrittenCells handed back. copyRows just
 * reads.
 */
#include "views/clipboard_paste.h"

#include <algorithm>
#include <vector>

#include "views/clipboard_format.h"

namespace views {

namespace {

// One cell as a typed edit: the check decides from the text before and the
// text typed.
void writeThroughCheck(Grid& grid, int row, int column, const std::string& text, const CellCheck& check,
                       WrittenCells& written) {
  // Taken as an owned string, since setCell may overwrite the bytes a view would point at.
  const std::string before = grid.cell(row, column);
  grid.setCell(row, column, check(grid, row, column, before, text).text);
  written.add(row, column);
}

WrittenCells pastePlaced(Grid& grid, const std::vector<PastedCell>& placed, const CellCheck& check) {
  WrittenCells written;
  for (const PastedCell& cell : placed) writeThroughCheck(grid, cell.row, cell.column, cell.text, check, written);
  return written;
}

}  // namespace

void WrittenCells::add(int row, int column) {
  // Unset bounds are -1, which std::min would keep, so the first cell sets all four. Adding (3, 2)
  // and then (5, 1) gives rows 3 to 5 and columns 1 to 2.
  if (count == 0) {
    bounds = {row, column, row, column};
  } else {
    bounds.firstRow = std::min(bounds.firstRow, row);
    bounds.firstColumn = std::min(bounds.firstColumn, column);
    bounds.lastRow = std::max(bounds.lastRow, row);
    bounds.lastColumn = std::max(bounds.lastColumn, column);
  }
  ++count;
}

WrittenCells pasteClipboard(Grid& grid, std::string_view clipboardText, const CellCheck& check) {
  WrittenCells written;
  const int r0 = grid.cursorRow();
  const int c0 = grid.cursorColumn();
  if (!grid.editable() || !grid.contains(r0, c0)) return written;

  // The block's lines go to the rows shown from the cursor's down: a row
  // the filter hides takes none.
  if (grid.rowHidden(r0)) return written;
  const std::vector<int> rows = shownRowsFrom(grid, r0);

  const std::vector<std::string_view> lines = splitPasteItems(clipboardText, '\n');
  if (lines.empty()) return written;
  const int height = std::min(static_cast<int>(lines.size()), static_cast<int>(rows.size()));
  // At column 4 of a 6-column grid, a first line of three cells gives width 2. A text starting
  // with LF has an empty first line, so the width is 0 and nothing is pasted.
  const int width = std::min(static_cast<int>(splitPasteItems(lines.front(), '\t').size()), grid.columnCount() - c0);

  for (int i = 0; i < height; ++i) {
    const std::vector<std::string_view> cells = splitPasteItems(lines[static_cast<std::size_t>(i)], '\t');
    const int available = std::min(width, static_cast<int>(cells.size()));
    for (int j = 0; j < available; ++j) {
      const int row = rows[static_cast<std::size_t>(i)];
      const int column = c0 + j;
      // The cell is spent, not moved along: from column 0, the second cell of the line still lands
      // in column 1.
      if (isFixedCell(row, column)) continue;
      writeThroughCheck(grid, row, column, std::string(cells[static_cast<std::size_t>(j)]), check, written);
    }
  }
  return written;
}

std::optional<std::string> copyRows(const Grid& grid) {
  const Selection& selected = grid.selection();
  if (!selected.valid() || grid.columnCount() < 2) return std::nullopt;
  return copyBlock(grid, Selection{selected.firstRow, 1, selected.lastRow, grid.columnCount() - 1});
}

WrittenCells pasteRows(Grid& grid, std::string_view clipboardText, const CellCheck& check) {
  const int row = grid.cursorRow();
  // Tests column 1 rather than the cursor's column, because the paste starts there. setCursor then
  // also drops the block selection.
  if (!grid.editable() || !grid.contains(row, 1)) return {};
  grid.setCursor(row, 1);
  return pastePlaced(grid, placeGridPaste(grid, row, 1, clipboardText), check);
}

WrittenCells pasteGridText(Grid& grid, std::string_view clipboardText, const CellCheck& check) {
  if (!grid.editable()) return {};
  return pastePlaced(grid, placeGridPaste(grid, grid.cursorRow(), grid.cursorColumn(), clipboardText), check);
}

WrittenCells deleteCells(Grid& grid, const CellCheck& check) {
  WrittenCells written;
  if (!grid.editable()) return written;
  Selection block = grid.selection();
  // Without a selection the cursor cell becomes a 1 x 1 block, so one loop serves both cases.
  if (!block.valid()) {
    const int r = grid.cursorRow();
    const int c = grid.cursorColumn();
    if (!grid.contains(r, c)) return written;
    block = {r, c, r, c};
  }
  for (int r = block.firstRow; r <= block.lastRow; ++r) {
    if (grid.rowHidden(r)) continue;
    for (int c = block.firstColumn; c <= block.lastColumn; ++c) {
      if (!grid.contains(r, c) || isFixedCell(r, c)) continue;
      writeThroughCheck(grid, r, c, std::string(), check, written);
    }
  }
  return written;
}

}  // namespace views
