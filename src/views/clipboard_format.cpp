/*
 * Turns a block of grid cells into tab- and newline-separated text, and pasted text back into a
 * list of cell positions and values. Both directions skip hidden rows and columns, so the text
 * lines up with what is on screen. The grid is only read here: placeGridPaste returns the
 * placements and leaves writing them to its caller.
 */
#include "views/clipboard_format.h"

#include <algorithm>

namespace views {

namespace {

// Cuts at any of `separators`, by the same item rule as splitPasteItems.
std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  // A separator at the very end adds no empty item, while one in the middle does: "a,,b" cut at
  // commas gives "a", "" and "b", but "a,b," gives just "a" and "b". An empty text gives no items.
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) {
      if (start < text.size()) items.push_back(text.substr(start));
      break;
    }
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

std::string_view trimPasteValue(std::string_view value) {
  constexpr std::string_view kWhite = " \t\r\n";
  const std::size_t first = value.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  const std::size_t last = value.find_last_not_of(kWhite);
  return value.substr(first, last - first + 1);
}

// The rows (or columns) from `start` to `end` (exclusive) that are shown.
template <typename Shown>
std::vector<int> shownFrom(int start, int end, Shown shown) {
  std::vector<int> out;
  for (int i = std::max(start, 0); i < end; ++i) {
    if (shown(i)) out.push_back(i);
  }
  return out;
}

}  // namespace

bool isFixedCell(int row, int column) { return row < 1 || column < 1; }

std::vector<std::string_view> splitPasteItems(std::string_view text, char separator) {
  // The view of the separator lasts only for this call; the returned items point into `text`,
  // which must outlive them.
  return splitAtAny(text, std::string_view(&separator, 1));
}

std::string copyBlock(const Grid& grid, const Selection& block) {
  if (!block.valid()) return {};
  const int lastRow = std::min(block.lastRow, grid.rowCount() - 1);
  const int lastColumn = std::min(block.lastColumn, grid.columnCount() - 1);
  std::string out;
  bool firstLine = true;
  for (int r = block.firstRow; r <= lastRow; ++r) {
    if (grid.rowHeight(r) == 0) continue;
    if (!firstLine) out.push_back('\n');
    firstLine = false;
    bool firstCell = true;
    for (int c = block.firstColumn; c <= lastColumn; ++c) {
      if (grid.columnHidden(c)) continue;
      if (!firstCell) out.push_back('\t');
      firstCell = false;
      const std::string& text = grid.cell(r, c);
      // An empty cell still has to hold its place when pasted elsewhere.
      out += text.empty() ? std::string_view(" ") : std::string_view(text);
    }
  }
  return out;
}

std::string copySelection(const Grid& grid) {
  // Without a valid selection the cursor's cell is copied as a one-cell block.
  if (grid.selection().valid()) return copyBlock(grid, grid.selection());
  const int r = grid.cursorRow();
  const int c = grid.cursorColumn();
  if (!grid.contains(r, c)) return {};
  return copyBlock(grid, Selection{r, c, r, c});
}

std::vector<PastedCell> placeGridPaste(const Grid& grid, int startRow, int startColumn, std::string_view text) {
  std::vector<PastedCell> placed;
  if (!grid.contains(startRow, startColumn) || grid.rowHidden(startRow)) return placed;
  // Line k goes to the k-th shown row, so hidden rows use up no line; lines and values beyond the
  // last shown row or column are dropped.
  const std::vector<int> rows = shownFrom(startRow, grid.rowCount(), [&](int r) { return grid.rowHeight(r) > 0; });
  const std::vector<int> columns =
      shownFrom(startColumn, grid.columnCount(), [&](int c) { return !grid.columnHidden(c); });

  const std::vector<std::string_view> lines = splitAtAny(text, "\n");
  // An empty line in the middle still takes a row: it arrives as one space,
  // which trims to an empty first cell.
  for (std::size_t k = 0; k < lines.size() && k < rows.size(); ++k) {
    const std::string_view line = lines[k].empty() ? std::string_view(" ") : lines[k];
    // A comma separates values as a tab does: "1,5" fills two cells.
    const std::vector<std::string_view> values = splitAtAny(line, "\t,\n");
    for (std::size_t n = 0; n < values.size() && n < columns.size(); ++n) {
      // A fixed cell still uses up its value, which keeps the later values in their columns.
      if (isFixedCell(rows[k], columns[n])) continue;
      placed.push_back({rows[k], columns[n], std::string(trimPasteValue(values[n]))});
    }
  }
  return placed;
}

}  // namespace views
