#include "league/draft_plan.h"

#include "league/reference_columns.h"

namespace league {

namespace {

// The third word is written as 0.
constexpr LeagueColumn kColumns[] = {
    teamReferenceColumn("球队", 0),
    playerReferenceColumn("球员", 4),
};

constexpr LeagueTable kTable{.columns = kColumns};

}  // namespace

const LeagueTable& draftPlanTable() { return kTable; }

void setupDraftPlanColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadDraftPlan(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeDraftPlan(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkDraftPlanCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                       const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeDraftPlanByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
