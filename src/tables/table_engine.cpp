/*
 * Carries a table's records into a grid and back, and checks the cells in between. Grid row 0
 * holds the titles and column 0 the record number, so columns[i] sits in grid column i + 1
 * throughout. Loading decodes each record into its row and leaves a snapshot of what the cells
 * can't show: the kept bits and the text pointers. Storing starts each record from its snapshot
 * and adds the columns' shares, so both sides must derive the kept words and the order of the text
 * columns from the same table. The grid needs its columns and rows before loading, which fills
 * only the rows it finds.
 */
#include "tables/table_engine.h"

#include <algorithm>
#include <optional>

#include "views/cell_number.h"
#include "views/record_order.h"

namespace tables {

using container::SaveTables;

// The bits a column takes up in its own word; 5 bits at shift 3 give 31 << 3 = 0xF8. A field that
// starts past the word takes none.
std::uint32_t wordMask(const Column& column) {
  if (column.kind == FieldKind::Detached) return 0;
  const int shift = wordShift(column.field);
  if (shift >= 32) return 0;
  // Worked out in 64 bits because shifting a 32-bit 1 by 32 is undefined. Bits pushed past the
  // word are cut off: 8 bits at shift 28 leave 0xF0000000.
  const std::uint64_t bits = column.field.bits >= 32 ? 0xFFFFFFFFULL : ((1ULL << column.field.bits) - 1);
  return static_cast<std::uint32_t>((bits << shift) & 0xFFFFFFFFULL);
}

// A listed cell outside the list reads as empty text; a grid is asked directly, with no range test
// here.
std::string RowCells::text(int column) const {
  if (grid_) return grid_->cell(row_, column);
  const auto at = static_cast<std::size_t>(column - 1);
  return column >= 1 && at < cells_.size() ? cells_[at] : std::string();
}

std::int64_t RowCells::integer(int column) const {
  // Only an integer column's slot may be read this way: a rating's slot, for one, is the bit
  // pattern of a single. The cast restores the sign, so 0xFFFFFFFF reads as -1.
  if (grid_ && grid_->columnFormat(column) == views::CellFormat::Integer) {
    if (const std::optional<std::uint32_t> bits = grid_->storedBits(row_, column))
      return static_cast<std::int32_t>(*bits);
  }
  return views::cellInteger(text(column));
}

// The union of the columns' masks, word by word. Columns that overlap count once, and a field
// beyond the record's words is passed over.
std::vector<std::uint32_t> coveredBits(const Table& table, std::size_t words) {
  std::vector<std::uint32_t> covered(words, 0);
  for (const Column& c : table.columns) {
    const std::size_t w = wordIndex(c.field);
    if (w < words) covered[w] |= wordMask(c);
  }
  return covered;
}

// One mask per record word, with a 1 for each bit to carry over from the file. Shares are added to
// the kept bits, not laid over them, so a listed part must stay clear of the plain fields in its
// word: a kept 1 plus a share of 1 would carry into the next bit.
std::vector<std::uint32_t> keptMasks(const Table& table, std::size_t words) {
  std::vector<std::uint32_t> masks(words, 0);
  switch (table.kept) {
    case KeptBits::None:
      break;
    case KeptBits::Uncovered: {
      const std::vector<std::uint32_t> covered = coveredBits(table, words);
      // A word with columns on its low byte keeps 0xFFFFFF00; a word no column touches is kept
      // whole.
      for (std::size_t w = 0; w < words; ++w) masks[w] = ~covered[w];
      break;
    }
    case KeptBits::Listed:
      for (const KeptPart& part : table.keptParts) {
        if (part.word < words) masks[part.word] |= part.mask;
      }
      break;
  }
  return masks;
}

void setupColumns(const Table& table, views::Grid& grid) {
  if (!table.decoded()) {
    if (table.untitledColumns <= 0) return;
    grid.setColumnCount(table.untitledColumns);
    for (int column = 0; column < table.untitledColumns; ++column) grid.setColumnWidth(column, 60);
    return;
  }
  grid.setColumnCount(static_cast<int>(table.columns.size()) + 1);
  views::setupRowNumberColumn(grid);
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const int column = static_cast<int>(i) + 1;
    // writePlan compares this format with cellFormatOf again; a column set otherwise is still
    // stored, but through its text instead of its held number.
    grid.setColumnFormat(column, cellFormatOf(table.columns[i]));
    grid.setCell(0, column, table.columns[i].title);
    const int width = table.columns[i].width > 0 ? table.columns[i].width : table.columnWidth;
    if (width > 0) grid.setColumnWidth(column, width);
  }
}

