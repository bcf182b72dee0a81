// The two clipboard formats of the grid, Ctrl+V through the checks, and the
// row copy and row paste of the row menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing_fixture.h"
#include "views/clipboard_format.h"
#include "views/clipboard_paste.h"

namespace {

using editing_test::checkTestCell;
using editing_test::makeGrid;
using editing_test::rowOf;
using Row = std::vector<std::string>;

// ---- splitting rule of Ctrl+V ----

struct SplitCase {
  std::string text;
  char separator;
  std::vector<std::string> items;
};

// Escapes the text and spells the separator as TAB or LF, since raw control characters would be
// invisible in a failure message.
std::ostream& operator<<(std::ostream& out, const SplitCase& c) {
  return out << testing::PrintToString(c.text) << " at " << (c.separator == '\t' ? "TAB" : "LF");
}

class SplitPasteItems : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitPasteItems, SplitsAtTheSeparatorWithoutATrailingEmptyItem) {
  const SplitCase& c = GetParam();
  std::vector<std::string> items;
  for (std::string_view item : views::splitPasteItems(c.text, c.separator)) items.emplace_back(item);
  EXPECT_EQ(items, c.items);
}

// A separator ends an item instead of starting one, so "1\t\t3\t" gives 1, an empty item and 3,
// with nothing after the last TAB. By the same rule a lone separator is one empty item, while the
// empty text gives no item at all.
INSTANTIATE_TEST_SUITE_P(Cases, SplitPasteItems,
                         testing::Values(SplitCase{"", '\n', {}}, SplitCase{"abc", '\n', {"abc"}},
                                         SplitCase{"a\nb\n", '\n', {"a", "b"}},      // no empty last line
                                         SplitCase{"a\n\nb", '\n', {"a", "", "b"}},  // empty line between kept
                                         SplitCase{"\n", '\n', {""}},
                                         SplitCase{"a\r\nb\r\n", '\n', {"a\r", "b\r"}},  // CR stays
                                         SplitCase{"1\t\t3\t", '\t', {"1", "", "3"}}, SplitCase{"\t", '\t', {""}},
                                         SplitCase{" ", '\t', {" "}}));

// ---- the grid's copy format ----

struct CopyCase {
  const char* name;
  // Corners in the order first row, first column, last row, last column, both ends included: {1,
  // 1, 2, 3} is rows 1 and 2, columns 1 to 3.
  views::Selection block;
  std::vector<int> hiddenColumns;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const CopyCase& c) { return out << c.name; }

class GridCopyFormat : public testing::TestWithParam<CopyCase> {};

TEST_P(GridCopyFormat, WritesTheBlock) {
  const CopyCase& c = GetParam();
  views::Grid grid = makeGrid(4);
  // Emptied to show that a cell without text is copied as one space: the second case expects row 2
  // as "21\t \t23".
  grid.setCell(2, 2, "");
  for (int column : c.hiddenColumns) grid.setColumnWidth(column, 0);
  EXPECT_EQ(views::copyBlock(grid, c.block), c.expected) << c.name;
}

// In a grid of rows 0..4 and columns 0..4, the block {3, 3, 9, 9} shrinks to rows 3 and 4, columns
// 3 and 4. A TAB stands only between two visible cells, so with columns 1 and 4 hidden row 1 is
// "w12\t13", with no TAB at either end.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCopyFormat,
    testing::Values(CopyCase{"one cell", {1, 1, 1, 1}, {}, "11"},
                    CopyCase{"rows by LF, cells by TAB, no LF at the end", {1, 1, 2, 3}, {}, "11\tw12\t13\n21\t \t23"},
                    CopyCase{"hidden column in the middle leaves out its TAB", {1, 1, 2, 3}, {2}, "11\t13\n21\t23"},
                    CopyCase{"hidden first and last columns", {1, 1, 1, 4}, {1, 4}, "w12\t13"},
                    CopyCase{"block past the edge is cut", {3, 3, 9, 9}, {}, "33\tw34\n43\tw44"},
                    CopyCase{"row number column copies like any cell", {4, 0, 4, 1}, {}, "3\t41"}));

// Three states in turn: no cursor and no selection gives an empty string, a cursor alone gives its
// one cell, and a selection is copied whole in place of that cell.
TEST(GridCopy, WithoutSelectionCopiesTheCursorCellAndWithoutCursorNothing) {
  views::Grid grid = makeGrid(2);
  EXPECT_EQ(views::copySelection(grid), "");
  grid.setCursor(2, 3);
  EXPECT_EQ(views::copySelection(grid), "23");
  grid.setSelection(1, 3, 2, 4);
  EXPECT_EQ(views::copySelection(grid), "13\tw14\n23\tw24");
}

// ---- the grid's paste format, placed through the checks ----

