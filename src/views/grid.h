#pragma once
// The data of one grid page: header row and row-number column included in
// the counts, every cell a UTF-8 text, column widths (0 = hidden), the
// cursor, the block selection, and the page's own editing state. The cells
// are the only live copy of a value between load and save.
//
// Cells are held compactly: 32 bits a cell. A number column (see
// cell_format.h) keeps the value and makes its text when asked; a text
// column keeps a reference into one text arena of the grid; a text a
// number column cannot hold as a number is kept aside. What a cell reads
// as is always exactly the text last written to it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "views/cell_format.h"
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
  std::string cell(int row, int column) const;
  // The same text without a copy where it can: a text cell's view into the
  // arena, a number's text written into `buffer` (kCellTextBuffer bytes).
  // Valid until the grid changes.
  std::string_view cellView(int row, int column, char* buffer) const;
  // Whether this cell reads as the same text as a cell of `other`, told
  // from the held numbers where both hold one of the same exact format (no
  // text made), else from the texts. Outside a grid a cell reads as "".
  bool sameText(int row, int column, const Grid& other, int otherRow, int otherColumn) const;
  // Ignored outside the grid.
  void setCell(int row, int column, std::string_view text);
  void setCell(int row, int column, long long number);

  // How a column holds its data cells (Text until set; row 0 is always
  // text). Changing it keeps every cell's text.
  CellFormat columnFormat(int column) const;
  void setColumnFormat(int column, CellFormat format);
  // A data cell's number in a number column; nothing for a text column,
  // the header row, or a cell whose text is not its number's own text.
  std::optional<std::uint32_t> storedBits(int row, int column) const;
  // The slots of data row `row`, one a column, for a writer that reads a
  // whole row of numbers at once: a number column's slot is the number
  // storedBits gives, or noNumber(its format) when the cell holds none; a
  // text column's slot means nothing outside the grid. Empty outside the
  // data rows; valid until the grid changes.
  std::span<const std::uint32_t> heldRow(int row) const {
    if (row <= 0 || row >= rows_) return {};
    return std::span<const std::uint32_t>(slots_).subspan(index(row, 0), static_cast<std::size_t>(columns_));
  }
  // Stores a number as the column's format holds it (a text column, or a
  // column of another format, gets the number's text).
  void setInteger(int row, int column, std::int32_t value) {
    if (!writeHeld(row, column, CellFormat::Integer, static_cast<std::uint32_t>(value)))
      setCell(row, column, static_cast<long long>(value));
  }
  void setSingle(int row, int column, float value);
  void setHexWord(int row, int column, std::uint32_t value) {
    if (!writeHeld(row, column, CellFormat::Hex, value)) setHexWordText(row, column, value);
  }
  // setSingle for a value that already is what its text reads back as
  // (canonicalSingle(value) == value): a loader that worked that out once
  // for many cells does not make the text again for each.
  void setCanonicalSingle(int row, int column, float value) {
    if (!writeHeld(row, column, CellFormat::Single, std::bit_cast<std::uint32_t>(value))) setSingle(row, column, value);
  }
  // Bytes the cells take, arena and texts kept aside included.
  std::size_t cellBytes() const;
  // Gives back the room the text arena grew beyond its texts (after a load).
  void releaseSpareRoom();

  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);  // outside the grid: ignored
  bool columnHidden(int column) const { return columnWidth(column) == 0; }
  // A data row a row filter hides has height 0: the grid's own copy and
  // paste, Ctrl+V, Del and the search pass over it, and no typed edit
  // reaches it. The mark travels with its row when rows move.
  bool rowHidden(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < hiddenRows_.size() && hiddenRows_[static_cast<std::size_t>(row)];
  }
  void setRowHidden(int row, bool hidden);  // data rows only
  int rowHeight(int row) const { return contains(row, 0) && !rowHidden(row) ? 1 : 0; }

  Align alignment(int column) const;
  // Alignment is kept per column; the row range is accepted for the
  // control's signature and clamped like the control clamps it.
  void setAlignment(int row1, int column1, int row2, int column2, Align align);

  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  // Clears the block selection; a cell outside the grid leaves the cursor.
  void setCursor(int row, int column);
  // No cursor cell (and no selection): every row the cursor could stand on
  // is hidden.
  void clearCursor() {
    cursorRow_ = cursorColumn_ = -1;
    selection_ = {};
  }

  const Selection& selection() const { return selection_; }
  void setSelection(int row1, int column1, int row2, int column2);
  void clearSelection() { selection_ = {}; }

  bool editable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }

  // Per-view state, kept for the whole run.
  int savedScrollPos = 0;
  // Direction of the next sort by column (false = descending first).
  bool sortAscending(int column) const;
  void setSortAscending(int column, bool ascending);

  // Whole row access for moving rows.
  std::vector<std::string> takeRow(int row);
  void putRow(int row, std::vector<std::string> cells);
  // Data row k + 1 receives the row that stood at order[k] + 1; `order`
  // must be a permutation of 0 .. row count - 2 (else nothing moves).
  // Cells move as they are held, without making their texts.
  void permuteRows(const std::vector<int>& order);

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }
  CellFormat formatAt(int column) const { return formats_[static_cast<std::size_t>(column)]; }
  // The text arena: a 4-byte length, then the bytes; offset 0 is "".
  std::string_view arenaText(std::uint32_t offset) const;
  std::uint32_t arenaAdd(std::string_view text);
  void arenaDrop(std::uint32_t offset);
  void compactArena();
  std::string_view asideText(std::size_t at) const;
  void writeNumber(int row, int column, CellFormat format, std::uint32_t bits, std::string_view text);
  // The short way for a loader writing millions of numbers: a data cell of
  // a column of `format` takes `bits` when they are a number and no cell of
  // the grid keeps a text aside. False when it wrote nothing.
  bool writeHeld(int row, int column, CellFormat format, std::uint32_t bits) {
    if (row <= 0 || row >= rows_ || column < 0 || column >= columns_ || formatAt(column) != format ||
        bits == noNumber(format) || !aside_.empty())
      return false;
    slots_[index(row, column)] = bits;
    return true;
  }
  void setHexWordText(int row, int column, std::uint32_t value);
  // Moves every cell into a grid of `rows` x `columns` (same formats).
  void reshape(int rows, int columns);

  int tag_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::uint32_t, LargeBlockAllocator<std::uint32_t>> slots_;
  std::vector<CellFormat> formats_;
  std::vector<std::string> titles_;  // row 0
  std::string arena_;
  std::size_t arenaGarbage_ = 0;
  // Texts of number cells that hold no number, by cell index.
  std::unordered_map<std::size_t, std::string> aside_;
  std::vector<int> widths_;
  std::vector<Align> alignments_;
  std::vector<char> sortAscending_;
  // By row; empty while no row is hidden.
  std::vector<char> hiddenRows_;
  int cursorRow_ = -1;
  int cursorColumn_ = -1;
  Selection selection_;
  bool editable_ = true;
};

// The rows from `row` down that are not hidden. The title row counts when
// `row` is it: a paste there spends its first line on the titles, which
// take nothing, rather than sliding down onto the first record.
std::vector<int> shownRowsFrom(const Grid& grid, int row);

// Writes the 0-based record index r - 1 into column 0 of every data row r.
void numberRows(Grid& grid);

// The "序号" column every grid starts with: title, width 35, right-aligned.
void setupRowNumberColumn(Grid& grid);

}  // namespace views
