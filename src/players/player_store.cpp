#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "players/player_columns.h"
#include "players/player_fields.h"
#include "players/player_table.h"
#include "views/cell_number.h"

namespace players {

namespace {

constexpr int kFreeAgentColumn = 59;

using Words = std::array<std::uint32_t, kRecordWords>;

int dataRows(const views::Grid& grid, std::size_t count) {
  return static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0))));
}

// The record index column 0 of a row names, or nothing when it names no
// record of the table.
std::optional<std::size_t> recordOfRow(const views::Grid& grid, int row, std::size_t count) {
  // "3a" or " 3" names no record: read as 3 it would overwrite record 3.
  const std::optional<std::size_t> index = views::recordNumber(grid.cell(row, 0));
  if (!index || *index >= count) return std::nullopt;
  return index;
}

// The free-agent list holds, in row order, a pointer to every category-1
// player whose column 59 reads 1, as many as it has entry positions; its
// other bytes are 0 except the live count at size - 8 and size - 7.
void rebuildPointerList(container::SaveTables& tables, const views::Grid& grid) {
  container::PlayerPointerList& list = tables.pointerList();
  if (list.size < 8 || list.bytes.size() != list.size) return;
  const container::TableData& players = tables.table(container::TableId::Players);
  const std::size_t count = players.records.count();

  std::vector<int> indexes;
  container::Bytes bytes(list.size, 0);
  for (int row = 1; row <= dataRows(grid, count) && indexes.size() < list.positions; ++row) {
    if (views::cellInteger(grid.cell(row, kFreeAgentColumn)) != 1) continue;
    const std::optional<std::size_t> index = recordOfRow(grid, row, count);
    if (!index) continue;
    const std::size_t at = 4 * indexes.size();
    const auto target = static_cast<std::int64_t>(players.recordOffset(*index));
    container::writeLeUint(bytes, at, 4, static_cast<std::uint32_t>(container::encodePointer(list.start + at, target)));
    indexes.push_back(static_cast<int>(*index));
  }
  bytes[list.size - 8] = static_cast<std::uint8_t>(indexes.size() & 0xFF);
  bytes[list.size - 7] = static_cast<std::uint8_t>((indexes.size() >> 8) & 0xFF);
  list.bytes = std::move(bytes);
  list.storedLiveCount = static_cast<std::uint32_t>(indexes.size());
  list.playerIndexes = std::move(indexes);
}

Words keptWords(const container::LoadSnapshot& snapshot) {
  Words words{};
  std::size_t whole = 0, partial = 0;
  for (const KeptPart& part : playerKeptParts()) {
    if (part.whole) {
      if (whole < snapshot.keptWords.size()) words[part.word] = snapshot.keptWords[whole];
      ++whole;
    } else {
      if (partial < snapshot.keptBits.size()) words[part.word] = snapshot.keptBits[partial];
      ++partial;
    }
  }
  return words;
}

}  // namespace

void storePlayerTable(container::SaveTables& tables, container::TableId category, const views::Grid& grid) {
  if (category == container::TableId::Players) rebuildPointerList(tables, grid);

  container::TableData& data = tables.table(category);
  const std::size_t count = data.records.count();
  const ReferencedTables referenced = ReferencedTables::of(tables);
  container::StringPool& pool = tables.pool();
  const container::LoadSnapshot notLoaded;
  const container::TextSlot noText;

  for (int row = 1; row <= dataRows(grid, count); ++row) {
    const std::optional<std::size_t> k = recordOfRow(grid, row, count);
    if (!k) continue;
    const container::LoadSnapshot& snapshot = *k < data.snapshots.size() ? data.snapshots[*k] : notLoaded;
    const std::size_t position = data.recordOffset(*k);
    Words words = keptWords(snapshot);
    std::size_t textIndex = 0;
    // Columns in ascending order: the three names reach the string pool
    // as "姓", "名", "昵称", so new texts are appended in that order.
    for (const PlayerColumn& column : playerColumns()) {
      const std::string& cell = grid.cell(row, column.number);
      switch (column.kind) {
        case FieldKind::FreeAgent:
          break;
        case FieldKind::Text: {
          const container::TextSlot& slot = textIndex < snapshot.texts.size() ? snapshot.texts[textIndex] : noText;
          ++textIndex;
          words[column.word()] +=
              static_cast<std::uint32_t>(pool.writeText(position + column.field.offset, cell, slot));
          break;
        }
        default:
          words[column.word()] += encodePlayerField(column, cell, position, referenced);
      }
    }
    const std::span<std::uint8_t> record = data.records.record(*k);
    for (std::size_t w = 0; w < kRecordWords; ++w) container::writeLeUint(record, 4 * w, 4, words[w]);
  }
}

}  // namespace players
