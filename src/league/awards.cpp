// The awards: the teams, the player, the year, the kind and the value of
// each award.
#include "league/league_tables.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;
using tables::FieldKind;
using views::CellKind;

constexpr Column text(std::string_view title, std::uint32_t offset) {
  return {.title = title,
          .kind = FieldKind::Text,
          .field = FieldSpec{.offset = offset},
          .cell = CellKind::Text,
          .maximum = -1,
          .width = 120};
}

// The last word: second value in bits 0-1, award type in 11-15, year in
// 16-30; bits 2-10 and 31 are written as 0.
constexpr FieldSpec lastWordBits(std::uint8_t shift, std::uint8_t count) {
  return FieldSpec{.offset = 32, .width = 4, .shift = shift, .bits = count};
}

constexpr Column kColumns[] = {
    text("队名", 0),
    text("城市", 4),
    text("对手队名", 8),
    text("对手城市", 12),
    text("球员名", 16),
    text("球员姓", 20),
    {.title = "年份", .field = lastWordBits(16, 15), .minimum = 0, .maximum = 32767},
    {.title = "奖项类型", .field = lastWordBits(11, 5), .minimum = 0, .maximum = 31},
    {.title = "球队图像ID", .field = FieldSpec{.offset = 25, .width = 1, .bits = 8}, .minimum = 0, .maximum = 255},
    {.title = "对手球队图像ID", .field = FieldSpec{.offset = 24, .width = 1, .bits = 8}, .minimum = 0, .maximum = 255},
    // A negative identifier means none: shown as -1, written as 0xFFFF.
    {.title = "球员ID",
     .field = FieldSpec{.offset = 26, .width = 2, .bits = 16},
     .sign = tables::Sign::NegativeIsNone,
     .overflow = tables::Overflow::NegativeWraps,
     .minimum = -1,
     .maximum = 32767},
    // Shown truncated to a whole number, so a fraction is lost at the next
    // save even when the row is not edited.
    {.title = "数值",
     .kind = FieldKind::Real,
     .field = FieldSpec{.offset = 28},
     .truncated = true,
     .cell = CellKind::PositiveReal},
    {.title = "数值2", .field = lastWordBits(0, 2), .minimum = 0, .maximum = 3},
};

}  // namespace

tables::Table awardTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
