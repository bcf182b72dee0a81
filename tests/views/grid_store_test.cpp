// The compact cell store: a number column holds a cell's number only when
// the text is exactly that number's own text; every text comes back as it
// was written, and moving, resizing and reformatting keep every text.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "views/cell_format.h"
#include "views/cell_number.h"
#include "views/grid.h"
#include "views/sort.h"

namespace {

using views::CellFormat;

struct StoreCase {
  const char* name;
  CellFormat format;
  std::string text;
  // True when the cell holds the number itself, seen through storedBits; false when its text is
  // kept instead.
  bool heldAsNumber;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class TextComesBack : public ::testing::TestWithParam<StoreCase> {};

TEST_P(TextComesBack, AsWrittenAndHeldAsANumberOnlyWhenCanonical) {
  const StoreCase& c = GetParam();
  views::Grid grid(1, 3, 2);
  // The format is set before the text is written, so setCell itself has to choose between number
  // and text.
  grid.setColumnFormat(1, c.format);
  grid.setCell(1, 1, c.text);
  grid.setCell(2, 1, "7");  // a neighbour that must not change
  EXPECT_EQ(grid.cell(1, 1), c.text);
  EXPECT_EQ(grid.storedBits(1, 1).has_value(), c.heldAsNumber);
  char buffer[views::kCellTextBuffer];
  EXPECT_EQ(grid.cellView(1, 1, buffer), c.text);
  EXPECT_EQ(grid.cell(2, 1), "7");
  // Overwriting with a canonical number drops any text kept aside.
  grid.setCell(1, 1, c.format == CellFormat::Hex ? "FF000001" : "3");
  EXPECT_EQ(grid.cell(1, 1), c.format == CellFormat::Hex ? "FF000001" : "3");
}

// A text is held as a number only if the number it reads as is written the same way again: 007
// reads as 7, whose text is "7", so it is kept as written. "-0" passes for a Single, which has a
// negative zero, but not for an Integer. 1.234567 would come back with six digits as 1.23457.
// "-2147483648" and "00A5A5A5" are written like other numbers and are still kept as texts. The
// explicit length 3 keeps the NUL inside the last text.
const StoreCase kStoreCases[] = {
    {"IntegerPlain", CellFormat::Integer, "-12", true},
    {"IntegerZero", CellFormat::Integer, "0", true},
    {"IntegerLargest", CellFormat::Integer, "2147483647", true},
    {"IntegerSmallestIsKeptAside", CellFormat::Integer, "-2147483648", false},
    {"IntegerBeyond32Bits", CellFormat::Integer, "2147483648", false},
    {"IntegerLeadingZero", CellFormat::Integer, "007", false},
    {"IntegerPlusSign", CellFormat::Integer, "+5", false},
    {"IntegerMinusZero", CellFormat::Integer, "-0", false},
    {"IntegerBlanks", CellFormat::Integer, " 5", false},
    {"IntegerTrailingBlank", CellFormat::Integer, "5 ", false},
    {"IntegerFullWidthDigit", CellFormat::Integer, "\xEF\xBC\x99", false},
    {"IntegerWord", CellFormat::Integer, "abc", false},
    {"IntegerEmpty", CellFormat::Integer, "", false},
    {"SingleSixDigits", CellFormat::Single, "1.23457", true},
    {"SingleWhole", CellFormat::Single, "5", true},
    {"SingleExponent", CellFormat::Single, "1e+10", true},
    {"SingleMinusZero", CellFormat::Single, "-0", true},
    {"SingleInfinity", CellFormat::Single, "inf", true},
    {"SingleNan", CellFormat::Single, "nan", true},
    {"SingleNegativeNan", CellFormat::Single, "-nan", true},
    {"SingleTrailingZero", CellFormat::Single, "1.50", false},
    {"SingleSevenDigits", CellFormat::Single, "1.234567", false},
    {"SingleNoIntegerPart", CellFormat::Single, ".5", false},
    {"SingleEmpty", CellFormat::Single, "", false},
    {"HexColour", CellFormat::Hex, "FF00AB12", true},
    {"HexZero", CellFormat::Hex, "00000000", true},
    {"HexNoNumberPatternIsKeptAside", CellFormat::Hex, "00A5A5A5", false},
    {"HexLowerCase", CellFormat::Hex, "ff00ab12", false},
    {"HexSevenDigits", CellFormat::Hex, "F00AB12", false},
    {"HexNineDigits", CellFormat::Hex, "FF00AB120", false},
    {"TextChinese", CellFormat::Text, "\xE5\xA7\x9A\xE6\x98\x8E", false},
    {"TextNumber", CellFormat::Text, "12", false},
    {"TextWithNul", CellFormat::Text, std::string("a\0b", 3), false},
};

// The case names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(GridStore, TextComesBack, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 0 holds the titles: even 42, canonical in an Integer column, is not held as a number there.
TEST(GridStore, HeaderRowIsTextInEveryFormat) {
  views::Grid grid(1, 2, 2);
  grid.setColumnFormat(1, CellFormat::Integer);
  grid.setCell(0, 1, "42");
  EXPECT_EQ(grid.cell(0, 1), "42");
  EXPECT_FALSE(grid.storedBits(0, 1));
}

TEST(GridStore, SingleHoldsTheValueItsTextReadsAs) {
  views::Grid grid(1, 2, 2);
  grid.setColumnFormat(1, CellFormat::Single);
  // More digits than a cell shows: the cell shows six and holds what they read as.
  grid.setSingle(1, 1, 1.2345678F);
  EXPECT_EQ(grid.cell(1, 1), "1.23457");
  ASSERT_TRUE(grid.storedBits(1, 1));
  EXPECT_EQ(std::bit_cast<float>(*grid.storedBits(1, 1)), 1.23457F);
}

TEST(GridStore, NumbersSetIntoAnotherFormatBecomeTheirText) {
  views::Grid grid(1, 2, 3);
  grid.setColumnFormat(2, CellFormat::Hex);
  grid.setInteger(1, 1, -4);
  // Column 2 is Hex and "2.5" is no eight-digit hex text, so the cell keeps it as text and
  // storedBits is empty. The hex word written later takes its place.
  grid.setSingle(1, 2, 2.5F);
  EXPECT_EQ(grid.cell(1, 1), "-4");
  EXPECT_EQ(grid.cell(1, 2), "2.5");
  EXPECT_FALSE(grid.storedBits(1, 2));
  grid.setHexWord(1, 2, 0xFF0000AAU);
  EXPECT_EQ(grid.cell(1, 2), "FF0000AA");
}

// The loaders' short way of writing numbers gives what the text way gives,
// also where cells of the grid keep texts aside.
TEST(GridStore, NumbersWrittenByLoadersReplaceTextsKeptAside) {
  views::Grid grid(1, 4, 4);
  grid.setColumnFormat(1, CellFormat::Integer);
  grid.setColumnFormat(2, CellFormat::Single);
  grid.setColumnFormat(3, CellFormat::Hex);
  // None of these three texts is canonical for its column, so each is kept aside and the number
  // written next has to displace it.
  grid.setCell(1, 1, "007");
  grid.setCell(1, 2, "1.50");
  grid.setCell(1, 3, "ff");
  grid.setCell(2, 1, "x");  // a neighbour whose text stays aside
  grid.setInteger(1, 1, 7);
  grid.setCanonicalSingle(1, 2, 1.5F);
  grid.setHexWord(1, 3, 0xFFU);
  EXPECT_EQ(grid.cell(1, 1), "7");
  EXPECT_EQ(grid.cell(1, 2), "1.5");
  EXPECT_EQ(grid.cell(1, 3), "000000FF");
  EXPECT_EQ(grid.cell(2, 1), "x");
  // The values no slot can hold as a number are kept as their texts.
  grid.setInteger(3, 1, INT32_MIN);
  // noNumber gives the bit pattern that stands for "no number" in a Hex slot, so as a value it
  // can't be told from that mark and has to be kept as text.
  grid.setHexWord(3, 3, views::noNumber(CellFormat::Hex));
  EXPECT_EQ(grid.cell(3, 1), "-2147483648");
  EXPECT_EQ(grid.cell(3, 3), "00A5A5A5");
  // Into a column of another format, or the header row: the number's text.
  grid.setCanonicalSingle(2, 3, 2.5F);
  grid.setInteger(0, 1, 5);
  EXPECT_EQ(grid.cell(2, 3), "2.5");
  EXPECT_EQ(grid.cell(0, 1), "5");
}

struct SingleCase {
  const char* name;
  float value;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class CanonicalSingle : public ::testing::TestWithParam<SingleCase> {};

// Whole numbers take a short way: it must give the very bits the text way
// gives (the six-digit text read back).
TEST_P(CanonicalSingle, IsWhatTheSixDigitTextReadsBackAs) {
  const float value = GetParam().value;
  // Compared as bits because 0.0 and -0.0 are equal as floats, which would let a lost sign pass.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(views::canonicalSingle(value)),
            std::bit_cast<std::uint32_t>(views::cellSingle(views::formatSingle(value))));
}

// The values lie on both sides of the six-digit limit. 999999 is written in full and comes back
// unchanged, 1234567 comes back as 1234570 and 41.99999 as 42. 16777217 is one above 2 to the
// power 24, so the literal itself already rounds to 16777216 as a float.
const SingleCase kSingleCases[] = {
    {"Zero", 0.0F},      {"MinusZero", -0.0F},        {"One", 1.0F},
    {"MinusOne", -1.0F}, {"SixDigits", 999999.0F},    {"MinusSixDigits", -999999.0F},
    {"AMillion", 1e6F},  {"SevenDigits", 1234567.0F}, {"BeyondEveryWhole", 16777217.0F},
    {"Half", 0.5F},      {"NearlyWhole", 41.99999F},  {"Tiny", 1e-7F},
    {"Rating", 58.3F},
};

std::string singleCaseName(const ::testing::TestParamInfo<SingleCase>& single) { return single.param.name; }

INSTANTIATE_TEST_SUITE_P(GridStore, CanonicalSingle, ::testing::ValuesIn(kSingleCases), singleCaseName);

// Every format, a mix of held numbers and texts kept aside.
views::Grid mixedGrid(int rows) {
  views::Grid grid(1, rows + 1, 5);
  views::setupRowNumberColumn(grid);
  views::numberRows(grid);
  grid.setColumnFormat(1, CellFormat::Integer);
  grid.setColumnFormat(2, CellFormat::Single);
  grid.setColumnFormat(3, CellFormat::Hex);
  for (int r = 1; r <= rows; ++r) {
    // Each third row gets a leading zero, such as 03, which an Integer column keeps aside; the
    // others are small numbers it can hold: row 1 gives 7, row 2 gives 3.
    grid.setCell(r, 1, r % 3 == 0 ? "0" + std::to_string(r) : std::to_string(r * 7 % 11));
    grid.setCell(r, 2, r % 4 == 0 ? "x" + std::to_string(r) : std::to_string(r) + ".5");
    // 10 + r % 90 has two digits for any row, so the word has eight: row 1 gives FF000011. The
    // periods 3, 4 and 5 of the three columns differ, so one row can mix held numbers with texts
    // kept aside.
    grid.setCell(r, 3, r % 5 == 0 ? "" : "FF0000" + std::to_string(10 + r % 90));
    grid.setCell(r, 4, std::string(static_cast<std::size_t>(r % 7), 'a') + std::to_string(r));
  }
  return grid;
}

// Takes each cell as text, header row and column 0 included, so two states of a grid can be
// compared however the cells are stored.
std::vector<std::vector<std::string>> rowsOf(const views::Grid& grid) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < grid.rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.columnCount(); ++c) row.push_back(grid.cell(r, c));
    rows.push_back(row);
  }
  return rows;
}

