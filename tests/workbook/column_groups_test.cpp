// The filter check boxes of every page come from its table value: a decoded
// table's groups split its columns into runs, left to right, that a box
// can hide without touching a column of another group; the located tables'
// boxes name no columns, as their grids have no titled ones.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "container/table_directory.h"
#include "workbook/table_list.h"

namespace workbook {
namespace {

TEST(ColumnGroups, SplitEachDecodedTableIntoRunsInOrder) {
  for (const tables::Table& table : allTables()) {
    const auto tab = container::infoOf(table.id).tab;
    int next = 1;
    for (const tables::ColumnGroup& group : table.columnGroups) {
      EXPECT_FALSE(group.caption.empty()) << tab;
      if (!table.decoded()) {
        EXPECT_EQ(group.count, 0) << tab << " " << group.caption;
        continue;
      }
      EXPECT_EQ(group.firstColumn, next) << tab << " " << group.caption;
      EXPECT_GT(group.count, 0) << tab << " " << group.caption;
      next = group.firstColumn + group.count;
    }
    // A decoded table with boxes leaves no column outside every group.
    if (table.decoded() && !table.columnGroups.empty())
      EXPECT_EQ(next, static_cast<int>(table.columns.size()) + 1) << tab;
  }
}

struct GroupCase {
  int page;
  std::size_t group;
  std::string_view caption;
  int firstColumn, count;
};

std::ostream& operator<<(std::ostream& out, const GroupCase& c) {
  return out << "page " << c.page << " group " << c.group + 1;
}

class PageGroups : public testing::TestWithParam<GroupCase> {};

TEST_P(PageGroups, AreTheOnesTheWindowShows) {
  const GroupCase& c = GetParam();
  const tables::Table* table = tableOfPage(c.page);
  ASSERT_NE(table, nullptr);
  ASSERT_LT(c.group, table->columnGroups.size());
  const tables::ColumnGroup& group = table->columnGroups[c.group];
  EXPECT_EQ(group.caption, c.caption);
  EXPECT_EQ(group.firstColumn, c.firstColumn);
  EXPECT_EQ(group.count, c.count);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageGroups,
                         testing::Values(GroupCase{1, 0, "姓名", 1, 6}, GroupCase{6, 6, "能力", 155, 22},
                                         GroupCase{6, 12, "护具", 337, 52}, GroupCase{28, 0, "姓名", 1, 2},
                                         GroupCase{28, 4, "其他", 26, 9}, GroupCase{8, 8, "纪录", 0, 0},
                                         GroupCase{22, 6, "未知", 0, 0}),
                         [](const testing::TestParamInfo<GroupCase>& info) {
                           return "page" + std::to_string(info.param.page) + "_group" +
                                  std::to_string(info.param.group + 1);
                         });

TEST(PageGroups, PagesWithoutAFilterBoxHaveNoGroups) {
  for (int page : {9, 10, 16, 18, 24, 29}) {
    const tables::Table* table = tableOfPage(page);
    ASSERT_NE(table, nullptr) << page;
    EXPECT_TRUE(table->columnGroups.empty()) << page;
  }
}

}  // namespace
}  // namespace workbook
