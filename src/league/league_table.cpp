/*
 * Moves records between a save and a grid as a LeagueTable's column list directs. Loading decodes
 * record k into row k + 1 and leaves a snapshot of its text slots and, if the table asks, of the
 * bits no column covers. Storing uses that snapshot, so a load has to come first for those bits to
 * survive. encodeRecord is the writer shared by storeLeagueTable, which feeds it grid rows, and
 * fillLeagueRecord, which feeds it generated cells. Grid column 0 holds the record number, so
 * entry i of the column list is grid column i + 1.
 */
#include "league/league_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "views/cell_number.h"

namespace league {

using container::FieldSpec;
using container::SaveTables;
using container::TableId;
using container::TableRegion;

namespace {

// The strides that turn a team or player pointer into a record index and back; a wrong one would
// shift the references of all records but the first.
constexpr std::size_t kTeamRecordSize = 764;
constexpr std::size_t kPlayerRecordSize = container::kPlayerRecordSize;

// 32 bits are a case of their own because shifting a 32-bit value by 32 is undefined.
std::uint32_t fieldMask(int bits) { return bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u); }

// Bit position of a field inside its aligned word.
int wordShift(const FieldSpec& f) { return static_cast<int>(8 * (f.offset % 4) + f.shift); }
// A field at offset 25 with shift 3 lies in word 6, and wordShift puts it at bit 8 * 1 + 3 = 11
// there.
std::size_t wordIndex(const FieldSpec& f) { return f.offset / 4; }

// Texts, references and reals fill the 32 bits at their offset; shift and bits have a meaning for
// Integer fields alone.
bool isWholeWord(FieldKind kind) { return kind != FieldKind::Integer; }

// Bits of each aligned word that some column covers.
std::vector<std::uint32_t> coveredBits(const LeagueTable& table, std::size_t words) {
  std::vector<std::uint32_t> covered(words, 0);
  for (const LeagueColumn& c : table.columns) {
    const std::size_t w = wordIndex(c.field);
    if (w >= words) continue;
    if (isWholeWord(c.kind)) {
      covered[w] = 0xFFFFFFFFu;
    } else {
      // The mask is shifted in 64 bits and then cut to 32, so a field never claims bits of the
      // next word.
      const int shift = wordShift(c.field);
      if (shift < 32)
        covered[w] |= static_cast<std::uint32_t>((std::uint64_t{fieldMask(c.field.bits)} << shift) & 0xFFFFFFFFu);
    }
  }
  return covered;
}

// A table's first byte and its stride: record n starts at start + n * recordSize. The default
// stride of 1 keeps the division in loadCell defined.
struct RefTarget {
  std::int64_t start = 0;
  std::int64_t recordSize = 1;
};

// Whatever is not TeamRef is taken as a player reference, so of() is to be asked for the two
// reference kinds only.
struct References {
  RefTarget teams, players;
  const RefTarget& of(FieldKind kind) const { return kind == FieldKind::TeamRef ? teams : players; }
};

// Worked out again for each load, store or filled record, since the starts belong to the save at
// hand.
References referencesOf(const TableRegion& teams, const TableRegion& players) {
  return {{static_cast<std::int64_t>(teams.start), static_cast<std::int64_t>(kTeamRecordSize)},
          {static_cast<std::int64_t>(players.start), static_cast<std::int64_t>(kPlayerRecordSize)}};
}

// Drops the fraction towards zero (-3.7 gives -3). NaN and infinities become 0, and values near
// the 64-bit limits are clamped, because converting a double out of range is undefined.
std::int64_t truncateReal(float value) {
  if (!std::isfinite(value)) return 0;
  const double v = std::trunc(static_cast<double>(value));
  if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

// Isolates the raw bits first, then applies the column's rules in a fixed order: its own decoder,
// sign, none code, bias.
std::int64_t decodeInteger(const LeagueColumn& c, std::span<const std::uint8_t> record) {
  const FieldSpec& f = c.field;
  std::uint32_t raw = container::readWord(record, f.offset);
  // The word is read from the field's own offset, so a one-byte field at offset 25 also brings in
  // the three bytes after it; they are masked off here.
  if (f.width < 4) raw &= fieldMask(8 * f.width);
  raw = (raw >> f.shift) & fieldMask(f.bits);
  // A column's own decoder gets the raw bits and has the last word: sign, none code and bias are
  // not applied to its result.
  if (c.decode) return c.decode(raw);
  std::int64_t value = raw;
  // Two's complement within the field's width: 255 in 8 bits becomes 255 - 256 = -1.
  if (c.isSigned && f.bits > 0 && (raw >> (f.bits - 1)) != 0) value -= std::int64_t{1} << f.bits;
  // A whole 32-bit word is read as the field codec reads one: signed.
  if (f.bits == 32) value = static_cast<std::int32_t>(raw);
  // Compared with the raw bits, before the bias: with a none code of 127, a stored 127 shows as -1
  // whatever the bias is.
  if (c.noneCode != kNoNoneCode && static_cast<std::int64_t>(raw) == c.noneCode) return -1;
  if (c.isSigned && value < 0) return -1;
  return value + c.bias;
}

// The way back from decodeInteger, with the bias taken off: for a bias of 1950, a shown 1996 is
// stored as 46. The result is not masked to the field's width.
std::int64_t encodeInteger(const LeagueColumn& c, std::int64_t shown) {
  if (c.encode) return c.encode(shown);
  if (c.noneCode != kNoNoneCode && shown == -1) return c.noneCode;
  std::int64_t stored = shown - c.bias;
  // Wraps a negative into the field's width: -1 in 8 bits is stored as 255.
  if (c.isSigned && stored < 0) stored += std::int64_t{1} << c.field.bits;
  return stored;
}

// Text slots are appended to the snapshot as they are met, so the caller must go through the
// columns in list order; encodeRecord numbers its texts the same way.
std::string loadCell(const LeagueColumn& c, std::span<const std::uint8_t> record, std::size_t recordPosition,
                     const References& refs, const container::StringPool& pool, container::LoadSnapshot& snapshot) {
  // Pointers are resolved against the place they are stored at, so the position in the save is
  // needed and not just the offset in the record.
  const std::size_t position = recordPosition + c.field.offset;
  switch (c.kind) {
    case FieldKind::Text: {
      container::ReadTextResult read = pool.readText(position, record, c.field.offset);
      snapshot.texts.push_back(std::move(read.slot));
      return std::move(read.text);
    }
    case FieldKind::TeamRef:
    case FieldKind::PlayerRef: {
      const auto value = static_cast<std::int32_t>(container::readWord(record, c.field.offset));
      if (c.zeroIsNone && value == 0) return "-1";
      const RefTarget& target = refs.of(c.kind);
      // With teams starting at 1000, a pointer to 2528 shows as (2528 - 1000) / 764 = 2.
      return std::to_string((container::pointerTarget(position, value) - target.start) / target.recordSize);
    }
    case FieldKind::Real: {
      const float value = std::bit_cast<float>(container::readWord(record, c.field.offset));
      return c.realShownTruncated ? std::to_string(truncateReal(value)) : views::formatSingle(value);
    }
    case FieldKind::Integer:
      break;
  }
  return std::to_string(decodeInteger(c, record));
}

// Encodes one row into a record; texts go through `writeText(column, position, text)`.
template <typename TextWriter>
void encodeRecord(const LeagueTable& table, const RowCells& cells, std::span<std::uint8_t> record,
                  std::size_t recordPosition, const References& refs, std::span<const std::uint32_t> keptBits,
                  TextWriter&& writeText) {
  // Builds the whole record in memory as 32-bit words and writes it at the end. Room is for 64
  // words, so a record may have up to 256 bytes.
  const std::size_t words = record.size() / 4;
  std::array<std::uint64_t, 64> sums{};
  // Starts from the kept bits, or from 0 when there are none: bits no column covers are then
  // written as 0.
  for (std::size_t w = 0; w < words && w < sums.size(); ++w) sums[w] = w < keptBits.size() ? keptBits[w] : 0;
  // Text slots are numbered over all text columns, as the loader keeps them.
  std::vector<int> textSlot(table.columns.size(), -1);
  int textIndex = 0;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    // Numbered here in column order, before the sort below, to match the order in which loadCell
    // saved the slots.
    if (table.columns[i].kind == FieldKind::Text) textSlot[i] = textIndex++;
  }
  // Fields are written in record order, whatever the column order: new
  // texts reach the string pool in that order, so a row's first name is
  // appended before its last name, as the game's own tools do.
  std::vector<std::size_t> order(table.columns.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A stable sort leaves columns that share an offset in list order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return table.columns[a].field.offset < table.columns[b].field.offset;
  });
  for (const std::size_t i : order) {
    const LeagueColumn& c = table.columns[i];
    const int column = static_cast<int>(i) + 1;
    const int thisText = textSlot[i];
    const std::size_t w = wordIndex(c.field);
    if (w >= words || w >= sums.size()) continue;
    const std::size_t position = recordPosition + c.field.offset;
    switch (c.kind) {
      case FieldKind::Text:
        // Whole-word kinds assign, replacing what the word held, whereas Integer fields add to it.
        sums[w] = static_cast<std::uint32_t>(writeText(thisText, position, cells.text(column)));
        break;
      case FieldKind::TeamRef:
      case FieldKind::PlayerRef: {
        const std::int64_t index = cells.integer(column);
        // Mirrors loadCell, which shows a zero pointer as -1 for such columns.
        if (c.zeroIsNone && index == -1) {
          sums[w] = 0;
        } else {
          const RefTarget& target = refs.of(c.kind);
          // Wrapping arithmetic: only the low 32 bits of the pointer are stored.
          const auto aimed = static_cast<std::int64_t>(static_cast<std::uint32_t>(
              static_cast<std::uint64_t>(target.start) +
              static_cast<std::uint64_t>(index) * static_cast<std::uint64_t>(target.recordSize)));
          // The pointer is encoded for the position it will be stored at, so the same index gives
          // different words in different records.
          sums[w] = static_cast<std::uint32_t>(container::encodePointer(position, aimed));
        }
        break;
      }
      case FieldKind::Real:
        sums[w] = std::bit_cast<std::uint32_t>(views::cellSingle(cells.text(column)));
        break;
      case FieldKind::Integer: {
        const auto stored = static_cast<std::uint64_t>(encodeInteger(c, cells.integer(column)));
        const int shift = wordShift(c.field);
        // Adding equals setting the bits only while the value fits its field, the fields do not
        // overlap and kept bits exclude covered ones; otherwise a carry would reach the
        // neighbouring bits.
        if (shift < 64) sums[w] += stored << shift;
        break;
      }
    }
  }
  for (std::size_t w = 0; w < words && w < sums.size(); ++w) {
    container::writeLeUint(record, 4 * w, 4, sums[w] & 0xFFFFFFFFu);
  }
  // Runs after the words are written, so the hook sees the finished record and can override what
  // the columns gave.
  if (table.completeRecord) table.completeRecord(cells, record);
}

