#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using tables::Column;

// The width of every column, and of a column its filter box shows again.
constexpr int kHallOfFameShownWidth = 80;

// Offsets need not be aligned: a field is read as the 32-bit value at its
// offset and written into the aligned word that holds that offset. Every
// bit of words 8 to 36 belongs to exactly one column. A field takes any
// value its bits hold.
constexpr Column field(std::string_view title, std::string_view titleEn, std::uint32_t offset, std::uint8_t shift,
                       std::uint8_t bits) {
  Column c = countColumn(title, titleEn, offset, shift, bits);
  c.width = kHallOfFameShownWidth;
  return c;
}

constexpr Column name(std::string_view title, std::string_view titleEn, std::uint32_t offset) {
  return textColumn(title, titleEn, offset, kHallOfFameShownWidth);
}

constexpr std::int64_t kFirstRetirementYear = 1950;

constexpr Column retirementYear() {
  Column c = field("退役年份", "Retired", 20, 0, 7);
  c.bias = kFirstRetirementYear;
  c.minimum += kFirstRetirementYear;
  c.maximum += kFirstRetirementYear;
  return c;
}

// The two unnamed whole words accept only 0 when edited, yet hold any value
// in a file.
constexpr Column wholeWord(std::string_view title, std::string_view titleEn, std::uint32_t offset) {
  Column c = field(title, titleEn, offset, 0, 32);
  c.maximum = 0;
  return c;
}

constexpr Column kColumns[] = {
    name("姓", "Last name", 4),
    name("名", "First name", 0),
    field("位置", "Position", 25, 3, 3),
    field("照片", "Portrait", 29, 5, 16),
    retirementYear(),
    field("得分", "Points", 8, 0, 16),
    field("篮板", "Rebounds", 10, 0, 16),
    field("助攻", "Assists", 12, 0, 15),
    field("抢断", "Steals", 16, 5, 13),
    field("盖帽", "Blocks", 13, 7, 13),
    field("场次", "Games", 18, 2, 12),
    field("MVP", "MVP", 16, 0, 5),
    field("总冠军", "Titles", 25, 6, 5),
    field("FMVP", "Finals MVP", 26, 3, 5),
    field("最佳防守球员", "Defensive Player of the Year", 27, 0, 5),
    field("最佳第六人", "Sixth Man", 28, 0, 5),
    field("最佳新秀", "Rookie of the Year", 20, 7, 1),
    field("全明星", "All-Star", 24, 5, 5),
    field("年度一阵", "All-NBA 1st", 21, 1, 5),
    field("年度二阵", "All-NBA 2nd", 21, 6, 5),
    field("年度三阵", "All-NBA 3rd", 22, 3, 5),
    field("防守一阵", "All-Defense 1st", 23, 0, 5),
    field("防守二阵", "All-Defense 2nd", 24, 0, 5),
    field("新秀一阵", "All-Rookie 1st", 21, 0, 1),
    field("新秀二阵", "All-Rookie 2nd", 25, 2, 1),
    field("未知1", "Unknown 1", 15, 4, 4),
    field("未知2", "Unknown 2", 19, 6, 2),
    field("未知3", "Unknown 3", 23, 5, 3),
    field("未知4", "Unknown 4", 27, 5, 3),
    field("未知5", "Unknown 5", 28, 5, 3),
    field("未知6", "Unknown 6", 29, 0, 5),
    field("未知7", "Unknown 7", 31, 5, 3),
    wholeWord("未知8", "Unknown 8", 32),
    wholeWord("未知9", "Unknown 9", 36),
};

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

constexpr tables::ColumnGroup kGroups[] = {
    {"姓名", 1, 2}, {"基本", 3, 3}, {"数据", 6, 6}, {"荣誉", 12, 14}, {"其他", 26, 9},
};

}  // namespace

tables::Table hallOfFameTable(container::TableId id) {
  return {.id = id, .columns = kColumns, .hooks = {.writeText = writeName}, .columnGroups = kGroups};
}

}  // namespace league