struct GridPasteCase {
  const char* name;
  int row, column;
  std::vector<int> hiddenColumns;
  std::string text;
  std::vector<Row> expectedRows;  // rows 1..3 after the paste
};

std::ostream& operator<<(std::ostream& out, const GridPasteCase& c) { return out << c.name; }

class GridPasteFormat : public testing::TestWithParam<GridPasteCase> {};

TEST_P(GridPasteFormat, PlacesTrimmedValues) {
  const GridPasteCase& c = GetParam();
  views::Grid grid = makeGrid(3);
  for (int column : c.hiddenColumns) grid.setColumnWidth(column, 0);
  grid.setCursor(c.row, c.column);
  // checkTestCell judges column 0 by the same default branch as column 4, so the paste itself has
  // to leave the record index alone.
  views::pasteGridText(grid, c.text, checkTestCell);
  // Rows are compared in full, so a value written to a wrong column fails too. Grid row 0 is the
  // header, hence the r - 1.
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(rowOf(grid, r), c.expectedRows[static_cast<std::size_t>(r - 1)]) << c.name << " row " << r;
}

// Trimming also takes off the CR: " 5 ,ab\t 7\r\n" gives 5, ab and 7, and the integer check of
// column 3 accepts the 7. With column 2 hidden, the values 1, 2 and 3 land in columns 1, 3 and 4.
// From column 0, 77 is dropped and 4 goes to column 1. In the last case column 1 refuses abc and
// keeps 11, and column 2 cuts the eleven digits to ten.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridPasteFormat,
    testing::Values(
        GridPasteCase{"tabs and commas both split, values trimmed",
                      1,
                      1,
                      {},
                      " 5 ,ab\t 7\r\n",
                      {{"0", "5", "ab", "7", "w14"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        GridPasteCase{"adjacent separators give an empty cell, the integer check keeps its value",
                      1,
                      1,
                      {},
                      "6,,8",
                      {{"0", "6", "", "8", "w14"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        GridPasteCase{"an empty line in the middle empties the first cell of its row",
                      1,
                      2,
                      {},
                      "x\n\ny",
                      {{"0", "11", "x", "13", "w14"}, {"1", "21", "", "23", "w24"}, {"2", "31", "y", "33", "w34"}}},
        GridPasteCase{"hidden column skipped and not counted",
                      2,
                      1,
                      {2},
                      "1\t2\t3",
                      {{"0", "11", "w12", "13", "w14"}, {"1", "1", "w22", "2", "3"}, {"2", "31", "w32", "33", "w34"}}},
        GridPasteCase{"past the right and bottom edge ignored",
                      3,
                      3,
                      {},
                      "9\tz\tlost\nlost",
                      {{"0", "11", "w12", "13", "w14"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "9", "z"}}},
        GridPasteCase{
            "start on the row number column: column 0 keeps the record index",
            2,
            0,
            {},
            "77\t4",
            {{"0", "11", "w12", "13", "w14"}, {"1", "4", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        GridPasteCase{"a word in a number column keeps the old value",
                      1,
                      1,
                      {},
                      "abc,12345678901",
                      {{"0", "11", "1234567890", "13", "w14"},
                       {"1", "21", "w22", "23", "w24"},
                       {"2", "31", "w32", "33", "w34"}}}));

// Each condition is tried on its own: an editable grid without a cursor, then a cursor on a grid
// that is not editable. Both give back an empty WrittenCells.
TEST(gridPaste, NothingOnAGridThatIsNotEditableOrWithoutCursor) {
  views::Grid grid = makeGrid(2);
  const views::Grid before = grid;
  EXPECT_TRUE(views::pasteGridText(grid, "5", checkTestCell).empty());  // no cursor
  grid.setCursor(1, 1);
  grid.setEditable(false);
  EXPECT_TRUE(views::pasteGridText(grid, "5", checkTestCell).empty());
  EXPECT_EQ(rowOf(grid, 1), rowOf(before, 1));
}

// ---- Ctrl+V ----

struct ClipboardCase {
  const char* name;
  int row, column;
  std::string text;
  std::vector<Row> expectedRows;  // rows 1..3 after the paste
};

std::ostream& operator<<(std::ostream& out, const ClipboardCase& c) { return out << c.name; }

class PasteClipboard : public testing::TestWithParam<ClipboardCase> {};

TEST_P(PasteClipboard, EveryCellThroughItsCheck) {
  const ClipboardCase& c = GetParam();
  views::Grid grid = makeGrid(3);
  grid.setCursor(c.row, c.column);
  views::pasteClipboard(grid, c.text, checkTestCell);
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(rowOf(grid, r), c.expectedRows[static_cast<std::size_t>(r - 1)]) << c.name << " row " << r;
}

// Nothing is trimmed here, so the CR of a CR LF line end stays on the last cell: a text column
// stores "6\r", while the integer check of column 3 refuses "5\r" and 13 stays. The first line
// sets the width: after "1\t2" the 5 of "3\t4\t5" is dropped, and the short line "6" fills column
// 1 alone. The block of three rows and columns pasted at row 2, column 3 has room for two of each.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteClipboard,
    testing::Values(
        ClipboardCase{
            "spreadsheet CR LF: the CR on the last cell makes the integer check put back",
            1,
            1,
            "5\t6\r\n7\t8\r\n",
            {{"0", "5", "6\r", "13", "w14"}, {"1", "7", "8\r", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        ClipboardCase{
            "the same value accepted when it is not last on its line",
            1,
            3,
            "5\t6\r\n",
            {{"0", "11", "w12", "5", "6\r"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        ClipboardCase{
            "CR on the last cell, landing in an integer column",
            1,
            2,
            "txt\t5\r\n",
            {{"0", "11", "txt", "13", "w14"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        ClipboardCase{
            "an empty cell arrives as one space: a text column keeps it, a number column puts back",
            2,
            1,
            " \t ",
            {{"0", "11", "w12", "13", "w14"}, {"1", "21", " ", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        ClipboardCase{
            "commas do not split in Ctrl+V",
            1,
            4,
            "a,b",
            {{"0", "11", "w12", "13", "a,b"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        ClipboardCase{"a block reaching past the last row and column is cut at the edge",
                      2,
                      3,
                      "1\tx\ty\n2\tz\ty\n3\tq\ty",
                      {{"0", "11", "w12", "13", "w14"}, {"1", "21", "w22", "1", "x"}, {"2", "31", "w32", "2", "z"}}},
        ClipboardCase{"width from the first line: longer lines are cut, shorter ones paste what they have",
                      1,
                      1,
                      "1\t2\n3\t4\t5\n6",
                      {{"0", "1", "2", "13", "w14"}, {"1", "3", "4", "23", "w24"}, {"2", "6", "w32", "33", "w34"}}},
        ClipboardCase{
            "a text too long is cut by its column",
            3,
            2,
            "abcdefghijklmn",
            {{"0", "11", "w12", "13", "w14"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "abcdefghij", "33", "w34"}}},
        ClipboardCase{
            "the cursor on the row number column: column 0 keeps the record index",
            1,
            0,
            "9\t8",
            {{"0", "8", "w12", "13", "w14"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}},
        ClipboardCase{
            "an empty clipboard pastes nothing",
            1,
            1,
            "",
            {{"0", "11", "w12", "13", "w14"}, {"1", "21", "w22", "23", "w24"}, {"2", "31", "w32", "33", "w34"}}}));

// Wraps the fixture's check to write down each call. The exact list fixes the order, row by row
// from left to right, and shows that the check gets the old text along with the new one.
TEST(PasteClipboardProtocol, GivesEachCheckTheTextBeforeItsEdit) {
  views::Grid grid = makeGrid(2);
  grid.setCursor(1, 1);
  std::vector<std::string> seen;
  const views::CellCheck recording = [&](const views::Grid& g, int row, int column, const std::string& before,
                                         const std::string& text) {
    seen.push_back(std::to_string(row) + "," + std::to_string(column) + ":" + before + ">" + text);
    return checkTestCell(g, row, column, before, text);
  };
  const views::WrittenCells written = views::pasteClipboard(grid, "1\t2\n3\t4", recording);
  EXPECT_EQ(seen, (std::vector<std::string>{"1,1:11>1", "1,2:w12>2", "2,1:21>3", "2,2:w22>4"}));
  EXPECT_EQ(written.count, 4);
  EXPECT_EQ(written.bounds.firstRow, 1);
  EXPECT_EQ(written.bounds.lastColumn, 2);
}

// The cursor is set before editing is turned off, so the second refusal can only come from
// setEditable(false).
TEST(PasteClipboardProtocol, NothingWithoutCursorOrOnAGridThatIsNotEditable) {
  views::Grid grid = makeGrid(2);
  EXPECT_TRUE(views::pasteClipboard(grid, "1", checkTestCell).empty());
  grid.setCursor(1, 1);
  grid.setEditable(false);
  EXPECT_TRUE(views::pasteClipboard(grid, "1", checkTestCell).empty());
  EXPECT_EQ(grid.cell(1, 1), "11");
}

// ---- the row menu ----

TEST(copyRows, CopiesWholeRowsWithoutColumnZeroAndKeepsTheSelection) {
  views::Grid grid = makeGrid(7);
  grid.setSelection(5, 3, 7, 4);
  // Only the rows of the selection count: columns 3 and 4 were selected, yet columns 1 to 4 are
  // copied. Column 0 is left out, and pasteRows starts in column 1 to match.
  EXPECT_EQ(views::copyRows(grid), "51\tw52\t53\tw54\n61\tw62\t63\tw64\n71\tw72\t73\tw74");
  EXPECT_EQ(grid.selection().firstRow, 5);
  EXPECT_EQ(grid.selection().firstColumn, 3);
  EXPECT_EQ(grid.selection().lastRow, 7);
  EXPECT_EQ(grid.selection().lastColumn, 4);
  grid.clearSelection();
  // Without a selection the result is an empty optional, not an empty string, so a caller has to
  // test it before using the text.
  EXPECT_FALSE(views::copyRows(grid).has_value());
}

// Copy and paste both pass over column 2, so the text holds three values for columns 1, 3 and 4
// and says nothing of the gap. Showing column 2 between the two steps would shift the values: 13
// would then be offered to column 2.
TEST(RowCopyAndPaste, SameHiddenColumnsOnBothSidesPutValuesInTheSameColumns) {
  views::Grid grid = makeGrid(4);
  grid.setColumnWidth(2, 0);
  grid.setCell(1, 4, "");  // an empty cell travels as one space and lands empty
  grid.setSelection(1, 1, 1, 1);
  const std::string copied = views::copyRows(grid).value();
  EXPECT_EQ(copied, "11\t13\t ");
  // The cursor's row is the target, but its column is not: a row paste starts in column 1 and
  // leaves the cursor there.
  grid.setCursor(3, 3);
  views::pasteRows(grid, copied, checkTestCell);
  EXPECT_EQ(rowOf(grid, 3), (Row{"2", "11", "w32", "13", ""}));
  EXPECT_EQ(grid.cursorRow(), 3);
  EXPECT_EQ(grid.cursorColumn(), 1);
}

TEST(RowCopyAndPaste, ACommaInAValueSplitsItAndShiftsTheRest) {
  // Six columns, 0 to 5. The copied row holds 11, "a,b", 13, w14 and 15, which the paste splits
  // into six values for five columns, so 15 falls past the right edge.
  views::Grid grid = makeGrid(2, 6);
  grid.setCell(1, 2, "a,b");
  grid.setSelection(1, 1, 1, 1);
  const std::string copied = views::copyRows(grid).value();
  grid.setCursor(2, 5);
  views::pasteRows(grid, copied, checkTestCell);
  // "a" lands in column 2, "b" shifts into column 3 where the integer check
  // refuses it; 13 moves on to column 4 and "w14" to column 5.
  EXPECT_EQ(rowOf(grid, 2), (Row{"1", "11", "a", "23", "13", "w14"}));
}

TEST(RowCopyAndPaste, RowPasteChecksEveryValueAndKeepsOldTextWhenRefused) {
  views::Grid grid = makeGrid(3);
  grid.setCursor(2, 4);
  std::string before;
  views::CellCheck recording = [&](const views::Grid& g, int row, int column, const std::string& held,
                                   const std::string& text) {
    // Column 3 refuses its value, as 127 is above its largest, 126. The text handed to the check
    // must be the 23 held until then.
    if (row == 2 && column == 3) before = held;
    return checkTestCell(g, row, column, held, text);
  };
  const views::WrittenCells written = views::pasteRows(grid, "word\tvery long text here\t127\tfree\n50", recording);
  // The word is no integer, so 21 stays, and the text of column 2 is cut to its first 10 bytes,
  // the blank after "long" included.
  EXPECT_EQ(rowOf(grid, 2), (Row{"1", "21", "very long ", "23", "free"}));
  EXPECT_EQ(rowOf(grid, 3), (Row{"2", "50", "w32", "33", "w34"}));
  EXPECT_EQ(before, "23");
  // Four values on the first line and one on the second. The two refused ones, "word" and 127, are
  // counted too, so count is the number of cells offered to the check, not of texts changed.
  EXPECT_EQ(written.count, 5);
}

// Each selected cell is offered an empty text under its column's rule: text columns 2 and 4 take
// it, integer columns 1 and 3 refuse it and keep their numbers. Column 0 is passed over, so the
// bounds start at column 1 although the selection starts at 0.
TEST(DeleteCells, EmptiesTextCellsAndLeavesNumbersAndRowNumbers) {
  views::Grid grid = makeGrid(2);
  grid.setSelection(1, 0, 2, 4);
  const views::WrittenCells written = views::deleteCells(grid, checkTestCell);
  EXPECT_EQ(rowOf(grid, 1), (Row{"0", "11", "", "13", ""}));
  EXPECT_EQ(rowOf(grid, 2), (Row{"1", "21", "", "23", ""}));
  EXPECT_EQ(written.bounds.firstColumn, 1);
}

}  // namespace
