#pragma once
// The plain-text formats of the clipboard: how the grid writes a block when
// it copies, how its own paste places a text starting at a cell, and how
// Ctrl+V cuts a clipboard text into a block of lines and cells.
#include <string>
#include <string_view>
#include <vector>

#include "views/grid.h"

namespace views {

// Cuts `text` at every `separator`. Every piece between two separators is
// an item, empty ones included; the piece after the last separator counts
// only when it is not empty, so a text ending in its separator has no empty
// last item. Nothing else is removed: a CR before an LF stays in the item.
std::vector<std::string_view> splitPasteItems(std::string_view text, char separator);

// The grid's own copy of a block: one line per row joined by LF (no LF after
// the last), the cells of a line joined by TAB, hidden columns left out
// together with their TAB, an empty cell written as one space. Bounds are
// clamped to the grid.
std::string copyBlock(const Grid& grid, const Selection& block);

// Ctrl+C: the block selection, or the cursor cell when nothing is selected.
// Empty when there is neither.
std::string copySelection(const Grid& grid);

// The header row and the row-number column: shown, never pasted into.
bool isFixedCell(int row, int column);

// One value of a paste and the cell it is meant for.
struct PastedCell {
  int row = 0;
  int column = 0;
  std::string text;
};

// Where the grid's own paste puts the values of `text` when it starts at
// (startRow, startColumn): lines at LF (an empty line that is not the last
// holds one space), cells at TAB, comma or LF, each value trimmed of blanks,
// TAB, CR and LF. The n-th value of the k-th line goes to the k-th shown row
// and n-th shown column from the start cell; hidden rows and columns are
// skipped and not counted, and a hidden start row takes nothing. Cells outside the grid, and the fixed header row and
// row-number column, receive nothing: the writers find each row's record
// through column 0, so it must never take a pasted value.
std::vector<PastedCell> placeGridPaste(const Grid& grid, int startRow, int startColumn, std::string_view text);

}  // namespace views
