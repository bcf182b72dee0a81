#pragma once
// League records: the holder's last and first name, the record and
// statistic types, the value (a single-precision real) and the date set.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& recordTable();

void setupRecordColumns(views::Grid& grid);
void loadRecords(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeRecords(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkRecordCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                    const std::string& text);
std::string describeRecordByte(std::size_t offsetInRecord);

}  // namespace league
