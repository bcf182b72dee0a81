#include "league/player_stats.h"

namespace league {

namespace {

using container::FieldSpec;

constexpr LeagueColumn bits(std::string_view title, std::uint32_t wordOffset, std::uint8_t shift, std::uint8_t count) {
  return {.title = title, .field = FieldSpec{.offset = wordOffset, .width = 4, .shift = shift, .bits = count}};
}

// A stored 0 means no team; the check still asks for a real team.
constexpr LeagueColumn team(std::string_view title, std::uint32_t wordOffset) {
  return {.title = title,
          .kind = FieldKind::TeamRef,
          .field = FieldSpec{.offset = wordOffset},
          .zeroIsNone = true,
          .minimum = 0,
          .limit = RecordLimit::Teams};
}

constexpr LeagueColumn kColumns[] = {
    team("球队1", 0),
    team("球队2", 4),
    bits("比赛场次", 8, 0, 7),
    bits("首发场次", 8, 7, 7),
    bits("比赛时间1", 8, 14, 13),
    bits("比赛时间2", 36, 0, 13),
    bits("得分", 32, 0, 16),
    bits("防守篮板", 28, 0, 16),
    bits("进攻篮板", 20, 22, 10),
    bits("助攻", 24, 11, 11),
    bits("抢断", 16, 0, 11),
    bits("盖帽", 16, 11, 11),
    bits("失误", 28, 16, 15),
    bits("犯规", 16, 22, 10),
    bits("投篮命中", 12, 0, 12),
    bits("投篮出手", 12, 12, 13),
    bits("三分命中", 24, 22, 10),
    bits("三分出手", 24, 0, 11),
    bits("罚球命中", 20, 0, 11),
    bits("罚球出手", 20, 11, 11),
    bits("全明星", 12, 31, 1),
    bits("总冠军", 28, 31, 1),
    bits("未知1", 8, 27, 5),
    bits("未知2", 12, 25, 6),
    bits("未知3", 36, 14, 7),
};

constexpr std::string_view kMaximums =
    "-1\t球队1\r\n-1\t球队2\r\n127\t比赛场次\r\n127\t首发场次\r\n8191\t比赛时间1\r\n8191\t比赛时间2\r\n"
    "65535\t得分\r\n65535\t防守篮板\r\n1023\t进攻篮板\r\n2047\t助攻\r\n2047\t抢断\r\n2047\t盖帽\r\n"
    "32767\t失误\r\n1023\t犯规\r\n4095\t投篮命中\r\n8191\t投篮出手\r\n1023\t三分命中\r\n2047\t三分出手\r\n"
    "2047\t罚球命中\r\n2047\t罚球出手\r\n1\t全明星\r\n1\t总冠军\r\n31\t未知1\r\n63\t未知2\r\n127\t未知3";
constexpr std::string_view kMinimums =
    "-1\t球队1\r\n-1\t球队2\r\n0\t比赛场次\r\n0\t首发场次\r\n0\t比赛时间1\r\n0\t比赛时间2\r\n"
    "0\t得分\r\n0\t防守篮板\r\n0\t进攻篮板\r\n0\t助攻\r\n0\t抢断\r\n0\t盖帽\r\n"
    "0\t失误\r\n0\t犯规\r\n0\t投篮命中\r\n0\t投篮出手\r\n0\t三分命中\r\n0\t三分出手\r\n"
    "0\t罚球命中\r\n0\t罚球出手\r\n0\t全明星\r\n0\t总冠军\r\n0\t未知1\r\n0\t未知2\r\n0\t未知3";

constexpr LeagueTable kTable{.columns = kColumns, .maximumLimits = kMaximums, .minimumLimits = kMinimums};

}  // namespace

const LeagueTable& playerStatTable() { return kTable; }

void setupPlayerStatColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadPlayerStats(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storePlayerStats(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkPlayerStatCell(const views::CheckContext& context, const views::Grid& grid, int row,
                                        int column, const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describePlayerStatByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
