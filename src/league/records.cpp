// The league records: who holds a record, its kind, value and date.
#include "league/league_tables.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;
using tables::FieldKind;
using views::CellKind;

// The last word packs the date (year × 512 + month × 32 + day, no base
// offsets) in bits 0-20, then the record type and the statistic type;
// bits 29-31 are written as 0. The last name comes first on screen
// although the first name is the first word.
constexpr Column datePart(std::string_view title, std::uint8_t shift, std::uint8_t count) {
  return {.title = title,
          .field = FieldSpec{.offset = 12, .width = 4, .shift = shift, .bits = count},
          .minimum = 0,
          .maximum = (std::int64_t{1} << count) - 1};
}

constexpr Column name(std::string_view title, std::uint32_t offset) {
  return {.title = title,
          .kind = FieldKind::Text,
          .field = FieldSpec{.offset = offset},
          .cell = CellKind::Text,
          .maximum = -1,
          .width = 120};
}

constexpr Column kColumns[] = {
    name("姓", 4),
    name("名", 0),
    datePart("纪录类型", 21, 3),
    datePart("数据类型", 24, 5),
    // Shown with six significant digits, and written back from that text.
    {.title = "数值", .kind = FieldKind::Real, .field = FieldSpec{.offset = 8}, .cell = CellKind::PositiveReal},
    datePart("年", 9, 12),
    datePart("月", 5, 4),
    datePart("日", 0, 5),
};

}  // namespace

tables::Table recordTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
