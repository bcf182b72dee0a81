// Rows a row filter hides: every grid command that writes cells passes over
// them, the copy leaves them out, the search never lands on them, and the
// mark travels with its row through a sort.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>

#include "editing_fixture.h"
#include "views/clipboard_format.h"
#include "views/search.h"
#include "views/sort.h"

namespace {

using editing_test::checkTestCell;
using editing_test::makeGrid;
using editing_test::rowOf;

struct HiddenRowCase {
  const char* name;
  int cursorRow;
  std::function<void(views::Grid&)> act;
  std::set<int> changedRows;
};

void PrintTo(const HiddenRowCase& c, std::ostream* out) { *out << c.name; }

class HiddenRow : public testing::TestWithParam<HiddenRowCase> {};

// Rows 1 to 4, row 2 hidden; the command starts at column 1 of the case's
// cursor row.
TEST_P(HiddenRow, TakesNothingFromAGridCommand) {
  views::Grid grid = makeGrid(4);
  grid.setRowHidden(2, true);
  grid.setCursor(GetParam().cursorRow, 1);
  std::vector<std::vector<std::string>> before;
  for (int r = 0; r < grid.rowCount(); ++r) before.push_back(rowOf(grid, r));
  GetParam().act(grid);
  std::set<int> changed;
  for (int r = 1; r < grid.rowCount(); ++r)
    if (rowOf(grid, r) != before[static_cast<std::size_t>(r)]) changed.insert(r);
  EXPECT_EQ(changed, GetParam().changedRows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenRow,
    testing::Values(
        HiddenRowCase{"CtrlVLinesGoToTheRowsShown",
                      1,
                      [](views::Grid& g) { views::pasteClipboard(g, "1\n2\n3", checkTestCell); },
                      {1, 3, 4}},
        HiddenRowCase{
            "CtrlVOnAHiddenCursorRow", 2, [](views::Grid& g) { views::pasteClipboard(g, "1\n2", checkTestCell); }, {}},
        HiddenRowCase{"GridPasteLinesGoToTheRowsShown",
                      1,
                      [](views::Grid& g) { views::pasteGridText(g, "5\n6", checkTestCell); },
                      {1, 3}},
        HiddenRowCase{"GridPasteOnAHiddenCursorRow",
                      2,
                      [](views::Grid& g) { views::pasteGridText(g, "5\n6", checkTestCell); },
                      {}},
        HiddenRowCase{"RowPasteOnAHiddenCursorRow",
                      2,
                      [](views::Grid& g) { views::pasteRows(g, "5\tw\n6\tv", checkTestCell); },
                      {}},
        HiddenRowCase{"RowPasteSkipsTheHiddenRow",
                      1,
                      [](views::Grid& g) { views::pasteRows(g, "5\tw\n6\tv", checkTestCell); },
                      {1, 3}},
        HiddenRowCase{"DelOfABlockOverTheHiddenRow",
                      1,
                      [](views::Grid& g) {
                        g.setSelection(1, 2, 3, 2);
                        views::deleteCells(g, checkTestCell);
                      },
                      {1, 3}},
        HiddenRowCase{"DelOnAHiddenCursorCell", 2, [](views::Grid& g) { views::deleteCells(g, checkTestCell); }, {}}),
    [](const testing::TestParamInfo<HiddenRowCase>& c) { return std::string(c.param.name); });

TEST(HiddenRows, CopyLeavesThemOutAndSearchPassesOverThem) {
  views::Grid grid = makeGrid(4);
  grid.setRowHidden(2, true);
  grid.setSelection(1, 2, 3, 2);
  EXPECT_EQ(views::copySelection(grid), "w12\nw32");
  grid.setCursor(1, 2);
  views::SearchRequest request;
  request.first = {3, "w"};  // column 2: every row holds a "w"
  EXPECT_EQ(views::findRow(grid, request), 3);
  request.direction = views::SearchDirection::Up;
  EXPECT_EQ(views::findRow(grid, request), 1);
}

TEST(HiddenRows, TheMarkTravelsWithItsRowThroughASort) {
  views::Grid grid = makeGrid(4);
  grid.setRowHidden(2, true);  // record 1
  ASSERT_TRUE(views::sortByColumn(grid, 0, {views::SortKeyKind::Numeric, true}, false));
  ASSERT_EQ(grid.cell(3, 0), "1");
  for (int r = 1; r < grid.rowCount(); ++r) EXPECT_EQ(grid.rowHidden(r), r == 3) << "row " << r;
  EXPECT_EQ(grid.rowHeight(3), 0);
  EXPECT_EQ(views::shownRowsFrom(grid, 1), (std::vector<int>{1, 2, 4}));
}

}  // namespace