// Entry 0 of the list belongs to column 1. An empty list, or one too short to reach the column,
// leaves the column's own bound in force.
std::int64_t boundFromLimits(std::string_view limits, int column, std::int64_t fallback) {
  if (limits.empty()) return fallback;
  const std::vector<long long> values = views::parseColumnLimits(std::string(limits));
  const auto at = static_cast<std::size_t>(column - 1);
  return at < values.size() ? values[at] : fallback;
}

}  // namespace

// Reads from the grid when there is one, else from the plain list, where column 1 is entry 0. The
// empty string is static so that the returned reference outlives the call.
const std::string& RowCells::text(int column) const {
  if (grid_) return grid_->cell(row_, column);
  static const std::string kEmpty;
  const auto at = static_cast<std::size_t>(column - 1);
  return column >= 1 && at < cells_.size() ? cells_[at] : kEmpty;
}

std::int64_t RowCells::integer(int column) const { return views::cellInteger(text(column)); }

void setupLeagueColumns(const LeagueTable& table, views::Grid& grid) {
  grid.setColumnCount(static_cast<int>(table.columns.size()) + 1);
  views::setupRowNumberColumn(grid);
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const int column = static_cast<int>(i) + 1;
    grid.setCell(0, column, std::string(table.columns[i].title));
    // A width of 0 leaves the grid's own width alone.
    if (table.columns[i].width > 0) grid.setColumnWidth(column, table.columns[i].width);
  }
}

