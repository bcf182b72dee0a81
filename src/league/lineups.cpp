#include "league/lineups.h"

#include "league/reference_columns.h"

namespace league {

namespace {

// Player slot s (1..12) is the word at 4 × s; the last word is written as 0.
constexpr LeagueColumn kColumns[] = {
    TeamReferenceColumn("球队", 0),
    PlayerReferenceColumn("首发PG", 4),
    PlayerReferenceColumn("首发SG", 8),
    PlayerReferenceColumn("首发SF", 12),
    PlayerReferenceColumn("首发PF", 16),
    PlayerReferenceColumn("首发C", 20),
    PlayerReferenceColumn("替补1", 24),
    PlayerReferenceColumn("替补2", 28),
    PlayerReferenceColumn("替补3", 32),
    PlayerReferenceColumn("替补4", 36),
    PlayerReferenceColumn("替补5", 40),
    PlayerReferenceColumn("替补6", 44),
    PlayerReferenceColumn("替补7", 48),
};

constexpr LeagueTable kTable{.columns = kColumns};

}  // namespace

const LeagueTable& LineupTable() { return kTable; }

void setupLineupColumns(views::Grid& grid) { SetupLeagueColumns(kTable, grid); }

void loadLineups(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  LoadLeagueTable(kTable, tables, table, grid);
}

void storeLineups(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  StoreLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkLineupCell(views::Grid& grid, int row, int column, const std::string& text) {
  return CheckLeagueCell(kTable, grid, row, column, text);
}

std::string describeLineupByte(std::size_t offsetInRecord) { return DescribeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
