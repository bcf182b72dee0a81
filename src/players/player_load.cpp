/*
 * Fills a player grid from a category's records and keeps, per record, what storing needs to
 * rebuild it: words and bits that the kept-part list names, and the slots its texts came from.
 * Free-agent flags come from the pointer list instead, in a second pass after the rows are filled.
 */
#include <algorithm>

#include "players/player_columns.h"
#include "players/player_fields.h"
#include "players/player_table.h"

namespace players {

namespace {

constexpr int kFreeAgentColumn = 59;

// Values are kept without their word numbers, so storing must walk playerKeptParts() in the same
// order. Parts whole, partial, whole give two keptWords and one keptBits. Masked bits stay
// unshifted: 0xABCD1234 under mask 0xFF is kept as 0x34.
container::LoadSnapshot keptParts(container::ByteSpan record) {
  container::LoadSnapshot snapshot;
  for (const KeptPart& part : playerKeptParts()) {
    const std::uint32_t word = container::readWord(record, 4 * part.word);
    if (part.whole) {
      snapshot.keptWords.push_back(word);
    } else {
      snapshot.keptBits.push_back(word & part.mask);
    }
  }
  return snapshot;
}

}  // namespace

void loadPlayerTable(container::SaveTables& tables, container::TableId category, views::Grid& grid) {
  container::TableData& data = tables.table(category);
  // Row 0 holds the titles, so 301 rows take at most 300 records. The clamp to 0 keeps an empty
  // grid's -1 from becoming a huge unsigned count.
  const std::size_t count =
      std::min<std::size_t>(data.records.count(), static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0)));
  const ReferencedTables referenced = ReferencedTables::of(tables);
  const container::StringPool& pool = tables.pool();

  // Sized by records, not rows: a record beyond the grid's last row gets an empty snapshot.
  data.snapshots.assign(data.records.count(), {});
  for (std::size_t k = 0; k < count; ++k) {
    const container::ByteSpan record = data.records.record(k);
    const std::size_t position = data.recordOffset(k);
    const int row = static_cast<int>(k) + 1;
    container::LoadSnapshot snapshot = keptParts(record);
    for (const PlayerColumn& column : playerColumns()) {
      switch (column.kind) {
        case FieldKind::Text: {
          container::ReadTextResult text = pool.readText(position + column.field.offset, record, column.field.offset);
          grid.setCell(row, column.number, std::move(text.text));
          // Slots are matched to text columns by position alone, so loading and storing must visit
          // the columns in the same order.
          snapshot.texts.push_back(std::move(text.slot));
          break;
        }
        case FieldKind::FreeAgent:
          // Clears a flag left from an earlier load before the second pass sets the listed players
          // to 1.
          grid.setCell(row, column.number, std::string("0"));
          break;
        default:
          grid.setCell(row, column.number, decodePlayerField(column, record, position, referenced));
      }
    }
    data.snapshots[k] = std::move(snapshot);
  }

  if (category == container::TableId::Players) {
    for (int index : tables.pointerList().playerIndexes) {
      // Index 4 marks row 5; an index that is negative or past the loaded rows is skipped.
      if (index >= 0 && static_cast<std::size_t>(index) < count)
        grid.setCell(index + 1, kFreeAgentColumn, std::string("1"));
    }
  }
}

}  // namespace players
