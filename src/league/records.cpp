// The league records: who holds a record, its kind, value and date.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;

// The last word packs the date (year × 512 + month × 32 + day, no base
// offsets) in bits 0-20, then the record type and the statistic type;
// bits 29-31 are written as 0. The last name comes first on screen
// although the first name is the first word.
constexpr std::uint32_t kDateWord = 12;

constexpr Column kColumns[] = {
    textColumn("姓", "Last name", 4),
    textColumn("名", "First name", 0),
    countColumn("纪录类型", "Record type", kDateWord, 21, 3),
    countColumn("数据类型", "Stat type", kDateWord, 24, 5),
    // Shown with six significant digits, and written back from that text.
    {.title = "数值",
     .titleEn = "Value",
     .kind = tables::FieldKind::Real,
     .field = FieldSpec{.offset = 8},
     .cell = views::CellKind::PositiveReal},
    countColumn("年", "Year", kDateWord, 9, 12),
    countColumn("月", "Month", kDateWord, 5, 4),
    countColumn("日", "Day", kDateWord, 0, 5),
};

}  // namespace

tables::Table recordTable(container::TableId id) {
  return {.id = id, .columns = kColumns, .textOrder = tables::TextOrder::ExactCase};
}

}  // namespace league
