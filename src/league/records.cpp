#include "league/records.h"

namespace league {

namespace {

using container::FieldSpec;
using views::CellKind;

// The last word packs the date (year × 512 + month × 32 + day, no base
// offsets) in bits 0-20, then the record type and the statistic type;
// bits 29-31 are written as 0. The last name comes first on screen
// although the first name is the first word.
constexpr FieldSpec dateBits(std::uint8_t shift, std::uint8_t count) {
  return FieldSpec{.offset = 12, .width = 4, .shift = shift, .bits = count};
}

constexpr LeagueColumn kColumns[] = {
    {.title = "姓",
     .kind = FieldKind::Text,
     .field = FieldSpec{.offset = 4},
     .cell = CellKind::Text,
     .maximum = -1,
     .width = 120,
     .sampleName = container::NameKind::Last},
    {.title = "名",
     .kind = FieldKind::Text,
     .field = FieldSpec{.offset = 0},
     .cell = CellKind::Text,
     .maximum = -1,
     .width = 120,
     .sampleName = container::NameKind::First},
    {.title = "纪录类型", .field = dateBits(21, 3)},
    {.title = "数据类型", .field = dateBits(24, 5)},
    // Shown with six significant digits, and written back from that text.
    {.title = "数值", .kind = FieldKind::Real, .field = FieldSpec{.offset = 8}, .cell = CellKind::PositiveReal},
    {.title = "年", .field = dateBits(9, 12)},
    {.title = "月", .field = dateBits(5, 4)},
    {.title = "日", .field = dateBits(0, 5)},
};

constexpr std::string_view kMaximums =
    "-1\t姓\r\n-1\t名\r\n7\t纪录类型\r\n31\t数据类型\r\n-1\t数值\r\n4095\t年\r\n15\t月\r\n31\t日";
constexpr std::string_view kMinimums =
    "-1\t姓\r\n-1\t名\r\n0\t纪录类型\r\n0\t数据类型\r\n-1\t数值\r\n0\t年\r\n0\t月\r\n0\t日";

constexpr LeagueTable kTable{.columns = kColumns, .maximumLimits = kMaximums, .minimumLimits = kMinimums};

}  // namespace

const LeagueTable& recordTable() { return kTable; }

void setupRecordColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadRecords(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeRecords(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkRecordCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                    const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeRecordByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
