// Change rules on a sample save, through the workbook's checks: each
// operator, a result the check puts back, a fraction on an integer column,
// reals, a copy from another column, random values within their bounds and
// the same for the same seed, the refused rules, and one undo for it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "edits/change_rule.h"
#include "edits/mass_edit.h"
#include "edits/row_filter.h"
#include "edits/seeded_random.h"
#include "sample/sample_save.h"
#include "support/grid_cells.h"
#include "support/small_sample.h"
#include "workbook/workbook.h"

namespace {

using edits::EditErrorKind;

constexpr int kPlayers = 1;

// Every test starts from a sample save that SetUp opens anew, and the helpers all work on that one
// book. rule() reads text against columns_, apply() changes book_, and texts() reads back the rows
// that fill() types in. The titles come from the open book, so columns_ has to be read after
// open() has succeeded.
class MassEditOnSample : public testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the roster's name, so tests with different names ask for
    // different ones.
    roster_.emplace("mass_edit_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    ASSERT_TRUE(roster_->written());
    path_ = roster_->path();
    ASSERT_TRUE(book_.open(path_).ok());
    columns_ = edits::pageColumns(book_, kPlayers);
    // Row 0 holds the titles and the tests use rows 1 to 3, hence at least four rows. A fatal
    // failure in SetUp keeps the test body from running, so no test reaches for a row that isn't
    // there.
    ASSERT_GE(book_.grid(kPlayers).rowCount(), 4);
  }

  // An unknown title is recorded as a failure, but the test goes on with column 0, because a fatal
  // assertion can't be used in a function that returns a value.
  int column(const std::string& title) const {
    const edits::ColumnInfo* c = columns_.find(title);
    EXPECT_TRUE(c) << title;
    return c ? c->column : 0;
  }
  // Rows 1..3 of a column, typed in as a user would.
  void fill(const std::string& title, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Index i goes to grid row i + 1, past the title row.
      const auto outcome = book_.editCell(kPlayers, static_cast<int>(i) + 1, column(title), texts[i]);
      // The stored text must equal the typed one. A starting value that the check would alter
      // fails here, before it can blur what the rule under test did. The fatal assertion leaves
      // this helper alone, and the calling test goes on.
      ASSERT_EQ(outcome.text, texts[i]) << title;
    }
  }
  // Reads rows 1 to 3 whatever fill() was given, the same rows that apply() takes by default, so a
  // case needs three starting values.
  std::vector<std::string> texts(const std::string& title) const {
    std::vector<std::string> out;
    for (int row = 1; row <= 3; ++row) out.push_back(book_.grid(kPlayers).cell(row, column(title)));
    return out;
  }
  edits::ChangeRule rule(const std::string& text) const {
    const edits::RuleParse parsed = edits::parseRule(text, columns_);
    // The streamed message is evaluated just when the expectation fails, which means an error is
    // present, so dereferencing it here is valid. The same pattern recurs wherever
    // describeInEnglish follows an expectation.
    EXPECT_FALSE(parsed.error) << text << ": " << edits::describeInEnglish(*parsed.error);
    // After a failed parse the caller gets a default rule, and the failure is already recorded.
    return parsed.rule.value_or(edits::ChangeRule{});
  }
  // All the texts are parsed before the first rule is applied, so parsing can't depend on what an
  // earlier rule wrote. The fixed default seed makes rules with rand repeat from run to run.
  edits::MassEditResult apply(const std::vector<std::string>& rules, std::vector<int> rows = {1, 2, 3},
                              std::uint64_t seed = 1) {
    std::vector<edits::ChangeRule> parsed;
    for (const std::string& r : rules) parsed.push_back(rule(r));
    return edits::applyMassEdit(book_, kPlayers, rows, parsed, seed);
  }

  // Optional because the roster's name is known only once a test is running, so SetUp builds it.
  // Members are destroyed in reverse order, so declared here the roster outlives book_, which was
  // opened from its path.
  std::optional<test_support::SmallSampleRoster> roster_;
  std::string path_;
  workbook::Workbook book_;
  edits::PageColumns columns_;
};

