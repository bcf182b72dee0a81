#include "league/colleges.h"

namespace league {

namespace {

using container::FieldSpec;
using views::CellKind;

// Nationality 127 means none; the byte's top bit is a flag of its own.
constexpr std::int64_t kNoNationality = 127;

constexpr LeagueColumn kColumns[] = {
    {.title = "名称",
     .kind = FieldKind::Text,
     .field = FieldSpec{.offset = 0},
     .cell = CellKind::Text,
     .maximum = -1,
     .width = 120},
    {.title = "声音ID",
     .field = FieldSpec{.offset = 8, .width = 2, .bits = 16},
     .isSigned = true,
     .minimum = -1,
     .maximum = 32767},
    {.title = "未知ID",
     .field = FieldSpec{.offset = 16, .width = 2, .bits = 16},
     .isSigned = true,
     .minimum = -1,
     .maximum = 32767},
    {.title = "国籍编号",
     .field = FieldSpec{.offset = 12, .width = 1, .bits = 7},
     .noneCode = kNoNationality,
     .minimum = -1,
     .maximum = 126},
    {.title = "未知", .field = FieldSpec{.offset = 12, .width = 1, .shift = 7, .bits = 1}, .minimum = 0, .maximum = 1},
};

constexpr LeagueTable kTable{.columns = kColumns, .keepUncoveredBits = true};

}  // namespace

const LeagueTable& collegeTable() { return kTable; }

void setupCollegeColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadColleges(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeColleges(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkCollegeCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                     const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeCollegeByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
