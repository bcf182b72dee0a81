#pragma once
// The college table: a name, two identifiers, a nationality code and a flag
// per record; the bytes no column shows are kept as loaded.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& collegeTable();

void setupCollegeColumns(views::Grid& grid);
void loadColleges(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeColleges(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkCollegeCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                     const std::string& text);
std::string describeCollegeByte(std::size_t offsetInRecord);

}  // namespace league
