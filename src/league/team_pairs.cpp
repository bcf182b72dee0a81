#include "league/team_pairs.h"

#include "league/reference_columns.h"

namespace league {

namespace {

using container::FieldSpec;

// Bytes 10 and 11 are written as 0.
constexpr LeagueColumn kColumns[] = {
    teamReferenceColumn("主队", 0),
    teamReferenceColumn("客队", 4),
    {.title = "主队胜场", .field = FieldSpec{.offset = 8, .width = 1, .bits = 8}, .minimum = 0, .maximum = 255},
    {.title = "客队胜场", .field = FieldSpec{.offset = 9, .width = 1, .bits = 8}, .minimum = 0, .maximum = 255},
};

constexpr LeagueTable kTable{.columns = kColumns};

}  // namespace

const LeagueTable& teamPairTable() { return kTable; }

void setupTeamPairColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadTeamPairs(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeTeamPairs(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkTeamPairCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                      const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeTeamPairByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