// Fills the cells from column 1 on; column 0, by which storeLeagueTable finds the record again, is
// not written here.
void loadLeagueTable(const LeagueTable& table, SaveTables& tables, TableId id, views::Grid& grid) {
  container::TableData& data = tables.table(id);
  const std::size_t count = data.records.count();
  const std::size_t words = data.region.recordSize / 4;
  const std::vector<std::uint32_t> covered = coveredBits(table, words);
  const References refs = referencesOf(tables.region(TableId::Teams), tables.region(TableId::Players));
  // Old snapshots are dropped first: loadCell appends, so leftovers would shift the slot numbers
  // on a second load.
  data.snapshots.assign(count, {});
  for (std::size_t k = 0; k < count; ++k) {
    const auto record = data.records.record(k);
    container::LoadSnapshot& snapshot = data.snapshots[k];
    const int row = static_cast<int>(k) + 1;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      grid.setCell(row, static_cast<int>(i) + 1,
                   loadCell(table.columns[i], record, data.recordOffset(k), refs, tables.pool(), snapshot));
    }
    if (table.keepUncoveredBits) {
      snapshot.keptBits.resize(words);
      // The complement of what columns cover: if they cover bits 0 to 7 of a word, its upper 24
      // bits are kept.
      for (std::size_t w = 0; w < words; ++w) snapshot.keptBits[w] = container::readWord(record, 4 * w) & ~covered[w];
    }
  }
}

