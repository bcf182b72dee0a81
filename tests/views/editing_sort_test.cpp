// Sorting the rows of a grid by one column.
#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "editing_fixture.h"
#include "views/cell_number.h"
#include "views/sort.h"

namespace {

using views::SortKey;
using views::SortKeyKind;

constexpr SortKey kNumeric{SortKeyKind::Numeric, true};
constexpr SortKey kExactText{SortKeyKind::Text, true};
constexpr SortKey kFoldedText{SortKeyKind::Text, false};

// A grid whose column 1 holds `values`, one per data row in load order.
views::Grid gridWith(const std::vector<std::string>& values) {
  // The fixture's column checks play no part here: setCell stores the text as given, so column 1
  // can hold -3, 0.5 or abc.
  views::Grid grid = editing_test::makeGrid(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) grid.setCell(static_cast<int>(i) + 1, 1, values[i]);
  return grid;
}

std::vector<std::string> columnOf(const views::Grid& grid, int column) {
  std::vector<std::string> out;
  for (int r = 1; r < grid.rowCount(); ++r) out.push_back(grid.cell(r, column));
  return out;
}

using Texts = std::vector<std::string>;

// Compared as texts, 12 would stand below 7 and 5 in the descending order. The ascending sort then
// starts from rows already in reverse.
TEST(sortByColumn, DescendingThenAscendingNumbers) {
  views::Grid grid = gridWith({"5", "-3", "12", "0.5", "7"});
  ASSERT_TRUE(views::sortByColumn(grid, 1, kNumeric, false));
  EXPECT_EQ(columnOf(grid, 1), (Texts{"12", "7", "5", "0.5", "-3"}));
  ASSERT_TRUE(views::sortByColumn(grid, 1, kNumeric, true));
  EXPECT_EQ(columnOf(grid, 1), (Texts{"-3", "0.5", "5", "7", "12"}));
}

TEST(sortByColumn, WholeRowsMoveWithTheirRowNumber) {
  // Distinct keys in a scrambled order, so the rows move along many cycles.
  std::vector<std::string> keys;
  // 97 is prime, so i * 37 mod 97 takes each value from 0 to 96 once: 0, 37, 74, 14 and so on.
  for (int i = 0; i < 97; ++i) keys.push_back(std::to_string((i * 37) % 97));
  views::Grid grid = gridWith(keys);
  std::map<std::string, std::vector<std::string>> rowByKey;
  // Whole rows are remembered by their key before the first sort, so a key parted from its other
  // cells, or from its record index in column 0, is noticed.
  for (int r = 1; r <= 97; ++r) rowByKey[grid.cell(r, 1)] = editing_test::rowOf(grid, r);
  for (bool ascending : {false, true}) {
    views::sortByColumn(grid, 1, kNumeric, ascending);
    for (int r = 1; r <= 97; ++r) {
      // Row 1 gets key 0 ascending and key 96 descending.
      const int expectedKey = ascending ? r - 1 : 97 - r;
      EXPECT_EQ(editing_test::rowOf(grid, r), rowByKey[std::to_string(expectedKey)]) << r;
    }
  }
}

TEST(sortByColumn, ColumnZeroRestoresTheLoadOrder) {
  views::Grid grid = editing_test::makeGrid(40);
  const views::Grid loaded = grid;
  // Reorders the rows first, so the sorts by column 0 have something to restore. Column 0 holds 0
  // to 39 in load order, which is why sorting it ascending brings the rows back.
  views::sortByColumn(grid, 2, kExactText, false);
  views::sortByColumn(grid, 0, kNumeric, false);
  EXPECT_EQ(columnOf(grid, 0).front(), "39");
  views::sortByColumn(grid, 0, kNumeric, true);
  for (int r = 1; r <= 40; ++r) EXPECT_EQ(editing_test::rowOf(grid, r), editing_test::rowOf(loaded, r)) << r;
}

// Each text counts as its leading number: abc is 0, 2x is 2 and " 3" is 3, which gives the order
// -1, 0, 2, 3, 5. The texts themselves stay as written.
TEST(sortByColumn, TextWithoutANumberSortsAsZero) {
  views::Grid grid = gridWith({"5", "abc", "-1", "2x", " 3"});
  views::sortByColumn(grid, 1, kNumeric, true);
  EXPECT_EQ(columnOf(grid, 1), (Texts{"-1", "abc", "2x", " 3", "5"}));
}

// The exact key puts capitals before small letters, as their byte values do: Smith and Zed come
// before adam. Folded, the order is that of adam, smith, zed.
TEST(sortByColumn, CaseCountsOnlyForACaseSensitiveKey) {
  views::Grid exact = gridWith({"smith", "Smith", "adam", "Zed"});
  views::sortByColumn(exact, 1, kExactText, true);
  EXPECT_EQ(columnOf(exact, 1), (Texts{"Smith", "Zed", "adam", "smith"}));

  views::Grid folded = gridWith({"smith", "Zed", "adam", "Smith"});
  views::sortByColumn(folded, 1, kFoldedText, true);
  const Texts order = columnOf(folded, 1);
  EXPECT_EQ(order[0], "adam");
  EXPECT_EQ(order[3], "Zed");
  // smith and Smith are equal keys: both sit between, in either order.
  EXPECT_TRUE((order[1] == "smith" && order[2] == "Smith") || (order[1] == "Smith" && order[2] == "smith"));
}

TEST(sortByColumn, ChineseTextsFollowGbkOrderNotUnicodeOrder) {
  // 啊 (B0A1) comes before 吧 (B0C9) in GBK, after it in Unicode; an ASCII
  // letter comes before both.
  views::Grid grid = gridWith({"吧", "啊", "b"});
  views::sortByColumn(grid, 1, kExactText, true);
  EXPECT_EQ(columnOf(grid, 1), (Texts{"b", "啊", "吧"}));
}

TEST(sortByColumn, FoldingLeavesTheSecondByteOfAChineseCharacterAlone) {
  // 丄 is 81 41 and 丳 is 81 50; folding the second byte of 丄 as the
  // letter A would put it after 丳. They stay in GBK order.
  views::Grid grid = gridWith({"丳", "丄"});
  // Folding 41 to 61 would lift the second byte of 丄 above the 50 of 丳.
  views::sortByColumn(grid, 1, kFoldedText, true);
  EXPECT_EQ(columnOf(grid, 1), (Texts{"丄", "丳"}));
}

TEST(sortByColumn, OnlyCellTextsChange) {
  views::Grid grid = gridWith({"2", "1", "3"});
  grid.setColumnWidth(3, 0);
  grid.setCursor(2, 2);
  grid.setSelection(1, 1, 2, 2);
  // The sort takes key 1 from row 2 to row 1, yet the cursor stays on row 2: cursor and selection
  // keep their places in the grid and do not follow the moved texts.
  views::sortByColumn(grid, 1, kNumeric, true);
  EXPECT_EQ(grid.columnWidth(3), 0);
  EXPECT_EQ(grid.cursorRow(), 2);
  EXPECT_EQ(grid.selection().lastColumn, 2);
}

TEST(sortByColumn, AGridWithFewerThanTwoRowsIsLeftAlone) {
  views::Grid headerOnly(9, 1, 3);
  EXPECT_FALSE(views::sortByColumn(headerOnly, 1, kNumeric, true));
  views::Grid grid = gridWith({"1", "2"});
  // Two data rows are enough to sort, but column 7 lies outside the grid's five columns, which
  // gives false as well.
  EXPECT_FALSE(views::sortByColumn(grid, 7, kNumeric, true));
}

struct PositionCase {
  std::vector<double> list;
  double key;
  // Counted from 1: position 1 is before the whole list, and the list's size plus one is after its
  // last entry.
  std::size_t position;
};

std::ostream& operator<<(std::ostream& out, const PositionCase& c) {
  // Nine digits keep 2.99999999 and 3 apart; the stream's usual six would print both as 3.
  out << std::setprecision(9) << c.key << " into {";
  for (std::size_t i = 0; i < c.list.size(); ++i) out << (i == 0 ? "" : ", ") << c.list[i];
  return out << "}";
}

class InsertPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(InsertPosition, TiesGoAfterTheLastBeforeTheFirstAndRightAfterAMiddleHit) {
  const PositionCase& c = GetParam();
  std::vector<views::SortValue> values;
  for (double v : c.list) values.push_back({v, {}});
  std::vector<const views::SortValue*> list;
  // Pointers are taken only once values is complete, since a later push_back could move its
  // elements and leave them dangling.
  for (const views::SortValue& v : values) list.push_back(&v);
  EXPECT_EQ(views::insertPosition(list, {c.key, {}}, SortKeyKind::Numeric), c.position);
}

// The rule for the last entry goes before the one for the first: 1 into {1, 1, 1} gives 4 although
// it equals the first entry as well. Differences of 1e-8 and 5e-8 count as equal. Without a tie
// the key goes between its neighbours: 1.5 lands after 1, at position 2.
INSTANTIATE_TEST_SUITE_P(Cases, InsertPosition,
                         testing::Values(PositionCase{{}, 5, 1},                  // empty list
                                         PositionCase{{1, 2, 3}, 3, 4},           // equal to the last: after it
                                         PositionCase{{1, 2, 3}, 2.99999999, 4},  // within 1e-7 of the last
                                         PositionCase{{1, 2, 3}, 1, 1},           // equal to the first: before it
                                         PositionCase{{1, 1, 1}, 1, 4},           // all equal: the last rule wins
                                         PositionCase{{1, 2, 3, 4, 5}, 3, 4},     // hit in the middle: right after
                                         PositionCase{{1, 2, 3, 4, 5}, 3.00000005, 4},  // within tolerance
                                         PositionCase{{1, 2, 3, 4, 5}, 3.5, 4}, PositionCase{{1, 2, 3, 4, 5}, 1.5, 2},
                                         PositionCase{{1, 2, 3, 4, 5}, 4.9, 5}));

struct NumberCase {
  std::string text;
  double value;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) { return out << testing::PrintToString(c.text); }

class LeadingNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumber, ReadsTheLeadingNumber) { EXPECT_DOUBLE_EQ(views::cellDouble(GetParam().text), GetParam().value); }

// Reading stops where a decimal number can't go on: "-3.5e2x" gives -350, "1e" gives 1 without its
// unfinished exponent, and "0x1A" gives the 0 before the x. A text without digits gives 0, inf
// included. Too small a value becomes 0 and too large a one the greatest finite double.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumber,
                         testing::Values(NumberCase{"42", 42}, NumberCase{" 12abc", 12}, NumberCase{"-3.5e2x", -350},
                                         NumberCase{"+7", 7}, NumberCase{".5", 0.5}, NumberCase{"1e", 1},
                                         NumberCase{"abc", 0}, NumberCase{"", 0}, NumberCase{"-", 0},
                                         NumberCase{"0x1A", 0}, NumberCase{"inf", 0}, NumberCase{"1e-999", 0},
                                         NumberCase{"1e999", std::numeric_limits<double>::max()}));

}  // namespace
