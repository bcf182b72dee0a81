// The five schedule tables: one description serves all five.
#include "league/schedules.h"
#include "league/league_tables.h"
#include "tables/table_engine.h"
#include "views/cell_number.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;

enum ColumnNumber { kYear = 1, kMonth, kDay, kHour, kMinute, kOrder, kHome, kAway, kDevelopment };

// The start time is one count of minutes; the hour and minute columns are
// its two halves and both add into the same bits.
std::int64_t hoursOf(std::uint32_t minutes) { return minutes / 60; }
std::int64_t minutesOf(std::uint32_t minutes) { return minutes % 60; }
std::int64_t minutesInHours(std::int64_t hours) { return hours * 60; }

constexpr FieldSpec kStartTime{.offset = 0, .width = 2, .shift = 5, .bits = 11};

constexpr Column kColumns[] = {
    {.title = "年",
     .titleEn = "Year",
     .field = FieldSpec{.offset = 2, .width = 2, .shift = 9, .bits = 7},
     .bias = 2000,
     .minimum = 2000,
     .maximum = 2127},
    {.title = "月",
     .titleEn = "Month",
     .field = FieldSpec{.offset = 2, .width = 2, .shift = 5, .bits = 4},
     .bias = 1,
     .minimum = 1,
     .maximum = 16},
    {.title = "日",
     .titleEn = "Day",
     .field = FieldSpec{.offset = 2, .width = 2, .shift = 0, .bits = 5},
     .minimum = 0,
     .maximum = 31},
    {.title = "时",
     .titleEn = "Hour",
     .field = kStartTime,
     .decode = hoursOf,
     .encode = minutesInHours,
     .minimum = 0,
     .maximum = 34},
    {.title = "分", .titleEn = "Minute", .field = kStartTime, .decode = minutesOf, .minimum = 0, .maximum = 59},
    {.title = "顺序",
     .titleEn = "Order",
     .field = FieldSpec{.offset = 0, .width = 4, .shift = 0, .bits = 5},
     .minimum = 0,
     .maximum = 31},
    {.title = "主队",
     .titleEn = "Home",
     .field = FieldSpec{.offset = 4, .width = 2, .bits = 16},
     .minimum = 0,
     .maximum = 65535},
    {.title = "客队",
     .titleEn = "Away",
     .field = FieldSpec{.offset = 6, .width = 2, .bits = 16},
     .minimum = 0,
     .maximum = 65535},
    {.title = "发展联盟",
     .titleEn = "D-League",
     .field = FieldSpec{.offset = 8, .width = 1, .shift = 6, .bits = 1},
     .minimum = 0,
     .maximum = 1},
};

// The game skips a record whose marker word is 0: it is 0 exactly when
// every cell holds its default (2000-1-0, everything else 0).
void writeGameMarker(const tables::RowCells& cells, std::span<std::uint8_t> record) {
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
views::CheckOutcome keepTimeInField(const views::Grid& grid, int row, int column, const std::string& before,
                                    views::CheckOutcome accepted) {
  if (column != kHour && column != kMinute) return accepted;
  const tables::RowCells cells(grid, row);
  const auto valueOf = [&](int c) { return c == column ? views::cellInteger(accepted.text) : cells.integer(c); };
  if (valueOf(kHour) * 60 + valueOf(kMinute) <= kLatestStartMinutes) return accepted;
  return {before, views::CheckResult::PutBack};
}

constexpr int kOwnCheckColumns[] = {kHour, kMinute};

std::string describeScheduleByte(const tables::Table& table, std::size_t offsetInRecord) {
  if (offsetInRecord >= 12) return "(game marker)";
  return tables::columnTitlesOfByte(table, offsetInRecord);
}

}  // namespace

tables::Table scheduleTable(container::TableId id) {
  return {.id = id,
          .columns = kColumns,
          .hooks = {.completeRecord = writeGameMarker,
                    .ownCheck = keepTimeInField,
                    .ownCheckColumns = kOwnCheckColumns,
                    .describeByte = describeScheduleByte}};
}

}  // namespace league
