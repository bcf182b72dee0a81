// The sort's rules where a slip would go unseen: two-byte GBK characters
// whose trail byte looks like a capital letter, the order rows with equal
// keys take, the moves undone, and a grid with a single data row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing_fixture.h"
#include "views/sort.h"

namespace {

using views::SortKey;
using views::SortKeyKind;

constexpr SortKey kExactText{SortKeyKind::Text, true};
constexpr SortKey kFoldedText{SortKeyKind::Text, false};

const std::string kTrailA = "\xE4\xB8\x84";     // U+4E04, GBK 81 41
const std::string kTrailZ = "\xE4\xB9\x91";     // U+4E51, GBK 81 5A
const std::string kTrailLowA = "\xE4\xB9\xA4";  // U+4E64, GBK 81 61

views::Grid gridWith(const std::vector<std::string>& values) {
  views::Grid grid = editing_test::makeGrid(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) grid.setCell(static_cast<int>(i) + 1, 1, values[i]);
  return grid;
}

std::vector<std::string> recordsOf(const views::Grid& grid) {
  std::vector<std::string> out;
  for (int r = 1; r < grid.rowCount(); ++r) out.push_back(grid.cell(r, 0));
  return out;
}

// Folding case touches one-byte letters only: lead byte 0x81 starts a
// two-byte character whose trail 0x41..0x5A is not a capital letter.
TEST(SortRules, CaseFoldingLeavesTrailBytesOfTwoByteCharactersAlone) {
  const views::SortValue a = views::sortValueOf(kTrailA, kFoldedText);
  const views::SortValue z = views::sortValueOf(kTrailZ, kFoldedText);
  const views::SortValue lowA = views::sortValueOf(kTrailLowA, kFoldedText);
  EXPECT_EQ(a.bytes, "\x81\x41");
  EXPECT_EQ(z.bytes, "\x81\x5A");
  EXPECT_LT(views::compareSortValues(a, lowA, SortKeyKind::Text), 0);
  EXPECT_LT(views::compareSortValues(z, lowA, SortKeyKind::Text), 0);
  // A one-byte letter after the two-byte character is still folded.
  EXPECT_EQ(views::sortValueOf(kTrailA + "B", kFoldedText).bytes,
            "\x81\x41"
            "b");
  EXPECT_EQ(views::sortValueOf(kTrailA + "B", kExactText).bytes,
            "\x81\x41"
            "B");
}

// Ties go after the last equal entry, but before the first entry when they
// equal it and not the last: the insertion the sort has always done.
TEST(SortRules, EqualTextKeysTakeTheInsertionOrder) {
  views::Grid grid = gridWith({"b", "a", "b", "a"});
  ASSERT_TRUE(views::sortByColumn(grid, 1, kExactText, true));
  EXPECT_EQ(recordsOf(grid), (std::vector<std::string>{"3", "1", "0", "2"}));
  views::Grid descending = gridWith({"b", "a", "b", "a"});
  ASSERT_TRUE(views::sortByColumn(descending, 1, kExactText, false));
  EXPECT_EQ(recordsOf(descending), (std::vector<std::string>{"2", "0", "1", "3"}));
}

TEST(SortRules, TheInverseOrderPutsEveryRowBack) {
  views::Grid grid = gridWith({"c", "a", "d", "b", "e"});
  const std::vector<std::vector<std::string>> before = [&] {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < grid.rowCount(); ++r) rows.push_back(grid.takeRow(r)), grid.putRow(r, rows.back());
    return rows;
  }();
  const std::vector<int> order = views::sortedRowOrder(grid, 1, kExactText, true);
  ASSERT_EQ(order, (std::vector<int>{1, 3, 0, 2, 4}));
  views::moveRows(grid, order);
  EXPECT_EQ(recordsOf(grid), (std::vector<std::string>{"1", "3", "0", "2", "4"}));
  views::moveRows(grid, views::inverseRowOrder(order));
  for (int r = 1; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columnCount(); ++c) EXPECT_EQ(grid.cell(r, c), before[r - 1][c]);
  }
  // An order that is no permutation of the rows moves nothing.
  views::moveRows(grid, {0, 0, 1, 2, 3});
  EXPECT_EQ(recordsOf(grid), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST(SortRules, AGridWithOneDataRowHasNothingToSort) {
  views::Grid one = gridWith({"x"});
  EXPECT_FALSE(views::sortByColumn(one, 1, kExactText, true));
  EXPECT_TRUE(views::sortedRowOrder(one, 1, kExactText, true).empty());
  EXPECT_EQ(one.cell(1, 1), "x");
  views::Grid two = gridWith({"b", "a"});
  EXPECT_TRUE(views::sortByColumn(two, 1, kExactText, true));
  EXPECT_EQ(two.cell(1, 1), "a");
}

}  // namespace
