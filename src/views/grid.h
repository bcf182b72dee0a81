#pragma once
// The data of one grid page: header row and row-number column included in
// the counts, every cell a UTF-8 text, column widths (0 = hidden), the
// cursor, the block selection, and the page's own editing state. The cell
// text is the only live copy of a value between load and save.
#include <cstddef>
#include <string>
#include <vector>

#include "views/large_block_allocator.h"

namespace views {

enum class Align { Left = 1, Centre = 2, Right = 3 };

struct Selection {
  int firstRow = -1, firstColumn = -1, lastRow = -1, lastColumn = -1;
  bool valid() const { return firstRow >= 0 && firstColumn >= 0 && lastRow >= firstRow && lastColumn >= firstColumn; }
};

class Grid {
 public:
  explicit Grid(int viewNumber = 0, int rows = 1, int columns = 1);

  // The 1-based page number of the grid (its tag).
  int tag() const { return tag_; }
  void setTag(int viewNumber) { tag_ = viewNumber; }

  int rowCount() const { return rows_; }
  int columnCount() const { return columns_; }
  // Resizing keeps the cells that remain inside the grid.
  void setRowCount(int rows);
  void setColumnCount(int columns);

  bool contains(int row, int column) const { return row >= 0 && column >= 0 && row < rows_ && column < columns_; }
  // Empty text outside the grid.
  const std::string& cell(int row, int column) const;
  // Ignored outside the grid.
  void setCell(int row, int column, std::string text);
  void setCell(int row, int column, long long number) { setCell(row, column, std::to_string(number)); }

  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);  // outside the grid: ignored
  bool columnHidden(int column) const { return columnWidth(column) == 0; }
  int rowHeight(int row) const { return contains(row, 0) ? 1 : 0; }

  Align alignment(int column) const;
  // Alignment is kept per column; the row range is accepted for the
  // control's signature and clamped like the control clamps it.
  void setAlignment(int row1, int column1, int row2, int column2, Align align);

  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  // Clears the block selection; a cell outside the grid leaves the cursor.
  void setCursor(int row, int column);

  const Selection& selection() const { return selection_; }
  void setSelection(int row1, int column1, int row2, int column2);
  void clearSelection() { selection_ = {}; }

  bool editable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }

  // Per-view editing state, kept for the whole run.
  std::string textBeforeEdit;
  int savedScrollPos = 0;
  // Direction of the next sort by column (false = descending first).
  bool sortAscending(int column) const;
  void setSortAscending(int column, bool ascending);

  // Whole row access for moving rows (sorting).
  std::vector<std::string> takeRow(int row);
  void putRow(int row, std::vector<std::string> cells);

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }

  int tag_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::string, LargeBlockAllocator<std::string>> cells_;
  std::vector<int> widths_;
  std::vector<Align> alignments_;
  std::vector<char> sortAscending_;
  int cursorRow_ = -1;
  int cursorColumn_ = -1;
  Selection selection_;
  bool editable_ = true;
};

// Writes the 0-based record index r - 1 into column 0 of every data row r.
void numberRows(Grid& grid);

// The "序号" column every grid starts with: title, width 35, right-aligned.
void setupRowNumberColumn(Grid& grid);

}  // namespace views
