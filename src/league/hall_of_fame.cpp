#include "league/hall_of_fame.h"

namespace league {

namespace {

using container::FieldSpec;
using container::NameKind;
using views::CellKind;

// Offsets need not be aligned: a field is read as the 32-bit value at its
// offset and written into the aligned word that holds that offset. Every
// bit of words 8 to 36 belongs to exactly one column.
constexpr LeagueColumn field(std::string_view title, std::uint32_t offset, std::uint8_t shift, std::uint8_t bits) {
  return {.title = title,
          .field = FieldSpec{.offset = offset, .width = 4, .shift = shift, .bits = bits},
          .width = kHallOfFameShownWidth};
}

constexpr LeagueColumn name(std::string_view title, std::uint32_t offset, NameKind sample) {
  return {.title = title,
          .kind = FieldKind::Text,
          .field = FieldSpec{.offset = offset},
          .cell = CellKind::Text,
          .maximum = -1,
          .width = kHallOfFameShownWidth,
          .sampleName = sample};
}

constexpr std::int64_t kFirstRetirementYear = 1950;

constexpr LeagueColumn retirementYear() {
  LeagueColumn c = field("退役年份", 20, 0, 7);
  c.bias = kFirstRetirementYear;
  return c;
}

// The two unnamed whole words accept only 0 when edited, yet hold any value
// in a file; samples carry any value so round trips show they survive.
constexpr LeagueColumn wholeWord(std::string_view title, std::uint32_t offset) {
  LeagueColumn c = field(title, offset, 0, 32);
  c.sampleMaximum = 0xFFFFFFFF;
  return c;
}

constexpr LeagueColumn kColumns[] = {
    name("姓", 4, NameKind::Last),
    name("名", 0, NameKind::First),
    field("位置", 25, 3, 3),
    field("照片", 29, 5, 16),
    retirementYear(),
    field("得分", 8, 0, 16),
    field("篮板", 10, 0, 16),
    field("助攻", 12, 0, 15),
    field("抢断", 16, 5, 13),
    field("盖帽", 13, 7, 13),
    field("场次", 18, 2, 12),
    field("MVP", 16, 0, 5),
    field("总冠军", 25, 6, 5),
    field("FMVP", 26, 3, 5),
    field("最佳防守球员", 27, 0, 5),
    field("最佳第六人", 28, 0, 5),
    field("最佳新秀", 20, 7, 1),
    field("全明星", 24, 5, 5),
    field("年度一阵", 21, 1, 5),
    field("年度二阵", 21, 6, 5),
    field("年度三阵", 22, 3, 5),
    field("防守一阵", 23, 0, 5),
    field("防守二阵", 24, 0, 5),
    field("新秀一阵", 21, 0, 1),
    field("新秀二阵", 25, 2, 1),
    field("未知1", 15, 4, 4),
    field("未知2", 19, 6, 2),
    field("未知3", 23, 5, 3),
    field("未知4", 27, 5, 3),
    field("未知5", 28, 5, 3),
    field("未知6", 29, 0, 5),
    field("未知7", 31, 5, 3),
    wholeWord("未知8", 32),
    wholeWord("未知9", 36),
};

// "-" reads as 0, so "未知8" and "未知9" accept only 0.
constexpr std::string_view kMaximums =
    "-1\t姓\r\n-1\t名\r\n7\t位置\r\n65535\t照片\r\n2077\t退役年份\r\n65535\t得分\r\n65535\t篮板\r\n"
    "32767\t助攻\r\n8191\t抢断\r\n8191\t盖帽\r\n4095\t场次\r\n31\tMVP\r\n31\t总冠军\r\n31\tFMVP\r\n"
    "31\t最佳防守球员\r\n31\t最佳第六人\r\n1\t最佳新秀\r\n31\t全明星\r\n31\t年度一阵\r\n31\t年度二阵\r\n"
    "31\t年度三阵\r\n31\t防守一阵\r\n31\t防守二阵\r\n1\t新秀一阵\r\n1\t新秀二阵\r\n15\t未知1\r\n3\t未知2\r\n"
    "7\t未知3\r\n7\t未知4\r\n7\t未知5\r\n31\t未知6\r\n7\t未知7\r\n-\t未知8\r\n-\t未知9";
constexpr std::string_view kMinimums =
    "-1\t姓\r\n-1\t名\r\n0\t位置\r\n0\t照片\r\n1950\t退役年份\r\n0\t得分\r\n0\t篮板\r\n"
    "0\t助攻\r\n0\t抢断\r\n0\t盖帽\r\n0\t场次\r\n0\tMVP\r\n0\t总冠军\r\n0\tFMVP\r\n"
    "0\t最佳防守球员\r\n0\t最佳第六人\r\n0\t最佳新秀\r\n0\t全明星\r\n0\t年度一阵\r\n0\t年度二阵\r\n"
    "0\t年度三阵\r\n0\t防守一阵\r\n0\t防守二阵\r\n0\t新秀一阵\r\n0\t新秀二阵\r\n0\t未知1\r\n0\t未知2\r\n"
    "0\t未知3\r\n0\t未知4\r\n0\t未知5\r\n0\t未知6\r\n0\t未知7\r\n0\t未知8\r\n0\t未知9";

// The pool shows at most 50 units of a text; a name that filled them may go
// on in the file.
constexpr std::size_t kShownUnits = 50;

bool mayBeCut(const container::TextSlot& loaded) { return loaded.loadEncoding.size() / 2 >= kShownUnits + 1; }

// Names have no shortcut for an unchanged text: every non-empty name is
// looked up in the pool (main text area, then spill area) at every save,
// and an empty one is stored as 0. A name that may be longer than what was
// shown keeps its pointer while its cell still holds the text shown at
// load, so that a save never replaces it by its cut copy.
std::int32_t writeName(container::StringPool& pool, std::size_t position, const std::string& text,
                       const container::TextSlot& loaded) {
  if (text.empty()) return 0;
  if (mayBeCut(loaded) && container::encodeText(text) == loaded.loadEncoding) return loaded.keptPointer;
  return pool.writeText(position, text, container::TextSlot{});
}

constexpr LeagueTable kTable{
    .columns = kColumns, .maximumLimits = kMaximums, .minimumLimits = kMinimums, .writeText = writeName};

constexpr HallOfFameGroup kGroups[] = {
    {"名人堂_名称", "姓名", 1, 2},   {"名人堂_基本", "基本", 3, 5},   {"名人堂_数据", "数据", 6, 11},
    {"名人堂_荣誉", "荣誉", 12, 25}, {"名人堂_其他", "其他", 26, 34},
};

}  // namespace

const LeagueTable& hallOfFameTable() { return kTable; }

std::span<const HallOfFameGroup> hallOfFameGroups() { return kGroups; }

void setupHallOfFameColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadHallOfFame(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeHallOfFame(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkHallOfFameCell(const views::CheckContext& context, const views::Grid& grid, int row,
                                        int column, const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeHallOfFameByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

void applyHallOfFameFilter(views::Grid& grid, int group, bool shown) {
  if (group < 0 || static_cast<std::size_t>(group) >= std::size(kGroups)) return;
  const HallOfFameGroup& g = kGroups[static_cast<std::size_t>(group)];
  for (int column = g.firstColumn; column <= g.lastColumn; ++column) {
    grid.setColumnWidth(column, shown ? kHallOfFameShownWidth : 0);
  }
}

}  // namespace league
