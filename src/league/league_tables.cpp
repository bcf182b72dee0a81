#include "league/league_tables.h"

#include <vector>

namespace league {

namespace {

using container::TableId;

// The tables that are located and counted but not decoded: their grids get
// a fixed number of untitled columns and, at Open, their row numbers; their
// bytes pass through a save untouched. Five have filter boxes all the same,
// so that their pages look like the decoded ones; the boxes name no columns.
constexpr tables::ColumnGroup kArenaGroups[] = {{"名称"}, {"参数"}, {"外观"}};
constexpr tables::ColumnGroup kTeamGroups[] = {{"名称"}, {"参数"}, {"相关"}, {"状态"}, {"阵容"},
                                               {"轮转"}, {"员工"}, {"数据"}, {"纪录"}};
constexpr tables::ColumnGroup kStaffGroups[] = {{"名称"}, {"基本"}, {"能力"}, {"状态"}, {"战术"}};
constexpr tables::ColumnGroup kJerseyGroups[] = {{"图案"}, {"名称"}, {"参数"}, {"颜色"}, {"自建球队颜色"}};
constexpr tables::ColumnGroup kHeadShapeGroups[] = {{"头部"}, {"面部"}, {"嘴"}, {"耳"}, {"鼻"}, {"眼"}, {"未知"}};

struct LocatedTable {
  TableId id;
  int columns;
  std::span<const tables::ColumnGroup> groups;
};

constexpr LocatedTable kLocated[] = {
    {TableId::Arenas, 17, kArenaGroups},
    {TableId::Teams, 128, kTeamGroups},
    {TableId::Staff, 40, kStaffGroups},
    {TableId::Plays, 53, {}},
    {TableId::TeamStats, 128, {}},
    {TableId::Jerseys, 38, kJerseyGroups},
    {TableId::HeadShapes, 102, kHeadShapeGroups},
};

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
  for (const LocatedTable& located : kLocated) {
    all.push_back({.id = located.id, .untitledColumns = located.columns, .columnGroups = located.groups});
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
