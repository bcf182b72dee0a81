#include <gtest/gtest.h>

#include "league/league_tables.h"
#include "league/schedules.h"

namespace league {
namespace {

// What reads a game's date by these numbers reads the date columns.
TEST(ScheduleDateColumns, NameTheYearMonthAndDayOfEverySchedule) {
  for (container::TableId id :
       {container::TableId::Schedule82, container::TableId::Schedule58, container::TableId::Schedule29,
        container::TableId::Schedule14, container::TableId::SchedulePreseason}) {
    const tables::Table table = scheduleTable(id);
    ASSERT_GT(table.columns.size(), static_cast<std::size_t>(kDayColumn));
    EXPECT_EQ(table.columns[kYearColumn - 1].title, "年");
    EXPECT_EQ(table.columns[kMonthColumn - 1].title, "月");
    EXPECT_EQ(table.columns[kDayColumn - 1].title, "日");
  }
}

}  // namespace
}  // namespace league
