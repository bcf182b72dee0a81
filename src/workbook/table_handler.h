#pragma once
// The four operations of one table, as the workbook calls them: column
// setup at start-up, the loader at Open, the writer at Save, and the cell
// check after every edit or pasted cell. Twins share functions and tell
// their table apart by the TableId or the grid's tag.
#include <string>
#include <vector>

#include "container/save_tables.h"
#include "container/table_directory.h"
#include "views/cell_check.h"
#include "views/grid.h"

namespace workbook {

struct TableHandler {
  container::TableId table;
  void (*setupColumns)(views::Grid& grid) = nullptr;
  // Fills the grid (already sized to count + 1 rows and numbered) and the
  // table's LoadSnapshots.
  void (*load)(container::SaveTables& tables, container::TableId table, views::Grid& grid) = nullptr;
  // Rebuilds the table's records (row -> record through column 0).
  void (*store)(container::SaveTables& tables, container::TableId table, const views::Grid& grid) = nullptr;
  // The table check: the final text of an edited cell.
  views::TableCheck check = nullptr;
  // Names the column of a record byte for `verify` (empty when unknown).
  std::string (*describeByte)(std::size_t offsetInRecord) = nullptr;
};

// Each table layer lists its own handlers.
std::vector<TableHandler> playerTableHandlers();
std::vector<TableHandler> leagueTableHandlers();

}  // namespace workbook
