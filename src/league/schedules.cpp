#include "league/schedules.h"

#include "views/cell_number.h"

namespace league {

namespace {

using container::FieldSpec;

enum Column { kYear = 1, kMonth, kDay, kHour, kMinute, kOrder, kHome, kAway, kDevelopment };

// The start time is one count of minutes; the hour and minute columns are
// its two halves and both add into the same bits.
std::int64_t hoursOf(std::uint32_t minutes) { return minutes / 60; }
std::int64_t minutesOf(std::uint32_t minutes) { return minutes % 60; }
std::int64_t minutesInHours(std::int64_t hours) { return hours * 60; }

constexpr FieldSpec kStartTime{.offset = 0, .width = 2, .shift = 5, .bits = 11};

constexpr LeagueColumn kColumns[] = {
    {.title = "年", .field = FieldSpec{.offset = 2, .width = 2, .shift = 9, .bits = 7}, .bias = 2000},
    {.title = "月", .field = FieldSpec{.offset = 2, .width = 2, .shift = 5, .bits = 4}, .bias = 1},
    {.title = "日", .field = FieldSpec{.offset = 2, .width = 2, .shift = 0, .bits = 5}},
    {.title = "时", .field = kStartTime, .decode = hoursOf, .encode = minutesInHours},
    {.title = "分", .field = kStartTime, .decode = minutesOf},
    {.title = "顺序", .field = FieldSpec{.offset = 0, .width = 4, .shift = 0, .bits = 5}},
    {.title = "主队", .field = FieldSpec{.offset = 4, .width = 2, .bits = 16}},
    {.title = "客队", .field = FieldSpec{.offset = 6, .width = 2, .bits = 16}},
    {.title = "发展联盟", .field = FieldSpec{.offset = 8, .width = 1, .shift = 6, .bits = 1}},
};

constexpr std::string_view kMaximums =
    "2127\t年\r\n16\t月\r\n31\t日\r\n34\t时\r\n59\t分\r\n31\t顺序\r\n65535\t主队\r\n65535\t客队\r\n1\t发展联盟";
constexpr std::string_view kMinimums =
    "2000\t年\r\n1\t月\r\n0\t日\r\n0\t时\r\n0\t分\r\n0\t顺序\r\n0\t主队\r\n0\t客队\r\n0\t发展联盟";

// The game skips a record whose marker word is 0: it is 0 exactly when
// every cell holds its default (2000-1-0, everything else 0).
void writeGameMarker(const RowCells& cells, std::span<std::uint8_t> record) {
  bool allDefault = true;
  for (int column = kYear; column <= kDevelopment && allDefault; ++column) {
    const std::int64_t byDefault = column == kYear ? 2000 : column == kMonth ? 1 : 0;
    allDefault = cells.integer(column) == byDefault;
  }
  container::writeLeUint(record, 12, 4, allDefault ? 0u : 0xFFFFFFFFu);
}

// Hour 34 passes its own bound, but with more than 7 minutes the time no
// longer fits its 11 bits and would carry into the date: such an edit is
// put back.
views::CheckOutcome keepTimeInField(const views::Grid& grid, int row, int column, views::CheckOutcome accepted) {
  if (column != kHour && column != kMinute) return accepted;
  const RowCells cells(grid, row);
  const auto valueOf = [&](int c) { return c == column ? views::cellInteger(accepted.text) : cells.integer(c); };
  if (valueOf(kHour) * 60 + valueOf(kMinute) <= kLatestStartMinutes) return accepted;
  return {grid.textBeforeEdit, views::CheckResult::PutBack};
}

void keepSampleTimeInField(std::span<std::string> cells) {
  const auto hours = std::stoll(cells[kHour - 1]);
  const auto minutes = std::stoll(cells[kMinute - 1]);
  if (hours * 60 + minutes > kLatestStartMinutes) cells[kHour - 1] = std::to_string(kLatestStartMinutes / 60 - 1);
}

constexpr LeagueTable kTable{.columns = kColumns,
                             .maximumLimits = kMaximums,
                             .minimumLimits = kMinimums,
                             .completeRecord = writeGameMarker,
                             .ownCheck = keepTimeInField,
                             .adjustSample = keepSampleTimeInField};

}  // namespace

const LeagueTable& scheduleTable() { return kTable; }

void setupScheduleColumns(views::Grid& grid) { setupLeagueColumns(kTable, grid); }

void loadSchedule(container::SaveTables& tables, container::TableId table, views::Grid& grid) {
  loadLeagueTable(kTable, tables, table, grid);
}

void storeSchedule(container::SaveTables& tables, container::TableId table, const views::Grid& grid) {
  storeLeagueTable(kTable, tables, table, grid);
}

views::CheckOutcome checkScheduleCell(const views::CheckContext& context, const views::Grid& grid, int row, int column,
                                      const std::string& text) {
  return checkLeagueCell(kTable, context, grid, row, column, text);
}

std::string describeScheduleByte(std::size_t offsetInRecord) {
  if (offsetInRecord >= 12) return "(game marker)";
  return describeLeagueByte(kTable, offsetInRecord);
}

}  // namespace league