TEST(GridStore, PermutingRowsMovesHeldNumbersAndTextsKeptAside) {
  views::Grid grid = mixedGrid(40);
  const auto before = rowsOf(grid);
  std::vector<int> order(40);
  // 17 and 40 have no common factor, so each of 0 to 39 comes up once. Entries count data rows
  // from 0 and name the row the texts come from: order[0] is 3, so grid row 1 takes the texts of
  // old row 4. Hence the + 1 on both sides of the comparison.
  for (int k = 0; k < 40; ++k) order[static_cast<std::size_t>(k)] = (k * 17 + 3) % 40;
  grid.permuteRows(order);
  const auto after = rowsOf(grid);
  EXPECT_EQ(after[0], before[0]);
  for (int k = 0; k < 40; ++k)
    EXPECT_EQ(after[static_cast<std::size_t>(k + 1)],
              before[static_cast<std::size_t>(order[static_cast<std::size_t>(k)] + 1)])
        << k;
  // Not a permutation: nothing moves.
  grid.permuteRows(std::vector<int>(40, 0));
  EXPECT_EQ(rowsOf(grid), after);
}

// A writer reads a row's numbers at once: each number column's slot is
// what storedBits gives, or the format's noNumber where a text is kept
// aside; the header row and rows outside the grid have none.
TEST(GridStore, HeldRowGivesTheStoredBitsOfEveryNumberCell) {
  const views::Grid grid = mixedGrid(12);
  for (int r = 1; r <= 12; ++r) {
    const std::span<const std::uint32_t> held = grid.heldRow(r);
    ASSERT_EQ(held.size(), static_cast<std::size_t>(grid.columnCount()));
    for (int c = 0; c < 4; ++c) {
      const std::optional<std::uint32_t> bits = grid.storedBits(r, c);
      EXPECT_EQ(held[static_cast<std::size_t>(c)], bits.value_or(views::noNumber(grid.columnFormat(c))))
          << "row " << r << " column " << c;
    }
  }
  EXPECT_TRUE(grid.heldRow(0).empty());
  EXPECT_TRUE(grid.heldRow(13).empty());
  EXPECT_TRUE(grid.heldRow(-1).empty());
}

