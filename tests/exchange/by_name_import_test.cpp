// A sheet matched to records by name: no "序号" needed, rows in any order,
// titles in either language; a row that names no record, or several, is
// reported and left alone, never guessed, and a name that repeats is told
// apart by the birth date when the sheet has it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "exchange/table_csv.h"
#include "support/small_sample.h"
#include "workbook/workbook.h"

namespace {

constexpr int kPlayers = 1;

// Works on an opened sample save and looks columns up by the titles in row 0. The tests take names
// and birth dates from the save itself, so they don't rely on particular players being in it.
class ByName : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(roster_.written());
    ASSERT_TRUE(book_.open(roster_.path()).ok());
  }
  int column(const std::string& title) const {
    const views::Grid& grid = book_.grid(kPlayers);
    for (int c = 0; c < grid.columnCount(); ++c)
      if (grid.cell(0, c) == title) return c;
    // Records the failure and goes on with column 0, so the index stays valid for the caller.
    ADD_FAILURE() << title;
    return 0;
  }
  std::string cell(int row, const std::string& title) const { return book_.grid(kPlayers).cell(row, column(title)); }
  // A row whose name no other player has, and one whose name repeats.
  int uniqueRow(int from) const {
    for (int r = from; r < book_.grid(kPlayers).rowCount(); ++r)
      if (rowsNamed(r).size() == 1) return r;
    // Row 0 holds the titles and can't be a player, so 0 stands for "none found". Callers must
    // check for it before using the row.
    return 0;
  }
  // The row itself is in the result, so a size of 1 means the name is unique. First and last name
  // must both agree. Rows come in ascending order.
  std::vector<int> rowsNamed(int row) const {
    std::vector<int> rows;
    for (int r = 1; r < book_.grid(kPlayers).rowCount(); ++r)
      if (cell(r, "姓") == cell(row, "姓") && cell(r, "名") == cell(row, "名")) rows.push_back(r);
    return rows;
  }

  // The process id keeps test processes that run at the same time from asking for the same name.
  // Declared before book_, the roster is destroyed after it.
  test_support::SmallSampleRoster roster_{"by_name_import-" + std::to_string(::getpid())};
  workbook::Workbook book_;
};

TEST_F(ByName, ASheetWithoutRecordNumbersInAnyOrderFindsItsPlayers) {
  // The second search starts below the first hit, so the two rows differ. If the first search
  // finds nothing, the assertions stop the test.
  const int first = uniqueRow(1), second = uniqueRow(first + 1);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  // The sheet has its columns in another order than the page, English titles, and the later player
  // first. Nothing but the names can lead to the right rows.
  const std::vector<exchange::CsvRow> rows{{"Skill: Dunk", "First name", "Last name"},
                                           {"77", cell(second, "名"), cell(second, "姓")},
                                           {"66", cell(first, "名"), cell(first, "姓")}};
  std::vector<exchange::PlannedCell> planned;
  std::vector<exchange::UnplacedRow> unplaced;
  ASSERT_EQ(exchange::planTableImport(book_, kPlayers, rows, planned, exchange::ImportMatch::Name, &unplaced),
            std::nullopt);
  EXPECT_TRUE(unplaced.empty());
  std::map<int, std::string> dunkOf;
  for (const exchange::PlannedCell& p : planned)
    if (p.column == column("技.扣篮")) dunkOf[p.row] = p.text;
  // If the record already holds the value, no planned cell is demanded, since there would be
  // nothing to change.
  if (cell(second, "技.扣篮") != "77") EXPECT_EQ(dunkOf[second], "77");
  if (cell(first, "技.扣篮") != "66") EXPECT_EQ(dunkOf[first], "66");
  for (const exchange::PlannedCell& p : planned) EXPECT_TRUE(p.row == first || p.row == second);
}