namespace {

// The record words a table keeps bits of. A snapshot holds the kept bits of
// these words only, in this order: most words of a record keep none.
std::vector<std::size_t> wordsWithKeptBits(const Table& table, std::size_t words) {
  // Masks of {0, 0xFF00, 0, 1} give the words {1, 3}. The position in this list is also the
  // position in a snapshot's kept bits.
  const std::vector<std::uint32_t> kept = keptMasks(table, words);
  std::vector<std::size_t> listed;
  for (std::size_t w = 0; w < words; ++w) {
    if (kept[w] != 0) listed.push_back(w);
  }
  return listed;
}

// A record's words as they start before its columns add their shares: a
// snapshot's kept bits at their words, every other word 0 (all of them
// for a record never loaded).
void startFromKeptBits(const std::vector<std::size_t>& keptWords, std::span<const std::uint32_t> snapshotBits,
                       std::span<std::uint32_t> words) {
  std::fill(words.begin(), words.end(), 0U);
  // Without one entry per listed word the bits can't be matched to their words, so the record
  // starts from zeros.
  if (snapshotBits.size() != keptWords.size()) return;
  for (std::size_t i = 0; i < keptWords.size(); ++i) words[keptWords[i]] = snapshotBits[i];
}

}  // namespace

void loadTable(const Table& table, SaveTables& tables, views::Grid& grid) {
  if (!table.decoded()) return;
  container::TableData& data = tables.table(table.id);
  // Row 0 is the title row, so a grid of 41 rows takes at most 40 records. The max with 0 stops an
  // empty grid's -1 from turning into a huge unsigned count.
  const std::size_t count =
      std::min<std::size_t>(data.records.count(), static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0)));
  const std::size_t words = data.region.recordSize / 4;
  const std::vector<std::size_t> keptWords = wordsWithKeptBits(table, words);
  const std::vector<std::uint32_t> kept = keptMasks(table, words);
  const References refs = References::of(tables);
  const container::StringPool& pool = tables.pool();
  // The text columns in column order, the order their kept pointers take.
  std::vector<std::size_t> textColumns;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (table.columns[i].kind == FieldKind::Text) textColumns.push_back(i);
  }
  // Makes room for every record, even those beyond the grid's rows; setLoaded below gives the
  // number really filled.
  data.snapshots.assign(data.records.count(), keptWords.size(), textColumns.size());
  const std::vector<DecodeStep> steps = decodeSteps(table.columns);
  for (std::size_t k = 0; k < count; ++k) {
    const auto record = data.records.record(k);
    const std::size_t position = data.recordOffset(k);
    const std::span<std::int32_t> keptPointers = data.snapshots.keptPointers(k);
    const int row = static_cast<int>(k) + 1;
    decodeRecordInto(steps, record, position, refs, grid, row);
    for (std::size_t t = 0; t < textColumns.size(); ++t) {
      const Column& c = table.columns[textColumns[t]];
      const container::StringPool::ShownText shown = pool.readShownText(
          position + c.field.offset, static_cast<std::int32_t>(container::readWord(record, c.field.offset)));
      grid.setCell(row, static_cast<int>(textColumns[t]) + 1, shown.text);
      keptPointers[t] = shown.keptPointer;
    }
    const std::span<std::uint32_t> keptBits = data.snapshots.keptBits(k);
    for (std::size_t i = 0; i < keptWords.size(); ++i)
      keptBits[i] = container::readWord(record, 4 * keptWords[i]) & kept[keptWords[i]];
  }
  data.snapshots.setLoaded(count);
  // Runs once cells and snapshots are filled, so the hook can replace cells without decoding
  // overwriting them.
  if (table.hooks.afterLoad) table.hooks.afterLoad(tables, table.id, grid);
  grid.releaseSpareRoom();
}

