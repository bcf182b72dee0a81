#pragma once
// Player statistics: one line of season totals per record, every column a
// bit field of one of ten 32-bit words, the two teams as team references.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& playerStatTable();

void setupPlayerStatColumns(views::Grid& grid);
void loadPlayerStats(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storePlayerStats(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkPlayerStatCell(const views::CheckContext& context, const views::Grid& grid, int row,
                                        int column, const std::string& text);
std::string describePlayerStatByte(std::size_t offsetInRecord);

}  // namespace league
