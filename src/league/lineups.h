#pragma once
// Forced lineups: a team and the twelve players of its rotation (five
// starters by position, seven reserves), all record references.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& lineupTable();

void setupLineupColumns(views::Grid& grid);
void loadLineups(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeLineups(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkLineupCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                    const std::string& text);
std::string describeLineupByte(std::size_t offsetInRecord);

}  // namespace league
