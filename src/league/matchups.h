/*
 * Declares a table description and the calls around it, which set up a grid's columns, load
 * records, check edits and store rows back.
 */
#pragma once
// Playoff matchups: two teams per record.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& matchupTable();

void setupMatchupColumns(views::Grid& grid);
void loadMatchups(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeMatchups(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
// The grid is const here, so applying the outcome is left to the caller.
views::CheckOutcome checkMatchupCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                     const std::string& text);
std::string describeMatchupByte(std::size_t offsetInRecord);

}  // namespace league
