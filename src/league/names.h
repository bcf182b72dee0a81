#pragma once
// The first-name and last-name lists: the same record layout, columns and
// bounds, so one set of operations serves both; the TableId says which.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& nameTable();

void setupNameColumns(views::Grid& grid);
void loadNames(container::SaveTables& tables, container::TableId list, views::Grid& grid);
void storeNames(container::SaveTables& tables, container::TableId list, const views::Grid& grid);
views::CheckOutcome checkNameCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                  const std::string& text);
std::string describeNameByte(std::size_t offsetInRecord);

}  // namespace league
