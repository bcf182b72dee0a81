/*
 * Stores a grid of texts as one 32-bit slot per cell, row after row in slots_, and turns slots
 * back into text on request. In a Text column the slot is an offset into arena_; in a number
 * column it is the number's bits, or a noNumber mark whose text, if there is one, sits in aside_
 * under the cell's index. Row 0 bypasses the slots and lives in titles_. Changes of shape, format
 * or row order must therefore keep slots_, aside_ and formats_ in step.
 */
#include "views/grid.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace views {

namespace {
constexpr int kDefaultWidth = 80;
constexpr std::size_t kLengthBytes = 4;
// The arena is compacted once this many bytes of it, and half of it, are
// texts no cell holds any more.
constexpr std::size_t kArenaSlack = std::size_t{1} << 20;
}  // namespace

Grid::Grid(int viewNumber, int rows, int columns) : tag_(viewNumber) {
  // Four zero bytes at offset 0 read as a text of length 0, so slot 0 means the empty text and no
  // real text gets that offset.
  arena_.assign(kLengthBytes, '\0');
  setColumnCount(columns);
  setRowCount(rows);
}

void Grid::reshape(int rows, int columns) {
  decltype(slots_) resized(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  std::unordered_map<std::size_t, std::string> aside;
  const auto at = [columns](int r, int c) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
  };
  const int keepRows = std::min(rows, rows_);
  const int keepColumns = std::min(columns, columns_);
  // Row by row, in the order the cells lie: a large page is written once,
  // front to back (the allocator leaves new slots unset).
  std::vector<std::uint32_t> emptyRow(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) emptyRow[static_cast<std::size_t>(c)] = c < columns_ ? noNumber(formatAt(c)) : 0;
  const auto kept = static_cast<std::ptrdiff_t>(keepColumns);
  for (int r = 0; r < rows; ++r) {
    const auto to = resized.begin() + static_cast<std::ptrdiff_t>(at(r, 0));
    if (r < keepRows) {
      std::copy_n(slots_.begin() + static_cast<std::ptrdiff_t>(index(r, 0)), kept, to);
      std::copy(emptyRow.begin() + kept, emptyRow.end(), to + kept);
    } else {
      std::copy(emptyRow.begin(), emptyRow.end(), to);
    }
  }
  // Keys in aside_ are cell indexes, which depend on the column count, so each is decoded with the
  // old count and filed under the new one. Cell (2, 1) moves from key 7 at 3 columns to key 11 at
  // 5.
  for (auto& [i, text] : aside_) {
    const int r = static_cast<int>(i / static_cast<std::size_t>(columns_));
    const int c = static_cast<int>(i % static_cast<std::size_t>(columns_));
    if (r < keepRows && c < keepColumns) aside.emplace(at(r, c), std::move(text));
  }
  // Texts of the cells that went are garbage now; the next compaction takes them.
  slots_ = std::move(resized);
  aside_ = std::move(aside);
  // The shape changes last, because index() and the decoding above need the old one.
  rows_ = rows;
  columns_ = columns;
}

void Grid::setRowCount(int rows) {
  rows = std::max(rows, 0);
  if (rows != rows_) reshape(rows, columns_);
  // A short vector is fine, as rowHidden takes rows past its end as shown. Cutting it keeps a
  // later growth from bringing old marks back.
  if (hiddenRows_.size() > static_cast<std::size_t>(rows_)) hiddenRows_.resize(static_cast<std::size_t>(rows_));
  if (cursorRow_ >= rows_) cursorRow_ = cursorColumn_ = -1;
  selection_ = {};
}

void Grid::setColumnCount(int columns) {
  columns = std::max(columns, 0);
  if (columns != columns_) {
    // Formats of new columns are Text, whose empty slot is 0.
    reshape(rows_, columns);
    formats_.resize(static_cast<std::size_t>(columns), CellFormat::Text);
    titles_.resize(static_cast<std::size_t>(columns));
  }
  widths_.resize(static_cast<std::size_t>(columns), kDefaultWidth);
  alignments_.resize(static_cast<std::size_t>(columns), Align::Left);
  sortAscending_.resize(static_cast<std::size_t>(columns), 0);
  if (cursorColumn_ >= columns_) cursorRow_ = cursorColumn_ = -1;
  selection_ = {};
}