TEST_F(ByName, ReportsRowsNamingNoOneOrSeveralAndTellsRepeatsApartByBirth) {
  // Rows 1 and 2 named alike, born apart.
  const int repeated = 1;
  // Giving row 2 the last name of row 1 changes one cell, or none if the two already agree, hence
  // at most 1.
  ASSERT_TRUE(book_.editCell(kPlayers, 2, column("姓"), cell(1, "姓")).batch.cells.size() <= 1);
  (void)book_.editCell(kPlayers, 2, column("名"), cell(1, "名"));
  (void)book_.editCell(kPlayers, 2, column("出生年"), cell(1, "出生年") == "1990" ? "1991" : "1990");
  ASSERT_GE(rowsNamed(1).size(), 2u);
  // May hold more than rows 1 and 2 if the sample has other players of that name.
  const std::vector<int> namesakes = rowsNamed(repeated);
  const std::string last = cell(repeated, "姓"), first = cell(repeated, "名");
  std::vector<exchange::PlannedCell> planned;
  std::vector<exchange::UnplacedRow> unplaced;
  // Without the birth date the namesakes cannot be told apart.
  ASSERT_EQ(exchange::planTableImport(book_, kPlayers,
                                      {{"姓", "名", "技.扣篮"}, {"Nobody", "Atall", "50"}, {last, first, "60"}},
                                      planned, exchange::ImportMatch::Name, &unplaced),
            std::nullopt);
  EXPECT_TRUE(planned.empty());
  ASSERT_EQ(unplaced.size(), 2u);
  EXPECT_EQ(unplaced[0].line, 2u);
  EXPECT_EQ(unplaced[0].key, "Nobody Atall");
  EXPECT_TRUE(unplaced[0].records.empty());
  EXPECT_EQ(unplaced[1].line, 3u);
  // An ambiguous row lists all the candidates, whereas a name that nobody has lists none.
  EXPECT_EQ(unplaced[1].records.size(), namesakes.size());
  // With it, each namesake is found, provided their birth dates differ.
  const int one = namesakes[0];
  // The fields must follow the header in the call below. The comparison further down also reads
  // the birth date from indices 2 to 4.
  const exchange::CsvRow born{last, first, cell(one, "出生年"), cell(one, "出生月"), cell(one, "出生日"), "61"};
  ASSERT_EQ(exchange::planTableImport(book_, kPlayers, {{"姓", "名", "出生年", "出生月", "出生日", "技.扣篮"}, born},
                                      planned, exchange::ImportMatch::Name, &unplaced),
            std::nullopt);
  int sameBirth = 0;
  for (int r : namesakes)
    sameBirth += cell(r, "出生年") == born[2] && cell(r, "出生月") == born[3] && cell(r, "出生日") == born[4];
  // The date settles the match only if exactly one namesake has it. If several share it, the row
  // must still be reported. Both lists are reused from the first call, so an empty unplaced also
  // shows that the call replaced the earlier two entries.
  if (sameBirth == 1) {
    EXPECT_TRUE(unplaced.empty());
    for (const exchange::PlannedCell& p : planned) EXPECT_EQ(p.row, one);
  } else {
    EXPECT_EQ(unplaced.size(), 1u);
  }
}

TEST_F(ByName, RefusesASheetWithoutTheKeyOrAPageWithoutOne) {
  std::vector<exchange::PlannedCell> planned;
  // The sheet has 名 but lacks 姓, and one half of the name isn't enough.
  const auto noKey = exchange::planTableImport(book_, kPlayers, {{"名", "技.扣篮"}, {"A", "50"}}, planned,
                                               exchange::ImportMatch::Name);
  ASSERT_TRUE(noKey.has_value());
  EXPECT_EQ(noKey->message, " line 1: the header lacks \"姓\", which a match by name needs");
  constexpr int kSchedule = 10;
  // This sheet does have "序号", but matching by name is refused all the same when the page has no
  // name to match on; it doesn't fall back to record numbers.
  const auto keyless =
      exchange::planTableImport(book_, kSchedule, {{"序号"}, {"0"}}, planned, exchange::ImportMatch::Name);
  ASSERT_TRUE(keyless.has_value());
  EXPECT_NE(keyless->message.find("has no key of its own to match by name"), std::string::npos);
  // By record, "序号" stays required.
  const auto noRecord = exchange::planTableImport(book_, kPlayers, {{"姓"}, {"A"}}, planned);
  ASSERT_TRUE(noRecord.has_value());
  EXPECT_EQ(noRecord->message, " line 1: the header has no \"序号\" column");
}

}  // namespace
