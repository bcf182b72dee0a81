// Rows of the season tables may be reordered on screen and still go back to
// their own records; the located-only tables get row numbers and pass
// through a save (the plain round trip of every table is the workbook's
// test).
#include <algorithm>

#include "season_fixture.h"

namespace season_test {
namespace {

// Sorting reorders the rows of a grid; column 0 still sends each row back
// to its own record.
TEST(SeasonRowOrder, ReversedRowsAreStoredIntoTheirOwnRecords) {
  SeasonBook save(seasonSample(sample::Scale::Small));
  const Bytes before = save.rebuilt();
  for (TableId id : kSeasonTables) {
    views::Grid& grid = save.tamperedGrid(id);
    const int rows = grid.rowCount() - 1;
    ASSERT_GE(rows, 2) << container::infoOf(id).slug;
    for (int r = 1, s = rows; r < s; ++r, --s) {
      std::vector<std::string> top = grid.takeRow(r);
      std::vector<std::string> bottom = grid.takeRow(s);
      grid.putRow(r, std::move(bottom));
      grid.putRow(s, std::move(top));
    }
  }
  const Bytes after = save.rebuilt();
  for (TableId id : kSeasonTables) {
    EXPECT_EQ(tableBytes(after, save.region(id)), tableBytes(before, save.region(id))) << container::infoOf(id).slug;
  }
}

// A row whose number cell was emptied names no record: it must not be read
// as record 0 and overwrite it.
TEST(SeasonRowOrder, RowWithoutNumberOverwritesNoRecord) {
  SeasonBook save(seasonSample(sample::Scale::Small));
  save.tamperedGrid(TableId::Colleges).setCell(2, 0, "");
  ASSERT_EQ(save.edit(TableId::Colleges, 2, 2, "123").result, views::CheckResult::Accepted);
  const Bytes rebuilt = save.rebuilt();
  EXPECT_EQ(tableBytes(rebuilt, save.region(TableId::Colleges)),
            tableBytes(save.bytes(), save.region(TableId::Colleges)));
}

TEST(SeasonLocatedTables, GridsGetTheirFixedColumnsAndOneNumberedRowPerRecord) {
  SeasonBook save(seasonSample(sample::Scale::Small));
  const std::pair<TableId, int> columns[] = {
      {TableId::Arenas, 17},     {TableId::Teams, 128},  {TableId::Staff, 40},      {TableId::Plays, 53},
      {TableId::TeamStats, 128}, {TableId::Jerseys, 38}, {TableId::HeadShapes, 102}};
  for (const auto& [id, count] : columns) {
    const views::Grid& grid = save.grid(id);
    EXPECT_EQ(grid.columnCount(), count) << container::infoOf(id).slug;
    EXPECT_EQ(grid.columnWidth(count - 1), 60);
    ASSERT_EQ(grid.rowCount(), static_cast<int>(save.region(id).count) + 1);
    for (int r = 1; r < grid.rowCount(); ++r) EXPECT_EQ(grid.cell(r, 0), std::to_string(r - 1));
    EXPECT_EQ(grid.cell(1, 1), "") << "no field is decoded";
    EXPECT_FALSE(save.book().editable(container::pageOf(id)));
  }
}

TEST(SeasonLocatedTables, SavingAfterEditsLeavesTheirBytesAsRead) {
  SeasonBook save(seasonSample(sample::Scale::Small));
  // Whatever reaches these grids stays in the grid.
  save.tamperedGrid(TableId::Teams).setCell(1, 1, "123");
  ASSERT_EQ(save.edit(TableId::Colleges, 1, 1, "新大学").text, "新大学");
  const Bytes rebuilt = save.rebuilt();
  for (TableId id : kLocatedTables) {
    EXPECT_EQ(tableBytes(rebuilt, save.region(id)), tableBytes(save.bytes(), save.region(id)))
        << container::infoOf(id).slug;
  }
}

TEST(SeasonSchedules, EditingOneScheduleChangesNoOtherTable) {
  SeasonBook save(seasonSample(sample::Scale::Small));
  ASSERT_EQ(save.edit(TableId::Schedule29, 1, 7, "12").result, views::CheckResult::Accepted);
  ASSERT_EQ(save.edit(TableId::Schedule29, 2, 1, "2050").result, views::CheckResult::Accepted);
  const Bytes rebuilt = save.rebuilt();
  for (TableId id : kSeasonTables) {
    if (id == TableId::Schedule29) continue;
    EXPECT_EQ(tableBytes(rebuilt, save.region(id)), tableBytes(save.bytes(), save.region(id)))
        << container::infoOf(id).slug;
  }
  EXPECT_NE(tableBytes(rebuilt, save.region(TableId::Schedule29)),
            tableBytes(save.bytes(), save.region(TableId::Schedule29)));
  save.saveAndReopen();
  EXPECT_EQ(save.cell(TableId::Schedule29, 1, 7), "12");
  EXPECT_EQ(save.cell(TableId::Schedule29, 2, 1), "2050");
}

}  // namespace
}  // namespace season_test