void encodeRecord(const Table& table, const RowCells& cells, std::span<std::uint8_t> record, std::size_t recordPosition,
                  const References& references, std::span<const std::uint32_t> kept, const TextWriter& writeText) {
  const std::size_t words = record.size() / 4;
  // Cells with no held slots get a plan without a grid, in which every number is read from its
  // text.
  const WritePlan plan = writePlan(table, words, cells.heldSlots().empty() ? nullptr : cells.grid());
  std::vector<std::uint32_t> sums(words, 0);
  // `kept` is indexed by record word, unlike a snapshot's shortened list. Words it doesn't reach
  // start at 0, and entries past the record are ignored.
  std::copy_n(kept.begin(), std::min(words, kept.size()), sums.begin());
  writeRecord(table, plan, cells, record, recordPosition, references, sums, writeText);
}

void storeTable(const Table& table, SaveTables& tables, const views::Grid& grid) {
  if (!table.decoded()) return;
  // Comes before the record count, the references and the pool are taken, so that they reflect
  // whatever the hook changes.
  if (table.hooks.beforeStore) table.hooks.beforeStore(tables, table.id, grid);
  container::TableData& data = tables.table(table.id);
  const std::size_t count = data.records.count();
  const int rows =
      static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0))));
  const References refs = References::of(tables);
  container::StringPool& pool = tables.pool();
  const std::size_t words = data.region.recordSize / 4;
  const WritePlan plan = writePlan(table, words, &grid);
  const std::vector<std::size_t> keptWords = wordsWithKeptBits(table, words);
  std::vector<std::uint32_t> sums(words);
  // The snapshot of the record being written; the writer is made once.
  container::LoadSnapshots::Record current;
  // Captures `current` by reference: one writer serves all records, and sees whichever snapshot
  // was assigned last.
  const TextWriter writeText = [&current, &table, &pool](int textIndex, std::size_t position, const std::string& text) {
    const auto t = static_cast<std::size_t>(textIndex);
    const bool loaded = t < current.texts.size();
    if (!table.hooks.writeText) {
      return loaded ? pool.writeLoadedText(position, text, current.texts[t])
                    : pool.writeText(position, text, container::TextSlot{});
    }
    return table.hooks.writeText(pool, position, text,
                                 loaded ? pool.loadedSlot(position, current.texts[t]) : container::TextSlot{});
  };
  // In record order, whatever order a sort left the rows in: new texts
  // reach the string pool in the same order as without the sort.
  for (int row : views::rowsInRecordOrder(grid)) {
    // After a sort, row 1 may hold record 7; its cells must then meet record 7's bytes, position
    // and snapshot, not those of record 0.
    const std::optional<std::size_t> number = views::recordOfRow(grid, row);
    if (row > rows || !number || *number >= count) continue;
    const std::size_t index = *number;
    // Must be set before writeRecord, which calls the text writer that reads it.
    current = data.snapshots[index];
    // `sums` still holds the previous record's totals here; without a fresh start they would be
    // added into this one.
    startFromKeptBits(keptWords, current.keptBits, sums);
    writeRecord(table, plan, RowCells(grid, row), data.records.record(index), data.recordOffset(index), refs, sums,
                writeText);
  }
}

// Column 0, and any column of a table shown without decoding, falls outside the range and sorts as
// numbers.
views::SortKey sortKeyOf(const Table& table, int column) {
  if (column < 1 || column > static_cast<int>(table.columns.size())) return {views::SortKeyKind::Numeric, true};
  const FieldKind kind = table.columns[static_cast<std::size_t>(column - 1)].kind;
  if (kind != FieldKind::Text && kind != FieldKind::Colour) return {views::SortKeyKind::Numeric, true};
  return {views::SortKeyKind::Text, table.textOrder == TextOrder::ExactCase};
}

// The column must be between 1 and the column count; callers test that first. A limit by record
// count replaces the column's own maximum: 32 teams allow up to 31. The later rules can only lower
// it: with clamp 50 and bias 10, a stored 70 shows as 60, so 60 is the most accepted.
ColumnBounds boundsOf(const Table& table, int column, const views::CheckContext& context) {
  const Column& c = table.columns[static_cast<std::size_t>(column - 1)];
  ColumnBounds bounds{c.minimum, c.maximum};
  if (c.limit != RecordLimit::Fixed)
    bounds.maximum = (c.limit == RecordLimit::Teams ? context.teamCount : context.playerCount) - 1;
  // An index past the statistics the file holds shows -1 once the file is
  // opened again, and the next save writes that -1: it points at a record
  // of this file's statistics, whatever file it came from.
  if (c.kind == FieldKind::StatIndex) bounds.maximum = std::min(bounds.maximum, context.statCount - 1);
  // A value above the clamp would be stored as typed, shown as the clamp
  // once the file is reopened and written as the clamp by the next save:
  // an edit that does not survive. The check takes no more than is shown.
  if (c.kind == FieldKind::Integer && c.field.clamp != 0 && !c.decode && !c.inverted)
    bounds.maximum = std::min(bounds.maximum, c.field.clamp + c.bias);
  return bounds;
}

