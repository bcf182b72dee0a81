// The awards: the teams, the player, the year, the kind and the value of
// each award.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;

// The last word: second value in bits 0-1, award type in 11-15, year in
// 16-30; bits 2-10 and 31 are written as 0.
constexpr std::uint32_t kLastWord = 32;

constexpr Column kColumns[] = {
    textColumn("队名", "Team name", 0),
    textColumn("城市", "City", 4),
    textColumn("对手队名", "Opponent name", 8),
    textColumn("对手城市", "Opponent city", 12),
    textColumn("球员名", "Player first name", 16),
    textColumn("球员姓", "Player last name", 20),
    countColumn("年份", "Year", kLastWord, 16, 15),
    countColumn("奖项类型", "Award type", kLastWord, 11, 5),
    {.title = "球队图像ID",
     .titleEn = "Team logo ID",
     .field = FieldSpec{.offset = 25, .width = 1, .bits = 8},
     .minimum = 0,
     .maximum = 255},
    {.title = "对手球队图像ID",
     .titleEn = "Opponent logo ID",
     .field = FieldSpec{.offset = 24, .width = 1, .bits = 8},
     .minimum = 0,
     .maximum = 255},
    identifierColumn("球员ID", "Player ID", 26),
    // Shown truncated to a whole number, so a fraction is lost at the next
    // save even when the row is not edited.
    {.title = "数值",
     .titleEn = "Value",
     .kind = tables::FieldKind::Real,
     .field = FieldSpec{.offset = 28},
     .truncated = true,
     .cell = views::CellKind::PositiveReal},
    countColumn("数值2", "Value 2", kLastWord, 0, 2),
};

}  // namespace

tables::Table awardTable(container::TableId id) {
  return {.id = id, .columns = kColumns, .textOrder = tables::TextOrder::ExactCase};
}

}  // namespace league
