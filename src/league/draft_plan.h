/*
 * Declares how the draft plan passes between a save's tables and a grid: loading fills the grid,
 * while storing and cell checks take it as const, a check answering with an outcome.
 */
#pragma once
// The draft plan: one team and one player per record.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& draftPlanTable();

void setupDraftPlanColumns(views::Grid& grid);
void loadDraftPlan(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeDraftPlan(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkDraftPlanCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                       const std::string& text);
std::string describeDraftPlanByte(std::size_t offsetInRecord);

}  // namespace league
