#include "league/matchups.h"

#include "league/reference_columns.h"

namespace league {

namespace {

// The third word is written as 0.
constexpr LeagueColumn kColumns[] = {
    teamReferenceColumn("球队1", 0),
    teamReferenceColumn("球队2", 4),
};

constexpr LeagueTable kTable{.columns = kColumns};

}  // namespace

const LeagueTable& matchupTable() { return kTable; }

void setupMatchupColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadMatchups(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeMatchups(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkMatchupCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                     const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeMatchupByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