std::string_view Grid::arenaText(std::uint32_t offset) const {
  std::uint32_t length = 0;
  std::memcpy(&length, arena_.data() + offset, kLengthBytes);
  return {arena_.data() + offset + kLengthBytes, length};
}

// Returns where the length prefix starts: "abc" in a fresh arena goes to offset 4, and the arena
// grows to 11 bytes. `text` must not point into arena_, whose buffer may be replaced before the
// text is copied.
std::uint32_t Grid::arenaAdd(std::string_view text) {
  if (text.empty()) return 0;
  // Runs before the offset is taken, because a compaction moves the texts. Garbage of 1.5 MiB
  // triggers it in a 2 MiB arena but not in a 4 MiB one.
  if (arenaGarbage_ > kArenaSlack && arenaGarbage_ > arena_.size() / 2) compactArena();
  const auto offset = static_cast<std::uint32_t>(arena_.size());
  const auto length = static_cast<std::uint32_t>(text.size());
  char prefix[kLengthBytes];
  std::memcpy(prefix, &length, kLengthBytes);
  arena_.append(prefix, kLengthBytes);
  arena_.append(text);
  return offset;
}

// Just counts the bytes, 7 for "abc"; they stay in place until a compaction. Offset 0 is shared by
// empty cells and costs nothing. Call this while the slot still holds the old offset.
void Grid::arenaDrop(std::uint32_t offset) {
  if (offset != 0) arenaGarbage_ += kLengthBytes + arenaText(offset).size();
}

// Rebuilds the arena from the texts that slots still refer to and rewrites those slots, so earlier
// offsets and views are void afterwards. `old` keeps the source bytes alive during the copy.
void Grid::compactArena() {
  std::string old = std::move(arena_);
  arena_.clear();
  arena_.reserve(old.size() - std::min(arenaGarbage_, old.size() - kLengthBytes));
  arena_.assign(kLengthBytes, '\0');
  // Must be reset before the loop: arenaAdd looks at this count and could otherwise start another
  // compaction from inside this one.
  arenaGarbage_ = 0;
  for (int c = 0; c < columns_; ++c) {
    // Slots of number columns are values, not offsets, and must not be rewritten.
    if (formatAt(c) != CellFormat::Text) continue;
    for (int r = 1; r < rows_; ++r) {
      std::uint32_t& slot = slots_[index(r, c)];
      if (slot == 0) continue;
      std::uint32_t length = 0;
      std::memcpy(&length, old.data() + slot, kLengthBytes);
      slot = arenaAdd(std::string_view(old.data() + slot + kLengthBytes, length));
    }
  }
}

std::string_view Grid::asideText(std::size_t at) const {
  const auto found = aside_.find(at);
  return found == aside_.end() ? std::string_view() : std::string_view(found->second);
}

std::string_view Grid::cellView(int row, int column, char* buffer) const {
  if (!contains(row, column)) return {};
  if (row == 0) return titles_[static_cast<std::size_t>(column)];
  const std::size_t at = index(row, column);
  const std::uint32_t slot = slots_[at];
  const CellFormat format = formatAt(column);
  if (format == CellFormat::Text) return arenaText(slot);
  if (slot == noNumber(format)) return asideText(at);
  return formatStored(format, slot, buffer);
}

std::string Grid::cell(int row, int column) const {
  char buffer[kCellTextBuffer];
  return std::string(cellView(row, column, buffer));
}

bool Grid::sameText(int row, int column, const Grid& other, int otherRow, int otherColumn) const {
  if (row > 0 && otherRow > 0 && contains(row, column) && other.contains(otherRow, otherColumn)) {
    const CellFormat format = formatAt(column);
    const std::uint32_t mine = slots_[index(row, column)];
    const std::uint32_t theirs = other.slots_[other.index(otherRow, otherColumn)];
    const std::uint32_t none = noNumber(format);
    // The short way needs two numbers held in the same format. A header, an empty cell, a text
    // kept aside or mixed formats fall through to the texts, so an Integer cell can still equal a
    // Text cell.
    if (format != CellFormat::Text && format == other.formatAt(otherColumn) && mine != none && theirs != none) {
      if (mine == theirs) return true;
      // Integers and words show every value as a text of its own. Singles
      // are compared as texts: two values may show alike.
      if (format != CellFormat::Single) return false;
    }
  }
  char mineBuffer[kCellTextBuffer];
  char theirBuffer[kCellTextBuffer];
  return cellView(row, column, mineBuffer) == other.cellView(otherRow, otherColumn, theirBuffer);
}

