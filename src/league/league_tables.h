#pragma once
// Every table page that is not a player page, as table values of the one
// engine (tables/): the decoded league tables and the tables that are only
// located and counted.
#include <span>

#include "container/table_directory.h"
#include "tables/table.h"

namespace league {

// One value a table id, in page order of their units.
std::span<const tables::Table> leagueTables();
// The table of an id, or nothing for the player tables.
const tables::Table* leagueTable(container::TableId id);

// The units' tables, for the list above.
tables::Table collegeTable(container::TableId id);
tables::Table playerStatTable(container::TableId id);
tables::Table scheduleTable(container::TableId id);
tables::Table nameTable(container::TableId id);
tables::Table lineupTable(container::TableId id);
tables::Table recordTable(container::TableId id);
tables::Table awardTable(container::TableId id);
tables::Table draftPlanTable(container::TableId id);
tables::Table teamPairTable(container::TableId id);
tables::Table hallOfFameTable(container::TableId id);
tables::Table matchupTable(container::TableId id);

}  // namespace league
