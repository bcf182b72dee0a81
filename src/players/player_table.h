#pragma once
// The four operations the six player grids share: column setup, loading a
// category into its grid, writing the grid back into the records (and for
// category 1 the free-agent pointer list), and the edit check.
#include <string>

#include "container/save_tables.h"
#include "container/table_directory.h"
#include "views/cell_check.h"
#include "views/grid.h"

namespace players {

// 389 columns: "序号" (35 wide) and the 388 player columns (80 wide) with
// their titles in row 0.
void setupPlayerColumns(views::Grid& grid);

// Shows (width 80) or hides (width 0) the columns of group 1..13; hidden
// columns keep their values.
void applyPlayerFilter(views::Grid& grid, int group, bool shown);

// Fills rows 1..count from the category's records (row k + 1 = record k)
// and keeps each record's LoadSnapshot in tables.table(category).snapshots.
void loadPlayerTable(container::SaveTables& tables, container::TableId category, views::Grid& grid);

// Rebuilds every record whose index column 0 of a row names, whatever the
// rows' order, from the row's cells and the record's snapshot. For
// category 1 first rebuilds the free-agent pointer list from column 59.
void storePlayerTable(container::SaveTables& tables, container::TableId category, const views::Grid& grid);

// The edit check of the player grids.
views::CheckOutcome checkPlayerCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                    const std::string& text);

}  // namespace players
