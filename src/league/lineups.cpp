#include "league/lineups.h"

#include "league/reference_columns.h"

namespace league {

namespace {

// Player slot s (1..12) is the word at 4 × s; the last word is written as 0.
constexpr LeagueColumn kColumns[] = {
    teamReferenceColumn("球队", 0),      playerReferenceColumn("首发PG", 4),  playerReferenceColumn("首发SG", 8),
    playerReferenceColumn("首发SF", 12), playerReferenceColumn("首发PF", 16), playerReferenceColumn("首发C", 20),
    playerReferenceColumn("替补1", 24),  playerReferenceColumn("替补2", 28),  playerReferenceColumn("替补3", 32),
    playerReferenceColumn("替补4", 36),  playerReferenceColumn("替补5", 40),  playerReferenceColumn("替补6", 44),
    playerReferenceColumn("替补7", 48),
};

constexpr LeagueTable kTable{.columns = kColumns};

}  // namespace

const LeagueTable& lineupTable() { return kTable; }

void setupLineupColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadLineups(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeLineups(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkLineupCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                    const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeLineupByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
