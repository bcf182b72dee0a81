#include "league/league_tables.h"

#include <vector>

namespace league {

namespace {

using container::TableId;

// The tables that are located and counted but not decoded: their grids get
// a fixed number of untitled columns and, at Open, their row numbers; their
// bytes pass through a save untouched.
tables::Table located(TableId id, int columns) { return {.id = id, .untitledColumns = columns}; }

std::vector<tables::Table> makeTables() {
  std::vector<tables::Table> all{collegeTable(TableId::Colleges), playerStatTable(TableId::PlayerStats)};
  for (TableId schedule : {TableId::Schedule82, TableId::Schedule58, TableId::Schedule29, TableId::Schedule14,
                           TableId::SchedulePreseason}) {
    all.push_back(scheduleTable(schedule));
  }
  all.push_back(nameTable(TableId::FirstNames));
  all.push_back(nameTable(TableId::LastNames));
  all.push_back(lineupTable(TableId::Lineups));
  all.push_back(recordTable(TableId::Records));
  all.push_back(awardTable(TableId::Awards));
  all.push_back(draftPlanTable(TableId::DraftPlan));
  all.push_back(teamPairTable(TableId::TeamRecords));
  all.push_back(hallOfFameTable(TableId::HallOfFame));
  all.push_back(matchupTable(TableId::Matchups));
  for (const auto& [id, columns] :
       {std::pair{TableId::Arenas, 17}, std::pair{TableId::Teams, 128}, std::pair{TableId::Staff, 40},
        std::pair{TableId::Plays, 53}, std::pair{TableId::TeamStats, 128}, std::pair{TableId::Jerseys, 38},
        std::pair{TableId::HeadShapes, 102}}) {
    all.push_back(located(id, columns));
  }
  return all;
}

}  // namespace

std::span<const tables::Table> leagueTables() {
  static const std::vector<tables::Table> all = makeTables();
  return all;
}

const tables::Table* leagueTable(TableId id) {
  for (const tables::Table& t : leagueTables()) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

}  // namespace league
