/*
 * Binds table ids to the league functions that set up, load, store, check and describe them, and
 * returns the bindings as one list. Tables of the same kind share one set of functions, so a loop
 * over their ids adds them.
 */
#include "league/colleges.h"
#include "league/located_tables.h"
#include "league/names.h"
#include "league/player_stats.h"
#include "league/schedules.h"
#include "workbook/table_handler.h"

namespace workbook {

using container::TableId;

// Colleges, schedules, player statistics, first and last names, and the
// tables that are only located.
std::vector<TableHandler> seasonTableHandlers() {
  // The values are matched to the fields of TableHandler by position, so a change to the field
  // order there must be repeated in each entry here.
  std::vector<TableHandler> handlers{
      {TableId::Colleges, league::setupCollegeColumns, league::loadColleges, league::storeColleges,
       league::checkCollegeCell, league::describeCollegeByte},
      {TableId::PlayerStats, league::setupPlayerStatColumns, league::loadPlayerStats, league::storePlayerStats,
       league::checkPlayerStatCell, league::describePlayerStatByte},
  };
  for (TableId schedule : {TableId::Schedule82, TableId::Schedule58, TableId::Schedule29, TableId::Schedule14,
                           TableId::SchedulePreseason}) {
    handlers.push_back({schedule, league::setupScheduleColumns, league::loadSchedule, league::storeSchedule,
                        league::checkScheduleCell, league::describeScheduleByte});
  }
  for (TableId list : {TableId::FirstNames, TableId::LastNames}) {
    handlers.push_back({list, league::setupNameColumns, league::loadNames, league::storeNames, league::checkNameCell,
                        league::describeNameByte});
  }
  for (TableId located : {TableId::Arenas, TableId::Teams, TableId::Staff, TableId::Plays, TableId::TeamStats,
                          TableId::Jerseys, TableId::HeadShapes}) {
    // The fields left out keep their nullptr defaults: these handlers have no load, store, check
    // or describeByte to call through.
    handlers.push_back({located, league::setupLocatedTableColumns});
  }
  return handlers;
}

}  // namespace workbook