// Each row goes to the record its column 0 names, not to the one at its place, so sorted rows
// still reach their own records. If two rows name one record, the later row wins.
void storeLeagueTable(const LeagueTable& table, SaveTables& tables, TableId id, const views::Grid& grid) {
  container::TableData& data = tables.table(id);
  const std::size_t count = data.records.count();
  const References refs = referencesOf(tables.region(TableId::Teams), tables.region(TableId::Players));
  container::StringPool& pool = tables.pool();
  const container::LoadSnapshot noSnapshot;
  const container::TextSlot noSlot;
  for (std::size_t r = 1; r <= count; ++r) {
    const int row = static_cast<int>(r);
    // A row whose number is missing or outside the table belongs to no
    // record; reading it as record 0 would overwrite that record.
    const std::optional<std::size_t> number = views::recordNumber(grid.cell(row, 0));
    if (!number || *number >= count) continue;
    const std::size_t index = *number;
    // Looked up by record number as well, since snapshots follow the records and not the rows.
    // Without one, texts get an empty slot and no bits are kept.
    const container::LoadSnapshot& snapshot = index < data.snapshots.size() ? data.snapshots[index] : noSnapshot;
    const std::span<const std::uint32_t> kept =
        table.keepUncoveredBits ? std::span<const std::uint32_t>(snapshot.keptBits) : std::span<const std::uint32_t>();
    encodeRecord(table, RowCells(grid, row), data.records.record(index), data.recordOffset(index), refs, kept,
                 [&](int textIndex, std::size_t position, const std::string& text) {
                   const auto t = static_cast<std::size_t>(textIndex);
                   const container::TextSlot& slot = t < snapshot.texts.size() ? snapshot.texts[t] : noSlot;
                   // A table's own text writer replaces the pool's entirely and gets the slot
                   // saved at load.
                   return table.writeText ? table.writeText(pool, position, text, slot)
                                          : pool.writeText(position, text, slot);
                 });
  }
}

// Later sources win: the column's own bounds, then the table's limit lists for Integer cells, then
// the record count for columns that follow one. The column must be a valid one from 1 up.
ColumnBounds boundsOf(const LeagueTable& table, int column, const views::CheckContext& context) {
  const LeagueColumn& c = table.columns[static_cast<std::size_t>(column - 1)];
  ColumnBounds bounds{c.minimum, c.maximum};
  if (c.cell == views::CellKind::Integer) {
    bounds.maximum = boundFromLimits(table.maximumLimits, column, bounds.maximum);
    bounds.minimum = boundFromLimits(table.minimumLimits, column, bounds.minimum);
  }
  if (c.limit != RecordLimit::Fixed) {
    // Indices count from 0, so 30 teams allow up to 29.
    bounds.maximum = (c.limit == RecordLimit::Teams ? context.teamCount : context.playerCount) - 1;
    // Goes back to the column's own minimum, undoing what a limit list may have set.
    bounds.minimum = c.minimum;
  }
  return bounds;
}

views::CheckOutcome checkLeagueCell(const LeagueTable& table, const views::CheckContext& context,
                                    const views::Grid& grid, int row, int column, const std::string& text) {
  // Column 0, columns past the list and unchecked ones keep their text. This also guards the
  // indexing below and in boundsOf.
  if (column < 1 || static_cast<std::size_t>(column) > table.columns.size() ||
      !table.columns[static_cast<std::size_t>(column - 1)].checked) {
    return views::keepCellText(text);
  }
  const LeagueColumn& c = table.columns[static_cast<std::size_t>(column - 1)];
  const ColumnBounds bounds = boundsOf(table, column, context);
  views::CheckOutcome outcome =
      views::checkCellValue(grid.textBeforeEdit, c.cell, text, bounds.maximum, bounds.minimum);
  // The table's own check gets no say once the general check has put the old text back.
  if (table.ownCheck && outcome.result != views::CheckResult::PutBack) {
    outcome = table.ownCheck(grid, row, column, std::move(outcome));
  }
  return outcome;
}

