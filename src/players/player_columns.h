#pragma once
// The 464-byte player record as 388 grid columns in 13 groups, and the six
// player tables that show it. The columns are one list of table columns
// (tables/column.h) that the shared engine loads, stores and checks; what
// is the player tables' own (the free-agent pointer list, the refused
// free-throw animations, the kept bits, byte descriptions with column
// numbers) are the hooks of their table values.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "container/table_directory.h"
#include "tables/table.h"
#include "views/grid.h"

namespace players {

inline constexpr int kPlayerColumnCount = 388;
inline constexpr int kPlayerGridColumns = kPlayerColumnCount + 1;              // with "序号"
inline constexpr std::size_t kRecordWords = container::kPlayerRecordSize / 4;  // 116
inline constexpr int kFreeAgentColumn = 59;

using PlayerColumn = tables::Column;

// Columns 1..388 in order: playerColumns()[n - 1] is column n.
std::span<const tables::Column> playerColumns();
const tables::Column& playerColumn(int number);

// Bits of the record that no column shows and that a save keeps as loaded.
std::span<const tables::KeptPart> playerKeptParts();

// The six player tables, category 1 first.
std::span<const tables::Table> playerTables();
const tables::Table& playerTable(container::TableId category);

// Names the column(s) that show a byte of the record, or "kept bits" when
// none does; for messages such as verify's.
std::string describePlayerByte(std::size_t offsetInRecord);

}  // namespace players
