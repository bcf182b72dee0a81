#include "league/awards.h"

namespace league {

namespace {

using container::FieldSpec;
using container::NameKind;
using views::CellKind;

constexpr LeagueColumn text(std::string_view title, std::uint32_t offset, NameKind sample = NameKind::Other) {
  return {.title = title,
          .kind = FieldKind::Text,
          .field = FieldSpec{.offset = offset},
          .cell = CellKind::Text,
          .maximum = -1,
          .width = 120,
          .sampleName = sample};
}

// The last word: second value in bits 0-1, award type in 11-15, year in
// 16-30; bits 2-10 and 31 are written as 0.
constexpr FieldSpec lastWordBits(std::uint8_t shift, std::uint8_t count) {
  return FieldSpec{.offset = 32, .width = 4, .shift = shift, .bits = count};
}

constexpr LeagueColumn kColumns[] = {
    text("队名", 0),
    text("城市", 4),
    text("对手队名", 8),
    text("对手城市", 12),
    text("球员名", 16, NameKind::First),
    text("球员姓", 20, NameKind::Last),
    {.title = "年份", .field = lastWordBits(16, 15)},
    {.title = "奖项类型", .field = lastWordBits(11, 5)},
    {.title = "球队图像ID", .field = FieldSpec{.offset = 25, .width = 1, .bits = 8}},
    {.title = "对手球队图像ID", .field = FieldSpec{.offset = 24, .width = 1, .bits = 8}},
    // A negative identifier means none: shown as -1, written as 0xFFFF.
    {.title = "球员ID", .field = FieldSpec{.offset = 26, .width = 2, .bits = 16}, .isSigned = true},
    // Shown truncated to a whole number, so a fraction is lost at the next
    // save even when the row is not edited.
    {.title = "数值",
     .kind = FieldKind::Real,
     .field = FieldSpec{.offset = 28},
     .realShownTruncated = true,
     .cell = CellKind::PositiveReal},
    {.title = "数值2", .field = lastWordBits(0, 2)},
};

constexpr std::string_view kMaximums =
    "-1\t队名\r\n-1\t城市\r\n-1\t对手队名\r\n-1\t对手城市\r\n-1\t球员名\r\n-1\t球员姓\r\n32767\t年份\r\n"
    "31\t奖项类型\r\n255\t球队图像ID\r\n255\t对手球队图像ID\r\n32767\t球员ID\r\n-1\t数值\r\n3\t数值2";
constexpr std::string_view kMinimums =
    "-1\t队名\r\n-1\t城市\r\n-1\t对手队名\r\n-1\t对手城市\r\n-1\t球员名\r\n-1\t球员姓\r\n0\t年份\r\n"
    "0\t奖项类型\r\n0\t球队图像ID\r\n0\t对手球队图像ID\r\n-1\t球员ID\r\n-1\t数值\r\n0\t数值2";

constexpr LeagueTable kTable{.columns = kColumns, .maximumLimits = kMaximums, .minimumLimits = kMinimums};

}  // namespace

const LeagueTable& awardTable() { return kTable; }

void setupAwardColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadAwards(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeAwards(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkAwardCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                   const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeAwardByte(std::size_t offsetInRecord) { return describeLeagueByte(kTable, offsetInRecord); }

}  // namespace league
