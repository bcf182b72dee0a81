#pragma once
// The editing operations that write many cells at once: Ctrl+V, the row
// copy and row paste of the row menu, the grid's own paste, and Del. Every
// cell they write goes through the page's table check, exactly like a typed
// edit: the text before the edit is noted just before the check, and a value
// the check refuses leaves the cell's old text.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "views/cell_check.h"
#include "views/grid.h"

namespace views {

// A table check with the open file's context bound: given the cell's text
// before the edit and the text typed into (row, column), the final text
// and what the check did (a put-back gives the text before). The caller
// writes the text.
using CellCheck =
    std::function<CheckOutcome(const Grid&, int row, int column, const std::string& before, const std::string& typed)>;

// The cells an operation handed to the check, as one bounding block.
struct WrittenCells {
  Selection bounds;  // invalid when no cell was written
  int count = 0;
  void add(int row, int column);
  bool empty() const { return count == 0; }
};

// Ctrl+V. The block is the clipboard text cut into lines at LF and each line
// into cells at TAB (see splitPasteItems); its width is the number of cells
// of the first line, its height the number of lines. It lands with its top
// left corner on the cursor cell, its lines on the rows shown from there
// down (a hidden row takes none), and is cut at the grid's edge. Cells go
// through the check one by one, top to bottom and left to right, so a later
// cell's check sees the ones pasted before it. A line shorter than the first
// pastes only the cells it has. Nothing happens without a cursor cell, on a
// grid that is not editable, or for cells of the header row or the
// row-number column.
WrittenCells pasteClipboard(Grid& grid, std::string_view clipboardText, const CellCheck& check);

// "复制行": the rows of the block selection, whole but without column 0, in
// the grid's copy format. The selection itself is left as it was. Nothing
// when no block is selected.
std::optional<std::string> copyRows(const Grid& grid);

// "粘贴行": moves the cursor to column 1 of its row and pastes there in the
// grid's own paste format (placeGridPaste), every value through the check.
WrittenCells pasteRows(Grid& grid, std::string_view clipboardText, const CellCheck& check);

// The grid's own paste (Shift+Insert) at the cursor cell, every value
// through the check.
WrittenCells pasteGridText(Grid& grid, std::string_view clipboardText, const CellCheck& check);

// Del: empties the selected cells (or the cursor cell) through the check,
// so a number column keeps its value as it would for an emptied edit. The
// hidden rows inside a selected block keep theirs.
WrittenCells deleteCells(Grid& grid, const CellCheck& check);

}  // namespace views