// Keeps the rule that a cell has an entry in aside_ only while its slot is the noNumber mark. In
// an Integer column, writing "abc" sets the mark and adds an entry, and a number written next
// erases it. An empty text leaves the mark without an entry, which also lets aside_ become empty
// again, as writeHeld requires for its quick path.
void Grid::writeNumber(int row, int column, CellFormat format, std::uint32_t bits, std::string_view text) {
  const std::size_t at = index(row, column);
  std::uint32_t& slot = slots_[at];
  const std::uint32_t none = noNumber(format);
  if (slot == none && bits != none && !aside_.empty()) aside_.erase(at);
  slot = bits;
  if (bits != none) return;
  if (text.empty()) {
    if (!aside_.empty()) aside_.erase(at);
  } else {
    aside_[at].assign(text);
  }
}

void Grid::setCell(int row, int column, std::string_view text) {
  if (!contains(row, column)) return;
  if (row == 0) {
    titles_[static_cast<std::size_t>(column)].assign(text);
    return;
  }
  const CellFormat format = formatAt(column);
  if (format == CellFormat::Text) {
    std::uint32_t& slot = slots_[index(row, column)];
    const std::string_view old = arenaText(slot);
    if (old == text) return;
    // Equal texts have returned already, so the length here is above 0 and the slot cannot be the
    // shared offset 0.
    if (old.size() == text.size()) {
      // Same length: the bytes are this cell's alone, so write over them.
      std::memcpy(arena_.data() + slot + kLengthBytes, text.data(), text.size());
      return;
    }
    arenaDrop(slot);
    slot = 0;  // a compaction inside arenaAdd must not keep the old text
    slot = arenaAdd(text);
    return;
  }
  writeNumber(row, column, format, parseCanonical(format, text).value_or(noNumber(format)), text);
}

void Grid::setCell(int row, int column, long long number) {
  // INT32_MIN is left out of the range and takes the text way below, as does a number beyond 32
  // bits such as 3000000000.
  if (contains(row, column) && row > 0 && formatAt(column) == CellFormat::Integer && number >= INT32_MIN + 1LL &&
      number <= INT32_MAX) {
    writeNumber(row, column, CellFormat::Integer, static_cast<std::uint32_t>(number), {});
    return;
  }
  setCell(row, column, std::string_view(std::to_string(number)));
}

CellFormat Grid::columnFormat(int column) const {
  return column >= 0 && column < columns_ ? formatAt(column) : CellFormat::Text;
}

void Grid::setColumnFormat(int column, CellFormat format) {
  if (column < 0 || column >= columns_ || formatAt(column) == format) return;
  // The texts are read under the old format before any slot changes; afterwards the slots could no
  // longer be decoded.
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(std::max(rows_ - 1, 0)));
  for (int r = 1; r < rows_; ++r) texts.push_back(cell(r, column));
  // Empties the column while its old format still holds, since arenaDrop needs the slots as
  // offsets. Each slot must carry the new format's mark before formats_ changes: the setCell calls
  // below read it, and a compaction they start walks the Text columns.
  for (int r = 1; r < rows_; ++r) {
    const std::size_t at = index(r, column);
    if (formatAt(column) == CellFormat::Text) arenaDrop(slots_[at]);
    aside_.erase(at);
    slots_[at] = noNumber(format);
  }
  formats_[static_cast<std::size_t>(column)] = format;
  for (int r = 1; r < rows_; ++r) setCell(r, column, std::string_view(texts[static_cast<std::size_t>(r - 1)]));
}

std::optional<std::uint32_t> Grid::storedBits(int row, int column) const {
  if (!contains(row, column) || row == 0) return std::nullopt;
  const CellFormat format = formatAt(column);
  const std::uint32_t slot = slots_[index(row, column)];
  if (format == CellFormat::Text || slot == noNumber(format)) return std::nullopt;
  return slot;
}