// One rule on one column: before and after are the texts of rows 1 to 3, and the three counts say
// what became of those rows.
struct RuleCase {
  const char* name;
  const char* title;
  std::vector<std::string> before;
  const char* rule;
  std::vector<std::string> after;
  // A row that already holds the result counts nowhere: "位置 = 3" on 1, 3, 4 gives applied 2. A row
  // that was rounded counts as normalised and not as applied: 1, 3, 4 halved is 0.5, 1.5 and 2,
  // stored as 1, 2, 2, so applied is 1 and normalised 2. A row put back counts as rejected.
  int applied, normalised, rejected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would show its parameter as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface rather than TestWithParam, since the fixture already derives from
// testing::Test and a second such base would make the class ambiguous.
class ChangeRules : public MassEditOnSample, public testing::WithParamInterface<RuleCase> {};

TEST_P(ChangeRules, GiveEachRowItsResultThroughTheCheck) {
  const RuleCase& c = GetParam();
  fill(c.title, c.before);
  // The source for the cases that copy [名]. The last text looks like a number, yet copied into 位置
  // it is put back like the other two, as 7 lies beyond that column's maximum of 4.
  fill("名", {"甲", "Bo", "7"});
  const edits::MassEditResult result = apply({c.rule});
  EXPECT_EQ(texts(c.title), c.after);
  EXPECT_EQ(result.applied, c.applied);
  EXPECT_EQ(result.normalised, c.normalised);
  EXPECT_EQ(result.rejected, c.rejected);
  // One note is owed for each row rounded or put back, and none for a row that simply took its
  // value.
  EXPECT_EQ(static_cast<int>(result.notes.size()), c.normalised + c.rejected);
}

// 位置 holds 0..4, 身高 positive reals, 姓 text.
INSTANTIATE_TEST_SUITE_P(
    SamplePlayers, ChangeRules,
    testing::Values(
        RuleCase{"SetNumber", "位置", {"1", "3", "4"}, "位置 = 3", {"3", "3", "3"}, 2, 0, 0},
        RuleCase{"AddPutsBackPastTheMaximum", "位置", {"1", "2", "4"}, "位置 += 1", {"2", "3", "4"}, 2, 0, 1},
        RuleCase{"Subtract", "位置", {"1", "2", "4"}, "位置 -= 1", {"0", "1", "3"}, 3, 0, 0},
        RuleCase{"SubtractPutsBackBelowTheMinimum", "位置", {"0", "2", "4"}, "位置 -= 1", {"0", "1", "3"}, 2, 0, 1},
        RuleCase{"Multiply", "位置", {"1", "2", "3"}, "位置 *= 2", {"2", "4", "3"}, 2, 0, 1},
        // 0.5 and 1.5 round away from zero, and say so.
        RuleCase{"DivideRoundsAWholeColumn", "位置", {"1", "3", "4"}, "位置 /= 2", {"1", "2", "2"}, 1, 2, 0},
        RuleCase{
            "AddToReals", "身高", {"200", "180.5", "210"}, "身高 += 0.25", {"200.25", "180.75", "210.25"}, 3, 0, 0},
        RuleCase{"MultiplyReals", "身高", {"200", "180.5", "210"}, "身高 *= 1.5", {"300", "270.75", "315"}, 3, 0, 0},
        RuleCase{"RealsBelowZeroPutBack", "身高", {"200", "0.5", "210"}, "身高 -= 1", {"199", "0.5", "209"}, 2, 0, 1},
        RuleCase{
            "SetText", "姓", {"Ann", "Bob", "Cy"}, "姓 = O'Neal Jr", {"O'Neal Jr", "O'Neal Jr", "O'Neal Jr"}, 3, 0, 0},
        RuleCase{"QuotedTextWithADoubledQuote",
                 "姓",
                 {"Ann", "Bob", "Cy"},
                 "姓 = \"say \"\"hi\"\"\"",
                 {"say \"hi\"", "say \"hi\"", "say \"hi\""},
                 3,
                 0,
                 0},
        // A bare value ends at the end of the rule, less its trailing blanks.
        RuleCase{"TrailingBlanksOfAValueAreDropped",
                 "姓",
                 {"Ann", "Bob", "Cy"},
                 "姓 = O'Neal Jr \t ",
                 {"O'Neal Jr", "O'Neal Jr", "O'Neal Jr"},
                 3,
                 0,
                 0},
        RuleCase{"PlusSignedOperand", "位置", {"1", "2", "3"}, "位置 += +1", {"2", "3", "4"}, 3, 0, 0},
        RuleCase{"CopyFromAColumn", "姓", {"Ann", "Bob", "Cy"}, "姓 = [名]", {"甲", "Bo", "7"}, 3, 0, 0},
        RuleCase{
            "CopyTextIntoANumberColumnPutsBack", "位置", {"1", "2", "3"}, "位置 = [名]", {"1", "2", "3"}, 0, 0, 3}),
    [](const testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

TEST_F(MassEditOnSample, RandomValuesStayWithinTheirBoundsAndRepeatWithTheSeed) {
  std::vector<int> rows;
  // Takes in every record on the page rather than the usual three, which gives the check for
  // differing values further down enough draws to work with.
  for (int row = 1; row < book_.grid(kPlayers).rowCount(); ++row) rows.push_back(row);
  apply({"位置 = rand(1, 3)", "身高 = rand(170.5, 180)"}, rows, 2024);
  const test_support::GridCells first = test_support::gridCells(book_.grid(kPlayers), 1);
  std::vector<std::string> positions;
  for (int row : rows) {
    const std::string& p = book_.grid(kPlayers).cell(row, column("位置"));
    positions.push_back(p);
    EXPECT_TRUE(p == "1" || p == "2" || p == "3") << p;
    const double h = std::stod(book_.grid(kPlayers).cell(row, column("身高")));
    // Both bounds belong to the range, for reals as for whole numbers.
    EXPECT_GE(h, 170.5);
    EXPECT_LE(h, 180.0);
  }
  // Not one value for all.
  EXPECT_NE(std::count(positions.begin(), positions.end(), positions.front()),
            static_cast<std::ptrdiff_t>(positions.size()));

  // The same seed on the file as it was gives the same cells, whatever
  // order the rows were sorted into.
  workbook::Workbook again;
  ASSERT_TRUE(again.open(path_).ok());
  // Sorting first puts other records at the same row numbers. The comparison at the end can then
  // hold only if a random value follows its record and not the row where the record happens to
  // stand.
  const auto shuffled = again.sortByColumn(kPlayers, column("位置"));
  ASSERT_TRUE(shuffled && !shuffled->rowOrder.empty());
  // The rules must match the first run in order, bounds and seed, or the cells could differ for a
  // reason other than the sort. They are parsed against columns_ of the first book, which was
  // opened from the same file.
  std::vector<edits::ChangeRule> rules = {rule("位置 = rand(1, 3)"), rule("身高 = rand(170.5, 180)")};
  edits::applyMassEdit(again, kPlayers, rows, rules, 2024);
  // Back to record order: a column's first sort is descending, its second ascending.
  ASSERT_TRUE(again.sortByColumn(kPlayers, 0));
  ASSERT_TRUE(again.sortByColumn(kPlayers, 0));
  // Confirms that the two sorts really ended in ascending order, with record 0 in the first row.
  // Otherwise the grids would be compared with their rows out of step.
  ASSERT_EQ(again.grid(kPlayers).cell(1, 0), "0");
  EXPECT_EQ(test_support::gridCells(again.grid(kPlayers), 1), first);
}

// All draws come from one generator in a fixed order, so one more or one fewer draw before the
// real number would change it. The last call has a span of 2 to the 64th values, one more than an
// unsigned 64-bit integer can hold. It only has to return, and its value isn't checked.
TEST(SeededRandom, GivesTheSameValuesOnEveryPlatform) {
  // Pinned: these come from std::mt19937_64's standard output and the
  // derivations in seeded_random.cpp alone.
  edits::SeededRandom random(42);
  std::vector<long long> integers;
  for (int i = 0; i < 6; ++i) integers.push_back(random.integer(1, 100));
  EXPECT_EQ(integers, (std::vector<long long>{7, 25, 51, 63, 82, 29}));
  const double real = random.real(0, 1);
  // The hexadecimal literal, about 0.5746, states the double bit for bit, so the comparison can be
  // exact where a rounded decimal would need a tolerance.
  EXPECT_EQ(real, 0x1.262e1432cba84p-1);
  // The full range and a one-value range.
  EXPECT_EQ(random.integer(7, 7), 7);
  (void)random.integer(INT64_MIN, INT64_MAX);
}

// Three rules of different kinds, random, arithmetic and copy, end up in a single batch. One undo
// must bring back the whole grid, and after redo the grid must differ from the start again.
TEST_F(MassEditOnSample, IsOneBatchThatUndoRestoresExactly) {
  const test_support::GridCells before = test_support::gridCells(book_.grid(kPlayers), 0);
  const edits::MassEditResult result = apply({"位置 = rand(0, 4)", "身高 += 1", "姓 = [名]"});
  ASSERT_FALSE(result.batch.empty());
  EXPECT_EQ(result.batch.page, kPlayers);
  book_.undo(result.batch);
  EXPECT_EQ(test_support::gridCells(book_.grid(kPlayers), 0), before);
  book_.redo(result.batch);
  EXPECT_NE(test_support::gridCells(book_.grid(kPlayers), 0), before);
}

// Both titles must lead to the same column index, and one expression may mix the two languages.
TEST_F(MassEditOnSample, TitlesAreTakenInEitherLanguage) {
  const edits::ChangeRule english = rule("Position += 1"), chinese = rule("位置 += 1");
  EXPECT_EQ(english.column, chinese.column);
  const edits::FilterParse filter = edits::parseFilter("Position = 4 and 位置 = 4", columns_);
  ASSERT_FALSE(filter.error);
  for (int row : edits::matchingRows(book_.grid(kPlayers), filter.filter))
    EXPECT_EQ(book_.grid(kPlayers).cell(row, column("位置")), "4");
}

TEST_F(MassEditOnSample, RulesApplyInOrderEachSeeingTheOnesBefore) {
  fill("身高", {"200", "180", "190"});
  // Starting from 1 in each row, the expected weights can have come only from the copy.
  fill("体重", {"1", "1", "1"});
  // The second rule reads what the first has just written: row 1 goes from 200 to 210, and 体重
  // receives 210. Had the copy read the old cells, it would be 200.
  apply({"身高 += 10", "体重 = [身高]"});
  EXPECT_EQ(texts("体重"), (std::vector<std::string>{"210", "190", "200"}));
}

TEST_F(MassEditOnSample, PreviewShowsWhatApplyingWouldDoAndWritesNothing) {
  fill("位置", {"1", "2", "4"});
  const test_support::GridCells before = test_support::gridCells(book_.grid(kPlayers), 0);
  // The last two arguments are the seed and the greatest number of lines to return. Three rows are
  // asked for, so a limit of 2 cuts off the third, the one that is put back.
  const auto lines = edits::previewRule(book_, kPlayers, {1, 2, 3}, rule("位置 += 1"), 1, 2);
  EXPECT_EQ(test_support::gridCells(book_.grid(kPlayers), 0), before);
  // Fatal, because the lines below index into the result.
  ASSERT_EQ(lines.size(), 2u);  // the limit
  EXPECT_EQ(lines[0].before, "1");
  EXPECT_EQ(lines[0].after, "2");
  const auto all = edits::previewRule(book_, kPlayers, {1, 2, 3}, rule("位置 += 1"), 1, 10);
  ASSERT_EQ(all.size(), 3u);
  // A line keeps what the rule worked out apart from what the cell would hold: 4 + 1 is typed as
  // 5, the maximum is 4, so the cell stays 4 and the result says PutBack.
  EXPECT_EQ(all[2].typed, "5");
  EXPECT_EQ(all[2].after, "4");
  EXPECT_EQ(all[2].result, views::CheckResult::PutBack);
}

struct RefusedRule {
  const char* name;
  const char* rule;
  EditErrorKind kind;
  // Counted in characters from 1, not in bytes. In "位置 ~ 1" the two Chinese characters are 1 and
  // 2, the blank is 3 and the sign is 4. When something is missing at the end, the position is one
  // past the last character: "位置 += " has six, so it is 7.
  std::size_t position;
};

void PrintTo(const RefusedRule& c, std::ostream* os) { *os << c.name; }

class RefusedRules : public MassEditOnSample, public testing::WithParamInterface<RefusedRule> {};

// A refused text yields an error and no rule, so a caller can't apply half of one.
TEST_P(RefusedRules, NameTheirFaultAndPosition) {
  const edits::RuleParse parsed = edits::parseRule(GetParam().rule, columns_);
  ASSERT_TRUE(parsed.error) << GetParam().rule;
  EXPECT_FALSE(parsed.rule);
  EXPECT_EQ(parsed.error->kind, GetParam().kind) << edits::describeInEnglish(*parsed.error);
  EXPECT_EQ(parsed.error->position, GetParam().position) << edits::describeInEnglish(*parsed.error);
}

// Faults inside rand are placed in two ways. Bounds that are wrong as a pair are reported at the
// word itself, character 6 in "位置 = rand(4, 1)". A missing part is reported where it was expected:
// in "位置 = rand(5), 9" that is the closing parenthesis, character 12.
INSTANTIATE_TEST_SUITE_P(
    SamplePlayers, RefusedRules,
    testing::Values(RefusedRule{"UnknownTitle", "高 = 1", EditErrorKind::UnknownTitle, 1},
                    RefusedRule{"UnknownCopySource", "姓 = [无此列]", EditErrorKind::UnknownTitle, 5},
                    RefusedRule{"MissingOperator", "位置 ~ 1", EditErrorKind::ExpectedOperator, 4},
                    RefusedRule{"MissingValue", "位置 += ", EditErrorKind::ExpectedValue, 7},
                    RefusedRule{"TextIntoNumberColumn", "位置 = abc", EditErrorKind::NotANumber, 6},
                    RefusedRule{"TextOperand", "身高 += tall", EditErrorKind::NotANumber, 7},
                    RefusedRule{"ArithmeticOnText", "姓 += 1", EditErrorKind::TextColumn, 1},
                    RefusedRule{"DivisionByZero", "身高 /= 0", EditErrorKind::DivisionByZero, 7},
                    RefusedRule{"DivisionByZeroWritten0Point0", "身高 /= 0.0", EditErrorKind::DivisionByZero, 7},
                    RefusedRule{"RecordNumbers", "序号 = 3", EditErrorKind::ReadOnlyColumn, 1},
                    RefusedRule{"RandomBoundsReversed", "位置 = rand(4, 1)", EditErrorKind::BadRandomBounds, 6},
                    RefusedRule{"RandomRealBoundsOnIntegers", "位置 = rand(0.5, 3)", EditErrorKind::RandomNotWhole, 6},
                    RefusedRule{"RandomWithoutComma", "位置 = rand(1 3)", EditErrorKind::ExpectedValue, 14},
                    RefusedRule{"TrailingText", "位置 = rand(1, 3) x", EditErrorKind::UnexpectedText, 17},
                    RefusedRule{"RandomHalfBoundOnIntegers", "位置 = rand(1, 3.5)", EditErrorKind::RandomNotWhole, 6},
                    // The bounds end at the parenthesis: a comma after it is no bound.
                    RefusedRule{"RandomWithOneBoundInside", "位置 = rand(5), 9", EditErrorKind::ExpectedValue, 12},
                    RefusedRule{"InfinityIsNoNumber", "身高 = inf", EditErrorKind::NotANumber, 6},
                    RefusedRule{"NanIsNoOperand", "身高 *= nan", EditErrorKind::NotANumber, 7},
                    RefusedRule{"RandomIsNoOperand", "位置 += rand(1, 2)", EditErrorKind::NotANumber, 7}),
    [](const testing::TestParamInfo<RefusedRule>& param) { return std::string(param.param.name); });

// Equal bounds are the edge between a valid range and a reversed one, which is refused. With one
// value to choose from, the seed can't matter.
TEST_F(MassEditOnSample, RandomBetweenEqualBoundsGivesThatValue) {
  const edits::ChangeRule random = rule("位置 = rand(2, 2)");
  EXPECT_EQ(random.low, 2);
  EXPECT_EQ(random.high, 2);
  const std::vector<edits::ChangeRule> rules{random};
  const edits::MassEditResult result = edits::applyMassEdit(book_, kPlayers, {1, 2, 3}, rules, 7);
  EXPECT_EQ(texts("位置"), (std::vector<std::string>{"2", "2", "2"}));
  EXPECT_EQ(result.rejected, 0);
}

TEST_F(MassEditOnSample, CheckRuleRefusesACopyFromAColumnThePageLacks) {
  // The rule starts out valid and is then changed by hand, since the parser refuses an unknown
  // title and so would not produce such a source. This tests checkRule by itself.
  edits::ChangeRule copy = rule("姓 = [名]");
  EXPECT_FALSE(edits::checkRule(copy, columns_));
  // The nearest indices outside the page on either side: one below the first column and one past
  // the last.
  for (const int source : {-1, static_cast<int>(columns_.columns.size())}) {
    copy.source = source;
    const auto error = edits::checkRule(copy, columns_);
    ASSERT_TRUE(error) << source;
    EXPECT_EQ(error->kind, EditErrorKind::UnknownTitle);
  }
}

}  // namespace