TEST(GridStore, ResizingAndReformattingKeepEveryText) {
  views::Grid grid = mixedGrid(30);
  const auto before = rowsOf(grid);
  // Grown from 31 rows and 5 columns to 35 and 7, then cut back to the old size. The added cells,
  // such as those of row 33, must be empty and the old ones unchanged.
  grid.setColumnCount(7);
  grid.setRowCount(35);
  for (int r = 0; r <= 30; ++r) {
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(grid.cell(r, c), before[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  }
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid.cell(33, c), "") << c;
  grid.setRowCount(31);
  grid.setColumnCount(5);
  EXPECT_EQ(rowsOf(grid), before);
  // How a text is kept depends on the format, but what is read must not. The 7 of row 1, held as a
  // number under Integer, is a plain text under Hex and can be a number again under Single.
  for (const CellFormat format : {CellFormat::Text, CellFormat::Hex, CellFormat::Single, CellFormat::Integer}) {
    for (int c = 1; c < 5; ++c) grid.setColumnFormat(c, format);
    EXPECT_EQ(rowsOf(grid), before);
  }
}

TEST(GridStore, TextsSurviveTheArenaBeingCompacted) {
  views::Grid grid(1, 101, 2);
  // Far more replaced text than the arena keeps before it compacts.
  for (int round = 0; round < 60; ++round) {
    // Each round replaces all 100 texts with ones a letter longer. About 1.4 million bytes are
    // written in all, while some 26,000 are still in use after the last round.
    for (int r = 1; r <= 100; ++r)
      grid.setCell(r, 1, std::string(static_cast<std::size_t>(200 + round), 'a' + r % 26) + std::to_string(r));
  }
  for (int r = 1; r <= 100; ++r) EXPECT_EQ(grid.cell(r, 1), std::string(259, 'a' + r % 26) + std::to_string(r)) << r;
  const std::size_t before = grid.cellBytes();
  grid.releaseSpareRoom();
  EXPECT_LE(grid.cellBytes(), before);
  // Read once more after releaseSpareRoom, since giving back room must not cost a text.
  EXPECT_EQ(grid.cell(100, 1), std::string(259, 'a' + 100 % 26) + "100");
}

// Sorting a number column by the numbers it holds gives exactly the order
// the same texts give in a text column: ties, blanks, words and numbers a
// column cannot hold included.
TEST(GridStore, NumericSortOnHeldNumbersMatchesTheTextOrder) {
  // A fixed seed gives the same 300 texts on each run.
  std::mt19937 random(17);
  const std::vector<std::string> odd = {"", " 5", "007", "abc", "1e3", "-0", "2147483648", "+3", "5x"};
  views::Grid held(1, 301, 2);
  views::Grid texts(1, 301, 2);
  held.setColumnFormat(1, CellFormat::Integer);
  for (int r = 1; r <= 300; ++r) {
    // About one text in ten comes from odd; the rest are whole numbers from -20 to 19, so 300 rows
    // hold many ties. The cast comes before the subtraction, which would wrap round in unsigned
    // arithmetic.
    const std::string text =
        random() % 10 == 0 ? odd[random() % odd.size()] : std::to_string(static_cast<int>(random() % 40) - 20);
    held.setCell(r, 1, text);
    texts.setCell(r, 1, text);
  }
  for (const bool ascending : {false, true}) {
    // Whole row orders are compared, so equal keys must also come out in the same sequence from
    // both grids.
    EXPECT_EQ(views::sortedRowOrder(held, 1, {views::SortKeyKind::Numeric, true}, ascending),
              views::sortedRowOrder(texts, 1, {views::SortKeyKind::Numeric, true}, ascending));
  }
}

// Two cells read alike exactly when their texts are equal, whether they
// hold numbers (compared as held), texts kept aside, or texts of another
// column format.
struct SameTextCase {
  const char* name;
  CellFormat formatA;
  std::string textA;
  CellFormat formatB;
  std::string textB;
  bool same;
  int row = 1;  // 0: the header row
};

void PrintTo(const SameTextCase& c, std::ostream* os) { *os << c.name; }

class SameText : public ::testing::TestWithParam<SameTextCase> {};

TEST_P(SameText, AgreesWithTheTexts) {
  const SameTextCase& c = GetParam();
  views::Grid a(1, 3, 3), b(1, 4, 4);
  a.setColumnFormat(1, c.formatA);
  b.setColumnFormat(2, c.formatB);
  // Another row and column on B's side: the cells are found by their own place.
  const int rowB = c.row == 0 ? 0 : 2;
  a.setCell(c.row, 1, c.textA);
  b.setCell(rowB, 2, c.textB);
  // Checks the table itself: same has to agree with the texts read back, or the case stops before
  // sameText is judged by it.
  ASSERT_EQ(a.cell(c.row, 1) == b.cell(rowB, 2), c.same) << "the case's texts";
  EXPECT_EQ(a.sameText(c.row, 1, b, rowB, 2), c.same);
  EXPECT_EQ(b.sameText(rowB, 2, a, c.row, 1), c.same);
}

// 0 and -0 are equal as floats but not as texts, so comparing held singles by value would be
// wrong. 007 and 07 are both kept aside, so only their texts tell them apart, and an empty Integer
// cell is not a 0. Across formats the texts decide: 5 held as an Integer equals 5 held as a
// Single, though their bits differ.
const SameTextCase kSameTextCases[] = {
    {"IntegersAlike", CellFormat::Integer, "12", CellFormat::Integer, "12", true},
    {"IntegersApart", CellFormat::Integer, "12", CellFormat::Integer, "13", false},
    {"KeptTextAgainstItsNumber", CellFormat::Integer, "007", CellFormat::Integer, "7", false},
    {"KeptTextsAlike", CellFormat::Integer, "007", CellFormat::Integer, "007", true},
    {"KeptTextsApart", CellFormat::Integer, "007", CellFormat::Integer, "07", false},
    {"SmallestIntegerKeptOnBothSides", CellFormat::Integer, "-2147483648", CellFormat::Integer, "-2147483648", true},
    {"EmptyAgainstZero", CellFormat::Integer, "", CellFormat::Integer, "0", false},
    {"EmptyNumberCellAgainstEmptyText", CellFormat::Integer, "", CellFormat::Text, "", true},
    {"NumberAgainstTextColumn", CellFormat::Integer, "5", CellFormat::Text, "5", true},
    {"NumberAgainstTextColumnApart", CellFormat::Integer, "5", CellFormat::Text, "05", false},
    {"IntegerAgainstSingleColumn", CellFormat::Integer, "5", CellFormat::Single, "5", true},
    {"WordsAlike", CellFormat::Hex, "FF00AA00", CellFormat::Hex, "FF00AA00", true},
    {"WordAgainstLowerCaseText", CellFormat::Hex, "FF00AA00", CellFormat::Hex, "ff00aa00", false},
    {"SinglesAlike", CellFormat::Single, "0.1", CellFormat::Single, "0.1", true},
    {"SinglesApart", CellFormat::Single, "0.1", CellFormat::Single, "0.100001", false},
    {"SingleZeroAgainstMinusZero", CellFormat::Single, "0", CellFormat::Single, "-0", false},
    {"SingleAgainstKeptDigits", CellFormat::Single, "1.5", CellFormat::Single, "1.50", false},
    {"TextsAlike", CellFormat::Text, "\xE5\xA7\x93\xE5\x90\x8D", CellFormat::Text, "\xE5\xA7\x93\xE5\x90\x8D", true},
    {"TextsApart", CellFormat::Text, "Smith", CellFormat::Text, "Smyth", false},
    {"HeaderTitlesAlike", CellFormat::Integer, "12", CellFormat::Integer, "12", true, 0},
    {"HeaderTitlesApart", CellFormat::Integer, "12", CellFormat::Integer, "012", false, 0},
};

INSTANTIATE_TEST_SUITE_P(GridStore, SameText, ::testing::ValuesIn(kSameTextCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(GridStore, SameTextOutsideTheGridReadsAsEmpty) {
  views::Grid a(1, 2, 2), b(1, 2, 2);
  a.setColumnFormat(1, CellFormat::Integer);
  a.setCell(1, 1, "4");
  // The cell of b was not written and is empty, and so reads a place outside a grid of two rows
  // and two columns; the cell of a holds 4 and differs from it.
  EXPECT_TRUE(b.sameText(1, 1, a, 5, 5));
  EXPECT_FALSE(a.sameText(1, 1, b, 5, 5));
}

}  // namespace
