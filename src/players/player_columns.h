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

// A named run of columns that one filter check box shows or hides.
struct ColumnGroup {
  int number = 0;              // 1..13
  std::string_view name;       // check box text
  std::string_view boxSuffix;  // check box name after "球员N_"
  int firstColumn = 0;
  int count = 0;
};

// The six player tables and the names of their grid and filter controls.
struct PlayerCategoryInfo {
  container::TableId table;
  std::string_view tab;
  std::string_view gridName;
  std::string_view groupBoxName;
  std::string_view labelName;
};

using PlayerColumn = tables::Column;

// Columns 1..388 in order: playerColumns()[n - 1] is column n.
std::span<const tables::Column> playerColumns();
const tables::Column& playerColumn(int number);
// The group 1..13 of column 1..388.
int playerGroupOf(int number);
std::span<const ColumnGroup> playerColumnGroups();
std::span<const PlayerCategoryInfo> playerCategories();
// Check box name of a group's filter above the grid of category 1..6,
// e.g. "球员6_护具".
std::string playerFilterBoxName(int category, int group);

// Bits of the record that no column shows and that a save keeps as loaded.
std::span<const tables::KeptPart> playerKeptParts();

// The six player tables, category 1 first.
std::span<const tables::Table> playerTables();
const tables::Table& playerTable(container::TableId category);

// Names the column(s) that show a byte of the record, or "kept bits" when
// none does; for messages such as verify's.
std::string describePlayerByte(std::size_t offsetInRecord);

// Shows (width 80) or hides (width 0) the columns of group 1..13; hidden
// columns keep their values.
void applyPlayerFilter(views::Grid& grid, int group, bool shown);

}  // namespace players
