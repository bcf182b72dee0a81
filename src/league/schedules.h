#pragma once
// The five schedule tables: one set of operations serves all five; the
// TableId (or the grid) says which schedule it is.
#include <string>

#include "league/league_table.h"

namespace league {

const LeagueTable& scheduleTable();

// The largest start time a record holds, in minutes after midnight.
inline constexpr std::int64_t kLatestStartMinutes = 2047;

void setupScheduleColumns(views::Grid& grid);
void loadSchedule(container::SaveTables& tables, container::TableId table, views::Grid& grid);
void storeSchedule(container::SaveTables& tables, container::TableId table, const views::Grid& grid);
views::CheckOutcome checkScheduleCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                      const std::string& text);
std::string describeScheduleByte(std::size_t offsetInRecord);

}  // namespace league
