// The two-term row search and the chooser's typed-text rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editing_fixture.h"
#include "views/search.h"

namespace {

using views::SearchDirection;
using views::SearchRequest;

// Fills one criterion; the second keeps its defaults and plays no part. chooserIndex is the grid
// column plus one, as item 0 of the chooser is blank: index 2 searches column 1.
SearchRequest byColumn(int chooserIndex, std::string text, SearchDirection direction = SearchDirection::Down) {
  SearchRequest request;
  request.first = {chooserIndex, std::move(text)};
  request.direction = direction;
  return request;
}

// findRow moves the cursor to the row it finds and the next call goes on from there, so the loop
// lists the hits in the order they are met. It ends because the search does not wrap round.
std::vector<int> walk(views::Grid& grid, const SearchRequest& request) {
  std::vector<int> found;
  while (std::optional<int> row = views::findRow(grid, request)) found.push_back(*row);
  return found;
}

// A record number is one less than its row, so the hits 1, 10 to 19 and 21 are rows 2, 11 to 20
// and 22. The last, failed search leaves the cursor on row 22.
TEST(findRow, RowNumberWalkDownFindsEveryNumberHoldingTheDigit) {
  views::Grid grid = editing_test::makeGrid(25);
  grid.setCursor(1, 3);
  // "序号" is chooser item 1; record numbers 1, 10 .. 19 and 21 hold a 1.
  EXPECT_EQ(walk(grid, byColumn(1, "1")), (std::vector<int>{2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22}));
  EXPECT_EQ(grid.cursorRow(), 22);
  EXPECT_EQ(grid.cursorColumn(), 3);  // the cursor keeps its column
}

// Row 13 holds record 12, which has a 1 in it, but the row under the cursor is not looked at; the
// first hit is row 12.
TEST(findRow, WalkUpStopsAtRowOneWithoutWrapping) {
  views::Grid grid = editing_test::makeGrid(25);
  grid.setCursor(13, 2);
  EXPECT_EQ(walk(grid, byColumn(1, "1", SearchDirection::Up)), (std::vector<int>{12, 11, 2}));
  EXPECT_EQ(grid.cursorRow(), 2);
}

TEST(findRow, EdgesFindNothingAndLeaveTheCursor) {
  views::Grid grid = editing_test::makeGrid(5);
  grid.setCursor(5, 1);
  EXPECT_FALSE(views::findRow(grid, byColumn(2, "w")).has_value());
  grid.setCursor(1, 1);
  EXPECT_FALSE(views::findRow(grid, byColumn(2, "w", SearchDirection::Up)).has_value());
  EXPECT_EQ(grid.cursorRow(), 1);
  // The header row is never looked at, even when it would match.
  grid.setCursor(2, 1);
  EXPECT_FALSE(views::findRow(grid, byColumn(1, "序号", SearchDirection::Up)).has_value());
}

// With a cursor on row 1 the search would begin at row 2; without one, row 1 itself is a
// candidate.
TEST(findRow, WithoutCursorStartsAboveRowOneAndLandsInColumnZero) {
  views::Grid grid = editing_test::makeGrid(5);
  EXPECT_EQ(views::findRow(grid, byColumn(2, "11")), 1);
  EXPECT_EQ(grid.cursorColumn(), 0);
}

struct CriteriaCase {
  const char* name;
  views::SearchCriterion first, second;
  std::optional<int> found;
};

std::ostream& operator<<(std::ostream& out, const CriteriaCase& c) { return out << c.name; }

class FindRowCriteria : public testing::TestWithParam<CriteriaCase> {};

// The cursor on row 1 leaves rows 2 to 6 to search. Smith stands in rows 3 and 5 and 王小明 in row 5
// alone, so the second criterion can move the hit from 3 to 5.
TEST_P(FindRowCriteria, FindsTheFirstRowMatchingEveryActiveCriterion) {
  const CriteriaCase& c = GetParam();
  views::Grid grid = editing_test::makeGrid(6);
  grid.setCell(3, 4, "Smith");
  grid.setCell(5, 4, "Smith");
  grid.setCell(5, 2, "王小明");
  grid.setCursor(1, 1);
  SearchRequest request;
  request.first = c.first;
  request.second = c.second;
  EXPECT_EQ(views::findRow(grid, request), c.found) << c.name;
}

// A criterion counts only with a nonzero chooser index and some text, and those that count must
// match in one row: Smith in rows 3 and 5 and w42 in row 4 give no hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindRowCriteria,
    testing::Values(CriteriaCase{"criterion 1 alone", {5, "Smith"}, {}, 3},
                    CriteriaCase{"criterion 1 without text: criterion 2 alone", {5, ""}, {5, "mit"}, 3},
                    CriteriaCase{"criterion 1 on the empty item: criterion 2 alone", {0, "x"}, {3, "小"}, 5},
                    CriteriaCase{"both: a row matches only when both cells do", {5, "Smith"}, {3, "王"}, 5},
                    CriteriaCase{"both, never together", {5, "Smith"}, {3, "w42"}, std::nullopt},
                    CriteriaCase{"no active criterion", {0, ""}, {0, "Smith"}, std::nullopt},
                    CriteriaCase{"capital letters do not find small ones", {5, "SMITH"}, {}, std::nullopt},
                    CriteriaCase{"a column past the grid matches nothing", {40, "1"}, {}, std::nullopt}));

TEST(findRow, CaseSwitchOffLetsAsciiLettersMatchEitherCase) {
  views::Grid grid = editing_test::makeGrid(4);
  grid.setCell(3, 4, "McSmith");
  grid.setCursor(1, 1);
  // Requests are case-sensitive by default. The failed first search leaves the cursor on row 1, so
  // the second one starts from the same place.
  SearchRequest request = byColumn(5, "SMITH");
  EXPECT_FALSE(views::findRow(grid, request).has_value());
  request.caseSensitive = false;
  EXPECT_EQ(views::findRow(grid, request), 3);
}

TEST(TextContains, NeverMatchesInsideATwoByteCharacter) {
  // 丄 is 81 41 in GBK: its second byte is the letter A, which must not
  // match on its own, in either case mode.
  EXPECT_FALSE(views::textContains("丄", "A", true));
  EXPECT_FALSE(views::textContains("丄", "a", false));
  EXPECT_TRUE(views::textContains("x丄A", "丄A", true));
  EXPECT_TRUE(views::textContains("x丄A", "丄a", false));
}

TEST(ChooserItem, FirstItemFromTheTopContainingTheTypedText) {
  // 名 is in items 2 and 3 and the upper one wins. Typing nothing picks nothing, although an empty
  // text is contained in any item.
  const std::vector<std::string> items = {"", "序号", "名字", "姓名", "声音ID"};
  EXPECT_EQ(views::chooserItemFor(items, "名", true), 2);
  EXPECT_EQ(views::chooserItemFor(items, "姓", true), 3);
  EXPECT_EQ(views::chooserItemFor(items, "ID", true), 4);
  EXPECT_FALSE(views::chooserItemFor(items, "id", true).has_value());
  EXPECT_EQ(views::chooserItemFor(items, "id", false), 4);
  EXPECT_FALSE(views::chooserItemFor(items, "", true).has_value());
  EXPECT_FALSE(views::chooserItemFor(items, "球", true).has_value());
}

}  // namespace