// Joins the titles of all columns touching the byte with "/", in column order; a byte no column
// covers gives an empty string.
std::string describeLeagueByte(const LeagueTable& table, std::size_t offsetInRecord) {
  std::string titles;
  for (const LeagueColumn& c : table.columns) {
    std::size_t first = c.field.offset;
    std::size_t last = c.field.offset + 3;
    if (!isWholeWord(c.kind)) {
      const std::size_t base = wordIndex(c.field) * 4;
      const auto shift = static_cast<std::size_t>(wordShift(c.field));
      first = base + shift / 8;
      // A 13-bit field at offset 16 with shift 5 ends at bit 17 of its word, so it spans bytes 16
      // to 18.
      last = base + (shift + c.field.bits - 1) / 8;
    }
    if (offsetInRecord < first || offsetInRecord > last) continue;
    if (!titles.empty()) titles += "/";
    titles += c.title;
  }
  return titles;
}

// Makes up a cell text for every column and sends the row through encodeRecord, so generated
// records follow the same layout as stored ones.
void fillLeagueRecord(const LeagueTable& table, container::SyntheticSave& save, std::size_t recordPosition,
                      std::span<std::uint8_t> record, container::NameKind names) {
  const auto& teams = save.region(TableId::Teams);
  const auto& players = save.region(TableId::Players);
  const auto teamCount = static_cast<std::int64_t>(teams.count);
  const auto playerCount = static_cast<std::int64_t>(players.count);
  // Both ends belong to the range, hence the + 1; equal or reversed bounds give low. The span is
  // clamped because the random bound has 32 bits.
  const auto pick = [&save](std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    const std::uint32_t bound = span > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(span);
    return low + static_cast<std::int64_t>(save.random(bound));
  };

  std::vector<std::string> cells(table.columns.size());
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const LeagueColumn& c = table.columns[i];
    const int column = static_cast<int>(i) + 1;
    switch (c.kind) {
      case FieldKind::Text:
        // A name kind set on the column goes before the caller's; Other means the column sets
        // none.
        cells[i] = save.fictionalName(c.sampleName != container::NameKind::Other ? c.sampleName : names);
        break;
      case FieldKind::TeamRef:
      case FieldKind::PlayerRef: {
        const std::int64_t count = c.kind == FieldKind::TeamRef ? teamCount : playerCount;
        const bool none = count == 0 || (c.zeroIsNone && save.random(8) == 0);
        // With no records to point at, a column that cannot show none gets index 0.
        cells[i] = std::to_string(none && c.zeroIsNone ? -1 : pick(0, std::max<std::int64_t>(count - 1, 0)));
        break;
      }
      case FieldKind::Real: {
        // Quarters have an exact binary form and at most six digits here.
        const float value = static_cast<float>(save.random(40000)) / 4.0f;
        cells[i] = c.realShownTruncated ? std::to_string(truncateReal(std::trunc(value))) : views::formatSingle(value);
        break;
      }
      case FieldKind::Integer: {
        std::int64_t minimum = c.minimum, maximum = c.maximum;
        if (c.cell == views::CellKind::Integer) {
          maximum = boundFromLimits(table.maximumLimits, column, maximum);
          minimum = boundFromLimits(table.minimumLimits, column, minimum);
        }
        // A sampleMaximum of 0 means unset; another value overrides the limit list too.
        if (c.sampleMaximum != 0) maximum = c.sampleMaximum;
        cells[i] = std::to_string(pick(minimum, maximum));
        break;
      }
    }
  }
  // The hook comes once all cells are filled and before encoding, so it can make cells agree with
  // one another.
  if (table.adjustSample) table.adjustSample(cells);

  const std::size_t words = record.size() / 4;
  std::vector<std::uint32_t> kept;
  if (table.keepUncoveredBits) {
    const std::vector<std::uint32_t> covered = coveredBits(table, words);
    kept.resize(words);
    // Taken from the bytes the caller passed in, before encodeRecord overwrites the words that
    // hold them.
    for (std::size_t w = 0; w < words; ++w) kept[w] = container::readWord(record, 4 * w) & ~covered[w];
  }
  encodeRecord(
      table, RowCells(cells), record, recordPosition, referencesOf(teams, players), kept,
      [&save](int, std::size_t position, const std::string& text) { return save.textPointer(position, text); });
}

// Sets the column count and a width of 60, column 0 included; titles are left alone.
void setupLocatedColumns(views::Grid& grid, int columnCount) {
  grid.setColumnCount(columnCount);
  for (int column = 0; column < columnCount; ++column) grid.setColumnWidth(column, 60);
}

}  // namespace league