views::CheckOutcome checkCell(const Table& table, const views::CheckContext& context, const views::Grid& grid, int row,
                              int column, const std::string& before, const std::string& text) {
  // The record number: rows are written back through it, so it never changes.
  if (column == 0) return {before, views::CheckResult::PutBack};
  // An unchecked column, or one the table doesn't have, takes the text without any bounds or hook.
  if (column < 1 || static_cast<std::size_t>(column) > table.columns.size() ||
      !table.columns[static_cast<std::size_t>(column - 1)].checked) {
    return views::keepCellText(text);
  }
  const Column& c = table.columns[static_cast<std::size_t>(column - 1)];
  const ColumnBounds bounds = boundsOf(table, column, context);
  views::CheckOutcome outcome = views::checkCellValue(before, c.cell, text, bounds.maximum, bounds.minimum);
  if (table.hooks.ownCheck && outcome.result != views::CheckResult::PutBack)
    outcome = table.hooks.ownCheck(grid, row, column, before, std::move(outcome));
  return outcome;
}

// Tells whether checking a cell's present content would leave it as it is. A held number is tested
// as a number, so most of the work needs no text.
bool checkKeepsCell(const Table& table, const views::CheckContext& context, const views::Grid& grid, int row,
                    int column) {
  bool held = false;
  if (column >= 1 && static_cast<std::size_t>(column) <= table.columns.size()) {
    const Column& c = table.columns[static_cast<std::size_t>(column - 1)];
    const std::optional<std::uint32_t> bits = grid.storedBits(row, column);
    if (!c.checked) return true;
    if (bits) {
      const ColumnBounds bounds = boundsOf(table, column, context);
      held = views::acceptsHeldNumber(c.cell, grid.columnFormat(column), *bits, bounds.maximum, bounds.minimum);
    }
  }
  const std::span<const int> ruled = table.hooks.ownCheckColumns;
  // A number within bounds is settled here unless the hook may rule on its column. With ruled
  // columns {3, 5}, column 4 returns at once; an empty list sends every column on to the hook.
  if (held &&
      (!table.hooks.ownCheck || (!ruled.empty() && std::find(ruled.begin(), ruled.end(), column) == ruled.end())))
    return true;
  const std::string text = grid.cell(row, column);
  // A held number has already passed its bounds, so the hook alone is asked; anything else takes
  // the full check.
  const views::CheckOutcome outcome =
      held ? table.hooks.ownCheck(grid, row, column, text, {text, views::CheckResult::Accepted})
           : checkCell(table, context, grid, row, column, text, text);
  // The text serves as both old and new value, so a put-back cell compares equal too; only the
  // result reveals the refusal.
  return outcome.result != views::CheckResult::PutBack && outcome.text == text;
}

// Titles of all columns with bits in the byte, joined by "/" in column order; empty when there are
// none.
std::string columnTitlesOfByte(const Table& table, std::size_t offsetInRecord) {
  std::string titles;
  for (const Column& c : table.columns) {
    if (c.kind == FieldKind::Detached) continue;
    const std::size_t base = wordIndex(c.field) * 4;
    const auto shift = static_cast<std::size_t>(wordShift(c.field));
    const std::size_t first = base + shift / 8;
    // The last byte is inclusive, hence the - 1: 4 bits at shift 6 are bits 6 to 9, which touch
    // bytes 0 and 1 of the word.
    const std::size_t last = base + (shift + c.field.bits - 1) / 8;
    if (offsetInRecord < first || offsetInRecord > last) continue;
    if (!titles.empty()) titles += "/";
    titles += c.title;
  }
  return titles;
}

std::string describeByte(const Table& table, std::size_t offsetInRecord) {
  if (table.hooks.describeByte) return table.hooks.describeByte(table, offsetInRecord);
  return columnTitlesOfByte(table, offsetInRecord);
}

}  // namespace tables
