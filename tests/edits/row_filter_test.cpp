// The row filter against a crafted grid: the precedence of and/or, numbers
// compared as numbers and texts as texts, the search's case rule, empty
// cells, titles that hold "/" and parentheses, and the errors with the
// position they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edits/page_columns.h"
#include "edits/row_filter.h"
#include "workbook/workbook.h"

namespace {

using edits::EditErrorKind;

// Record, 姓, 位置, 身高, 昵称, two titles with signs in them, and 位置排名
// (in English "Position rank", which begins with 位置's "Position").
const std::vector<std::vector<std::string>> kRows = {
    {"0", "Smith", "4", "200.5", "Big", "50", "60", "3"},     //
    {"1", "smith", "1", "9", "", "70", "40", "12"},           //
    {"2", "王伟", "4", "10", "big man", "90", "95", "1"},     //
    {"3", "Jones", "", "185", "Big", "30", "20", "4"},        // no 位置
    {"4", "王小明", "2", "72.3333", "Ace", "99", "99", "2"},  //
};

// The player page's own columns, as a blank workbook shows them.
edits::PageColumns craftedColumns() { return edits::pageColumns(workbook::Workbook(), 1); }

// A player grid holding kRows in the columns of kTitles.
views::Grid craftedGrid() {
  // The order must follow the texts in each row of kRows, because the title at index t takes the
  // text at index t. A new column needs an entry in both, at the same place.
  const std::vector<std::string> kTitles = {
      "序号", "姓", "位置", "身高", "昵称", "能.上篮/扣篮.转身", "能.背身.背身(跳步)上篮", "位置排名",
  };
  const edits::PageColumns columns = craftedColumns();
  // One row more than there are records, for the titles in row 0. The width is that of the whole
  // player page, so the column indices found by the parser fit this grid.
  views::Grid grid(1, static_cast<int>(kRows.size()) + 1, static_cast<int>(columns.columns.size()));
  // Writes the page's full set of titles, not just the eight that get data.
  for (const edits::ColumnInfo& c : columns.columns) grid.setCell(0, c.column, c.title);
  for (std::size_t t = 0; t < kTitles.size(); ++t) {
    const edits::ColumnInfo* column = columns.find(kTitles[t]);
    // A missing title is recorded without stopping, as a fatal assertion can't be used in a
    // function with a return value. The next line then skips the column instead of following a
    // null pointer.
    EXPECT_TRUE(column) << kTitles[t];
    if (!column) continue;
    // Record r goes to grid row r + 1, so record 0 stands right below the titles.
    for (std::size_t r = 0; r < kRows.size(); ++r) grid.setCell(static_cast<int>(r + 1), column->column, kRows[r][t]);
  }
  return grid;
}

// The record numbers of the rows a filter lets through.
std::vector<int> matchedRecords(const std::string& expression, bool caseSensitive) {
  // Builds a new grid for each call, so no case can see what another one did. The expression is
  // parsed against the same set of columns the grid was laid out with, which keeps the indices in
  // the filter valid for it.
  const views::Grid grid = craftedGrid();
  const edits::FilterParse parsed = edits::parseFilter(expression, craftedColumns(), {caseSensitive});
  EXPECT_FALSE(parsed.error) << expression << ": " << edits::describeInEnglish(*parsed.error);
  std::vector<int> records;
  // Turns grid rows into record numbers by reading column 0, which holds 序号: grid row 3 gives
  // record 2. The cases can therefore name records as kRows lists them, without allowing for the
  // title row.
  for (int row : edits::matchingRows(grid, parsed.filter)) records.push_back(std::stoi(grid.cell(row, 0)));
  return records;
}

struct FilterCase {
  const char* name;
  const char* expression;
  bool caseSensitive;
  // Compared as a whole list, so the order counts too: ascending, as the records stand in the
  // grid. An empty list means that the expression is valid and matches nothing.
  std::vector<int> records;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// Needs no save on disk, just the crafted grid, so it takes the plain parameterised base.
class FilterExpressions : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterExpressions, LetThroughExactlyTheRowsExpected) {
  EXPECT_EQ(matchedRecords(GetParam().expression, GetParam().caseSensitive), GetParam().records)
      << GetParam().expression;
}

// To work out a case, apply "and" before "or". In UnicodeSigns, 身高 ≥ 185 gives records 0 and 3, 身高
// ≤ 9 gives record 1, and the pair of ≠ joined by "and" gives 3 and 4, together 0, 1, 3, 4. Record
// 3 has no 位置: it counts as unequal to 4, but "位置 < 4" leaves it out, so an empty cell isn't
// treated as zero. A change to kRows can alter the expected lists of many cases at once.
INSTANTIATE_TEST_SUITE_P(
    CraftedGrid, FilterExpressions,
    testing::Values(FilterCase{"EmptyLetsAllThrough", "  ", true, {0, 1, 2, 3, 4}},
                    FilterCase{"NumberEquals", "位置 = 4", true, {0, 2}},
                    // Read as "or" first this would be record 0 alone.
                    FilterCase{"AndBindsTighterThanOr", "位置 = 4 or 位置 = 1 and 身高 > 100", true, {0, 2}},
                    FilterCase{"ParenthesesGroupFirst", "(位置 = 4 or 位置 = 1) and 身高 > 100", true, {0}},
                    FilterCase{"AndBindsTighterOnTheLeftToo", "昵称 = Big or 昵称 = Ace and 位置 = 9", true, {0, 3}},
                    FilterCase{"KeywordsInCapitals", "位置 = 4 OR 位置 = 2", true, {0, 2, 4}},
                    // As texts "10" and "185" would sort before "9".
                    FilterCase{"NumbersCompareAsNumbers", "身高 > 9", true, {0, 2, 3, 4}},
                    FilterCase{"NumberRange", "身高 >= 9 and 身高 <= 10", true, {1, 2}},
                    FilterCase{"RealEquals", "身高 = 72.3333", true, {4}},
                    FilterCase{"UnicodeSigns", "身高 ≥ 185 or 身高 ≤ 9 or 位置 ≠ 4 and 位置 ≠ 1", true, {0, 1, 3, 4}},
                    FilterCase{"RecordNumber", "序号 >= 3", true, {3, 4}},
                    FilterCase{"TextEqualsWithCase", "姓 = Smith", true, {0}},
                    FilterCase{"TextEqualsIgnoringCase", "姓 = Smith", false, {0, 1}},
                    FilterCase{"ContainsWithCase", "姓 contains SMI", true, {}},
                    FilterCase{"ContainsIgnoringCase", "姓 contains SMI", false, {0, 1}},
                    FilterCase{"StartsChinese", "姓 starts 王", true, {2, 4}},
                    FilterCase{"StartsWith", "姓 starts with 王小", true, {4}},
                    // GBK bytes: a capital before a small letter before a Chinese character.
                    FilterCase{"TextOrderWithCase", "姓 > Smith", true, {1, 2, 4}},
                    FilterCase{"TextOrderIgnoringCase", "姓 > Smith", false, {2, 4}},
                    FilterCase{"QuotedTextWithBlank", "昵称 = \"big man\"", true, {2}},
                    FilterCase{"EmptyTextCell", "昵称 = \"\"", true, {1}},
                    FilterCase{"NotEmptyTextCell", "昵称 != \"\"", true, {0, 2, 3, 4}},
                    FilterCase{"EmptyNumberCell", "位置 = \"\"", true, {3}},
                    FilterCase{"EmptyNumberCellIsUnequal", "位置 != 4", true, {1, 3, 4}},
                    FilterCase{"EmptyNumberCellIsInNoOrder", "位置 < 4", true, {1, 4}},
                    FilterCase{"TitleWithSlash", "能.上篮/扣篮.转身 >= 90", true, {2, 4}},
                    FilterCase{"TitleWithParentheses", "能.背身.背身(跳步)上篮 < 50", true, {1, 3}},
                    FilterCase{"BracketedTitleNoBlanks", "[能.上篮/扣篮.转身]>=90 and 位置=4", true, {2}},
                    FilterCase{"StartsWithTheWholeCell", "姓 starts with Smith", true, {0}},
                    FilterCase{"NotEmptyNumberCell", "位置 != \"\"", true, {0, 1, 2, 4}},
                    // "Position" followed by a blank would do too: the longer title wins.
                    FilterCase{"LongestEnglishTitleWins", "Position rank < 3", true, {2, 4}},
                    FilterCase{"LongestChineseTitleWins", "位置排名 <= 3 and Position = 4", true, {0, 2}},
                    FilterCase{"PlusSignedNumber", "位置 = +4", true, {0, 2}},
                    FilterCase{"TabsAreBlanks", "位置\t=\t4\tor\t身高\t<\t10", true, {0, 1, 2}},
                    FilterCase{"UnicodeSignsWithoutBlanksIncludeEquality",
                               "身高≥185 and 身高≤185 or 身高≤9 and 身高≥9",
                               true,
                               {1, 3}},
                    FilterCase{"StartsIsNotContains", "姓 starts mith", false, {}},
                    FilterCase{"KeywordsNeedNoBlankBeforeAParenthesis", "(位置 = 1)or(位置 = 2)", true, {1, 4}},
                    FilterCase{"NestedAtTheLimit",
                               "(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
                               "位置 = 1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))",
                               true,
                               {1}}),
    [](const testing::TestParamInfo<FilterCase>& param) { return std::string(param.param.name); });

// An expression that must be refused, with the kind of fault and the place where it is reported.
struct ErrorCase {
  const char* name;
  const char* expression;
  EditErrorKind kind;
  std::size_t position;  // in characters, from 1
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class FilterErrors : public testing::TestWithParam<ErrorCase> {};

// Kind and position are checked apart, since a parser could see the right fault and still point to
// the wrong place. The options are left at their defaults, as in none of these cases does the
// fault depend on letter case.
TEST_P(FilterErrors, AreRefusedNamingTheirPosition) {
  const edits::FilterParse parsed = edits::parseFilter(GetParam().expression, craftedColumns());
  // Fatal, because the lines below dereference the error.
  ASSERT_TRUE(parsed.error) << GetParam().expression;
  EXPECT_EQ(parsed.error->kind, GetParam().kind) << edits::describeInEnglish(*parsed.error);
  EXPECT_EQ(parsed.error->position, GetParam().position) << edits::describeInEnglish(*parsed.error);
  // A refused expression leaves no half-built filter behind.
  EXPECT_TRUE(parsed.filter.matchesAll());
}

// Something left open is reported where it opened, not where the text ran out: "(位置 = 4" gives 1,
// and the quote in "昵称 = \"abc" gives 6. Something missing is reported one past the end: "位置 = 4
// and" has ten characters, so the title is expected at 11. A word that is no joiner is reported at
// its first letter, 8 for both "xor" and "andy". For nesting, the limit is 64 parentheses, and the
// 65th is the one reported.
INSTANTIATE_TEST_SUITE_P(
    CraftedGrid, FilterErrors,
    testing::Values(ErrorCase{"UnknownTitle", "位 = 4", EditErrorKind::UnknownTitle, 1},
                    ErrorCase{"UnknownTitleAfterAnd", "位置 = 4 and 高 > 3", EditErrorKind::UnknownTitle, 12},
                    ErrorCase{"MissingOperator", "位置 4", EditErrorKind::ExpectedOperator, 4},
                    ErrorCase{"MissingValue", "位置 =", EditErrorKind::ExpectedValue, 5},
                    ErrorCase{"NumberColumnAgainstText", "位置 = abc", EditErrorKind::NotANumber, 6},
                    ErrorCase{"UnclosedParenthesis", "(位置 = 4", EditErrorKind::UnclosedParenthesis, 1},
                    ErrorCase{"StrayParenthesis", "位置 = 4)", EditErrorKind::UnexpectedText, 7},
                    ErrorCase{"UnknownJoiner", "位置 = 4 xor 位置 = 1", EditErrorKind::UnexpectedText, 8},
                    ErrorCase{"UnclosedQuote", "昵称 = \"abc", EditErrorKind::UnclosedQuote, 6},
                    ErrorCase{"NothingAfterAnd", "位置 = 4 and", EditErrorKind::ExpectedTitle, 11},
                    ErrorCase{"InfinityIsNoNumber", "身高 > inf", EditErrorKind::NotANumber, 6},
                    ErrorCase{"NanIsNoNumber", "身高 != nan", EditErrorKind::NotANumber, 7},
                    ErrorCase{"NumberWithLettersAfterIt", "位置 = 4x", EditErrorKind::NotANumber, 6},
                    // "andy" is no "and" followed by a title "y".
                    ErrorCase{"KeywordOnlyAsAWholeWord", "位置 = 4 andy 位置 = 1", EditErrorKind::UnexpectedText, 8},
                    ErrorCase{"NestedOnePastTheLimit",
                              "(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((位置 = "
                              "1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))",
                              EditErrorKind::NestedTooDeep, 65}),
    [](const testing::TestParamInfo<ErrorCase>& param) { return std::string(param.param.name); });

// Pins the full wording, which the other cases merely print when they fail.
TEST(FilterErrorText, NamesThePositionAndTheTitleInEnglish) {
  const edits::FilterParse parsed = edits::parseFilter("位置 = 4 and 高 > 3", craftedColumns());
  ASSERT_TRUE(parsed.error);
  // The position counts characters: "位置 = 4 and " takes up eleven, so 高 is the twelfth. The
  // message quotes the title as it was typed, in Chinese, although the rest is in English.
  EXPECT_EQ(edits::describeInEnglish(*parsed.error), "at character 12: unknown column title \"高\"");
}

}  // namespace
