// The player statistics: two teams and the season totals of one player a
// record.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;

// A stored 0 means no team; the check still asks for a real team.
constexpr Column team(std::string_view title, std::string_view titleEn, std::uint32_t wordOffset) {
  return {.title = title,
          .titleEn = titleEn,
          .kind = tables::FieldKind::Reference,
          .field = FieldSpec{.offset = wordOffset},
          .target = container::TableId::Teams,
          .minimum = 0,
          .limit = tables::RecordLimit::Teams};
}

// Every count takes any value its bits hold.
constexpr Column kColumns[] = {
    team("球队1", "Team 1", 0),
    team("球队2", "Team 2", 4),
    countColumn("比赛场次", "Games", 8, 0, 7),
    countColumn("首发场次", "Starts", 8, 7, 7),
    countColumn("比赛时间1", "Minutes 1", 8, 14, 13),
    countColumn("比赛时间2", "Minutes 2", 36, 0, 13),
    countColumn("得分", "Points", 32, 0, 16),
    countColumn("防守篮板", "Def. rebounds", 28, 0, 16),
    countColumn("进攻篮板", "Off. rebounds", 20, 22, 10),
    countColumn("助攻", "Assists", 24, 11, 11),
    countColumn("抢断", "Steals", 16, 0, 11),
    countColumn("盖帽", "Blocks", 16, 11, 11),
    countColumn("失误", "Turnovers", 28, 16, 15),
    countColumn("犯规", "Fouls", 16, 22, 10),
    countColumn("投篮命中", "FG made", 12, 0, 12),
    countColumn("投篮出手", "FG attempts", 12, 12, 13),
    countColumn("三分命中", "3PT made", 24, 22, 10),
    countColumn("三分出手", "3PT attempts", 24, 0, 11),
    countColumn("罚球命中", "FT made", 20, 0, 11),
    countColumn("罚球出手", "FT attempts", 20, 11, 11),
    countColumn("全明星", "All-Star", 12, 31, 1),
    countColumn("总冠军", "Champion", 28, 31, 1),
    countColumn("未知1", "Unknown 1", 8, 27, 5),
    countColumn("未知2", "Unknown 2", 12, 25, 6),
    countColumn("未知3", "Unknown 3", 36, 14, 7),
};

}  // namespace

tables::Table playerStatTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
