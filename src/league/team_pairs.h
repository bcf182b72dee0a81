#pragma once
// Team-versus-team records: a home team, an away team and each side's
// number of wins.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& teamPairTable();

void setupTeamPairColumns(views::Grid& grid);
void loadTeamPairs(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeTeamPairs(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkTeamPairCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                      const std::string& text);
std::string describeTeamPairByte(std::size_t offsetInRecord);

}  // namespace league
