/*
 * Runs typed texts through the player table's cell check, one column and one text at a time, and
 * compares the text handed back and the verdict. Each case starts from a fresh grid whose cell
 * already holds the earlier text, so a refusal shows as that text coming back. The grid has to get
 * its columns from the table setup first, and a last test pins what that setup produces.
 */
#include <gtest/gtest.h>

#include "players/player_columns.h"
#include "tables/table_engine.h"

namespace players {
namespace {

// Not a number, a colour or one of the typed texts, so finding it in the outcome can only mean the
// old text was handed back.
constexpr const char* kBefore = "PREV";

// Accepted means the typed text is kept as it is, Normalised that it is kept in another spelling,
// as "58.30" becomes "58.3", and PutBack that the old text returns.
struct EditCase {
  int column;
  std::string typed;
  std::string expected;  // kBefore when put back
  views::CheckResult result;
};

// googletest finds this through the argument's namespace and prints it with a failing case, which
// names the column and the quoted text, blanks included.
std::ostream& operator<<(std::ostream& out, const EditCase& c) {
  return out << "column " << c.column << " \"" << c.typed << "\"";
}

class PlayerEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(PlayerEdit, ChecksTheCellByItsColumn) {
  const EditCase& c = GetParam();
  // Three rows make row 2 valid; the single column is widened by setupColumns, which must
  // therefore run before a cell such as column 388 is set.
  views::Grid grid(1, 3, 1);
  tables::setupColumns(playerTable(container::TableId::Players), grid);
  grid.setCell(2, c.column, kBefore);
  const views::CheckOutcome outcome = tables::checkCell(playerTable(container::TableId::Players), views::CheckContext{},
                                                        grid, 2, c.column, kBefore, c.typed);
  EXPECT_EQ(outcome.text, c.expected);
  EXPECT_EQ(outcome.result, c.result);
  EXPECT_EQ(grid.cell(2, c.column), kBefore) << "a check only decides; the workbook writes";
}

using R = views::CheckResult;

// Limits are tested in pairs, the last value allowed and the first refused: 535 and 536 for column
// 24. Column 8 takes "5" but not "05", because an integer is put back rather than respelled, while
// reals and colours are respelled. Column 289 refuses 143 though its limit is 144; column 283 has
// the same limit and takes 143, so the gaps belong to 289 alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerEdit,
    ::testing::Values(
        // Names: any text, no limit.
        EditCase{1, "Ａ名字 with spaces ", "Ａ名字 with spaces ", R::Accepted}, EditCase{3, "", "", R::Accepted},
        // Integer columns: the column's own limits, canonical text only.
        EditCase{8, "5", "5", R::Accepted}, EditCase{8, "6", kBefore, R::PutBack},
        EditCase{8, "05", kBefore, R::PutBack}, EditCase{58, "05", kBefore, R::PutBack},
        EditCase{59, "1", "1", R::Accepted}, EditCase{59, "2", kBefore, R::PutBack},
        EditCase{24, "-1", "-1", R::Accepted}, EditCase{24, "-2", kBefore, R::PutBack},
        EditCase{24, "535", "535", R::Accepted}, EditCase{24, "536", kBefore, R::PutBack},
        EditCase{26, "1947", "1947", R::Accepted}, EditCase{26, "1946", kBefore, R::PutBack},
        EditCase{26, "2155", "2155", R::Accepted}, EditCase{71, "-1", "-1", R::Accepted},
        EditCase{71, "6472", kBefore, R::PutBack}, EditCase{330, "2147483647", "2147483647", R::Accepted},
        EditCase{330, "-1", kBefore, R::PutBack}, EditCase{177, "255", "255", R::Accepted},
        EditCase{177, "256", kBefore, R::PutBack}, EditCase{374, "1", "1", R::Accepted},
        // The free-throw animation refuses eleven values inside its range.
        EditCase{289, "144", "144", R::Accepted}, EditCase{289, "143", kBefore, R::PutBack},
        EditCase{289, "3", kBefore, R::PutBack}, EditCase{289, "134", kBefore, R::PutBack},
        EditCase{289, "4", "4", R::Accepted}, EditCase{289, "145", kBefore, R::PutBack},
        EditCase{283, "143", "143", R::Accepted},
        // Ratings: bounded reals 25..110.
        EditCase{120, "110", "110", R::Accepted}, EditCase{120, "110.1", kBefore, R::PutBack},
        EditCase{120, "24.9", kBefore, R::PutBack}, EditCase{120, "25", "25", R::Accepted},
        EditCase{154, "58.30", "58.3", R::Normalised},
        // Height and weight: positive reals.
        EditCase{17, "-3", kBefore, R::PutBack}, EditCase{17, "0", "0", R::Accepted},
        EditCase{17, "180.50", "180.5", R::Normalised}, EditCase{18, "200.123456", "200.123", R::Normalised},
        // Shoe colours.
        EditCase{383, "ff00ff00", "FF00FF00", R::Normalised}, EditCase{388, "00FF00FF", kBefore, R::PutBack},
        EditCase{385, "FF00FF", kBefore, R::PutBack},
        // The record index never changes.
        EditCase{0, "7", kBefore, R::PutBack}));

// 389 is the record index in column 0 plus the 388 player columns. The grid starts with one
// column, so the setup itself must have added the others.
TEST(PlayerColumnsSetup, GivesEveryGridItsTitlesAndWidths) {
  views::Grid grid(3, 2, 1);
  tables::setupColumns(playerTable(container::TableId::Players0), grid);
  ASSERT_EQ(grid.columnCount(), 389);
  EXPECT_EQ(grid.cell(0, 0), "序号");
  EXPECT_EQ(grid.columnWidth(0), 35);
  EXPECT_EQ(grid.cell(0, 1), "姓");
  EXPECT_EQ(grid.cell(0, 388), "球鞋客场自定颜色3");
  for (int column = 1; column <= 388; ++column) ASSERT_EQ(grid.columnWidth(column), 80) << column;
}

}  // namespace
}  // namespace players
