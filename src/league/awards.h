#pragma once
// Season awards and results: team, city, opponent and its city, the
// player's names, year, award type, two logo identifiers, a player
// identifier, a value shown as a whole number and a small second value.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& awardTable();

void setupAwardColumns(views::Grid& grid);
void loadAwards(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeAwards(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkAwardCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                   const std::string& text);
std::string describeAwardByte(std::size_t offsetInRecord);

}  // namespace league
