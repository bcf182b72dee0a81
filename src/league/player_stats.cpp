// The player statistics: two teams and the season totals of one player a
// record.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;

// A stored 0 means no team; the check still asks for a real team.
constexpr Column team(std::string_view title, std::uint32_t wordOffset) {
  return {.title = title,
          .kind = tables::FieldKind::Reference,
          .field = FieldSpec{.offset = wordOffset},
          .target = container::TableId::Teams,
          .minimum = 0,
          .limit = tables::RecordLimit::Teams};
}

// Every count takes any value its bits hold.
constexpr Column kColumns[] = {
    team("球队1", 0),
    team("球队2", 4),
    countColumn("比赛场次", 8, 0, 7),
    countColumn("首发场次", 8, 7, 7),
    countColumn("比赛时间1", 8, 14, 13),
    countColumn("比赛时间2", 36, 0, 13),
    countColumn("得分", 32, 0, 16),
    countColumn("防守篮板", 28, 0, 16),
    countColumn("进攻篮板", 20, 22, 10),
    countColumn("助攻", 24, 11, 11),
    countColumn("抢断", 16, 0, 11),
    countColumn("盖帽", 16, 11, 11),
    countColumn("失误", 28, 16, 15),
    countColumn("犯规", 16, 22, 10),
    countColumn("投篮命中", 12, 0, 12),
    countColumn("投篮出手", 12, 12, 13),
    countColumn("三分命中", 24, 22, 10),
    countColumn("三分出手", 24, 0, 11),
    countColumn("罚球命中", 20, 0, 11),
    countColumn("罚球出手", 20, 11, 11),
    countColumn("全明星", 12, 31, 1),
    countColumn("总冠军", 28, 31, 1),
    countColumn("未知1", 8, 27, 5),
    countColumn("未知2", 12, 25, 6),
    countColumn("未知3", 36, 14, 7),
};

}  // namespace

tables::Table playerStatTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