void Grid::setSingle(int row, int column, float value) {
  // The cell holds the value its text reads back as.
  const auto bits = std::bit_cast<std::uint32_t>(canonicalSingle(value));
  if (contains(row, column) && row > 0 && formatAt(column) == CellFormat::Single &&
      bits != noNumber(CellFormat::Single)) {
    writeNumber(row, column, CellFormat::Single, bits, {});
    return;
  }
  char buffer[kCellTextBuffer];
  setCell(row, column, formatStored(CellFormat::Single, bits, buffer));
}

// Takes what writeHeld refused. That includes an ordinary Hex cell while some other cell keeps a
// text aside, so numbers are tried again through writeNumber, which also clears this cell's own
// entry. A value equal to the noNumber mark is written as text instead.
void Grid::setHexWordText(int row, int column, std::uint32_t value) {
  if (contains(row, column) && row > 0 && formatAt(column) == CellFormat::Hex && value != noNumber(CellFormat::Hex)) {
    writeNumber(row, column, CellFormat::Hex, value, {});
    return;
  }
  char buffer[kCellTextBuffer];
  setCell(row, column, formatStored(CellFormat::Hex, value, buffer));
}

void Grid::releaseSpareRoom() {
  if (arenaGarbage_ > 0) compactArena();
  arena_.shrink_to_fit();
}

std::size_t Grid::cellBytes() const {
  std::size_t bytes = slots_.capacity() * sizeof(std::uint32_t) + arena_.capacity();
  for (const std::string& title : titles_) bytes += sizeof title + title.capacity();
  for (const auto& [at, text] : aside_) bytes += sizeof at + sizeof text + text.capacity() + 2 * sizeof(void*);
  return bytes;
}

int Grid::columnWidth(int column) const {
  return column >= 0 && column < columns_ ? widths_[static_cast<std::size_t>(column)] : 0;
}

void Grid::setColumnWidth(int column, int width) {
  if (column >= 0 && column < columns_) widths_[static_cast<std::size_t>(column)] = std::max(width, 0);
}

Align Grid::alignment(int column) const {
  return column >= 0 && column < columns_ ? alignments_[static_cast<std::size_t>(column)] : Align::Left;
}

void Grid::setAlignment(int /*row1*/, int column1, int /*row2*/, int column2, Align align) {
  // A reversed range shrinks to column1 alone: 3 to 1 sets column 3.
  if (column2 < column1) column2 = column1;
  column2 = std::min(column2, columns_ - 1);
  for (int c = std::max(column1, 0); c <= column2; ++c) alignments_[static_cast<std::size_t>(c)] = align;
}

void Grid::setRowHidden(int row, bool hidden) {
  // Row 0 cannot be hidden. Showing a row that has no mark returns here, so the vector is first
  // made when a row is hidden.
  if (row < 1 || row >= rows_ || rowHidden(row) == hidden) return;
  if (hiddenRows_.size() < static_cast<std::size_t>(rows_)) hiddenRows_.resize(static_cast<std::size_t>(rows_), 0);
  hiddenRows_[static_cast<std::size_t>(row)] = hidden ? 1 : 0;
}

void Grid::setCursor(int row, int column) {
  selection_ = {};
  if (!contains(row, column)) return;
  cursorRow_ = row;
  cursorColumn_ = column;
}

void Grid::setSelection(int row1, int column1, int row2, int column2) {
  // Just the far corner is clamped: on 5 rows by 4 columns, (2, 1) to (9, 9) becomes (2, 1) to (4,
  // 3). A start outside the grid, or reversed corners, leave no selection.
  selection_ = {row1, column1, std::min(row2, rows_ - 1), std::min(column2, columns_ - 1)};
  if (!selection_.valid() || !contains(row1, column1)) selection_ = {};
}

bool Grid::sortAscending(int column) const {
  return column >= 0 && column < columns_ && sortAscending_[static_cast<std::size_t>(column)] != 0;
}

void Grid::setSortAscending(int column, bool ascending) {
  if (column >= 0 && column < columns_) sortAscending_[static_cast<std::size_t>(column)] = ascending ? 1 : 0;
}

std::vector<std::string> Grid::takeRow(int row) {
  std::vector<std::string> out;
  if (row < 0 || row >= rows_) return out;
  out.reserve(static_cast<std::size_t>(columns_));
  for (int c = 0; c < columns_; ++c) out.push_back(cell(row, c));
  return out;
}

void Grid::putRow(int row, std::vector<std::string> rowCells) {
  if (row < 0 || row >= rows_) return;
  const int n = std::min(columns_, static_cast<int>(rowCells.size()));
  for (int c = 0; c < n; ++c) setCell(row, c, std::string_view(rowCells[static_cast<std::size_t>(c)]));
}

void Grid::permuteRows(const std::vector<int>& order) {
  const int n = rows_ - 1;
  if (n < 1 || order.size() != static_cast<std::size_t>(n)) return;
  std::vector<char> seen(static_cast<std::size_t>(n), 0);
  // n entries, all in range and none twice, are exactly a permutation. Checking them first means a
  // bad order changes nothing.
  for (int source : order) {
    if (source < 0 || source >= n || seen[static_cast<std::size_t>(source)]) return;
    seen[static_cast<std::size_t>(source)] = 1;
  }
  // The rows move along the cycles of the permutation, one row held aside
  // per cycle, so every row is read before its place is written without
  // holding a second copy of the page.
  const auto width = static_cast<std::size_t>(columns_);
  const auto rowStart = [&](int k) { return slots_.begin() + static_cast<std::ptrdiff_t>(index(k + 1, 0)); };
  const auto source = [&](int k) { return order[static_cast<std::size_t>(k)]; };
  std::vector<std::uint32_t> heldAside(width);
  std::vector<char> placed(static_cast<std::size_t>(n), 0);
  for (int start = 0; start < n; ++start) {
    if (placed[static_cast<std::size_t>(start)] || source(start) == start) continue;
    std::copy_n(rowStart(start), width, heldAside.begin());
    int k = start;
    // With order {2, 0, 1}, data row 1 is held aside, row 3 is copied into row 1 and row 2 into
    // row 3; then source(1) is the start, so the held row goes into row 2. Text offsets move with
    // their slots, and the arena is not touched.
    while (source(k) != start) {
      std::copy_n(rowStart(source(k)), width, rowStart(k));
      placed[static_cast<std::size_t>(k)] = 1;
      k = source(k);
    }
    std::copy_n(heldAside.begin(), width, rowStart(k));
    placed[static_cast<std::size_t>(k)] = 1;
  }
  if (!hiddenRows_.empty()) {
    std::vector<char> hidden(static_cast<std::size_t>(rows_), 0);
    // Reads the old marks through rowHidden, which allows for a vector shorter than the grid, and
    // replaces them once all are read.
    for (int k = 0; k < n; ++k) hidden[static_cast<std::size_t>(k + 1)] = rowHidden(source(k) + 1) ? 1 : 0;
    hiddenRows_ = std::move(hidden);
  }
  if (aside_.empty()) return;
  // The inverse of `order`, from old place to new. For {2, 0, 1} it is {1, 2, 0}, so a text kept
  // aside for data row 3 is filed under row 1, where its slot went.
  std::vector<int> target(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) target[static_cast<std::size_t>(source(k))] = k;
  std::unordered_map<std::size_t, std::string> moved;
  for (auto& [at, text] : aside_) {
    const auto row = static_cast<int>(at / width);
    const auto column = static_cast<int>(at % width);
    const int to = row >= 1 ? target[static_cast<std::size_t>(row - 1)] + 1 : row;
    moved.emplace(index(to, column), std::move(text));
  }
  aside_ = std::move(moved);
}

// With row 3 of rows 0 to 5 hidden, starting at 2 gives 2, 4, 5. A negative start counts as 0.
std::vector<int> shownRowsFrom(const Grid& grid, int row) {
  std::vector<int> rows;
  for (int r = std::max(row, 0); r < grid.rowCount(); ++r) {
    if (grid.rowHeight(r) > 0) rows.push_back(r);
  }
  return rows;
}

void numberRows(Grid& grid) {
  for (int r = 1; r < grid.rowCount(); ++r) grid.setInteger(r, 0, r - 1);
}

void setupRowNumberColumn(Grid& grid) {
  // The calls below ignore a column outside the grid, so column 0 must exist first.
  if (grid.columnCount() < 1) grid.setColumnCount(1);
  grid.setColumnFormat(0, CellFormat::Integer);
  grid.setCell(0, 0, std::string_view("序号"));
  grid.setColumnWidth(0, 35);
  grid.setAlignment(0, 0, grid.rowCount() - 1, 0, Align::Right);
}

}  // namespace views
