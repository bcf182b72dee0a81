#include <gtest/gtest.h>
#include <ostream>

#include <string>
#include <vector>

#include "compare/record_match.h"
#include "compare/save_diff.h"
#include "container/table_directory.h"
#include "players/player_columns.h"
#include "tables/table_engine.h"
#include "tables/titles.h"

namespace compare {
void PrintTo(const RowPair& p, std::ostream* os) { *os << "{" << p.rowA << "," << p.rowB << "}"; }
}  // namespace compare

namespace {

using compare::Match;
using compare::RowPair;

const int kPlayers = container::pageOf(container::TableId::Players);

// The grid column of a player title.
int columnOf(std::string_view title) {
  return tables::columnTitled(players::playerTable(container::TableId::Players), title).value_or(-1);
}

// A player grid with its real columns, rows giving "序号", 姓, 名, 出生年,
// 出生月, 出生日 and 身高 (the rest stay empty).
views::Grid players(const std::vector<std::vector<std::string>>& rows) {
  const std::vector<int> columns{
      0, columnOf("姓"), columnOf("名"), columnOf("出生年"), columnOf("出生月"), columnOf("出生日"), columnOf("身高")};
  views::Grid grid(0, static_cast<int>(rows.size()) + 1, players::kPlayerGridColumns);
  tables::setupColumns(players::playerTable(container::TableId::Players), grid);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) grid.setCell(static_cast<int>(r) + 1, columns[c], rows[r][c]);
  }
  return grid;
}

struct PairCase {
  const char* name;
  std::vector<std::vector<std::string>> a, b;
  Match match;
  std::vector<RowPair> pairs;
};

void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class PairRows : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairRows, PairsTheSameRecords) {
  const PairCase& c = GetParam();
  EXPECT_EQ(compare::pairRows(kPlayers, players(c.a), players(c.b), c.match), c.pairs);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairRows,
                         ::testing::Values(
                             // By row, record numbers pair whatever the names; a missing number is one-sided.
                             PairCase{"row_pairs_record_numbers",
                                      {{"0", "Ames", "Al"}, {"1", "Boyd", "Bo"}, {"2", "Cole", "Cy"}},
                                      {{"1", "Cole", "Cy"}, {"0", "Ames", "Al"}, {"3", "Dunn", "Di"}},
                                      Match::Row,
                                      {{1, 2}, {2, 1}, {3, 0}, {0, 3}}},
                             // By name, reordered and renumbered records still pair.
                             PairCase{"name_follows_reordered_players",
                                      {{"0", "Ames", "Al"}, {"1", "Boyd", "Bo"}, {"2", "Cole", "Cy"}},
                                      {{"0", "Cole", "Cy"}, {"1", "Ames", "Al"}, {"2", "Boyd", "Bo"}},
                                      Match::Name,
                                      {{1, 2}, {2, 3}, {3, 1}}},
                             // A unique name pairs even when the birth date changed.
                             PairCase{"unique_name_ignores_birth_date",
                                      {{"0", "Ames", "Al", "1980", "1", "2"}},
                                      {{"0", "Ames", "Al", "1981", "1", "2"}},
                                      Match::Name,
                                      {{1, 1}}},
                             // Repeated names pair by birth date, whatever their order.
                             PairCase{"repeated_name_pairs_by_birth_date",
                                      {{"0", "Ames", "Al", "1980", "1", "2"}, {"1", "Ames", "Al", "1990", "3", "4"}},
                                      {{"0", "Ames", "Al", "1990", "3", "4"}, {"1", "Ames", "Al", "1980", "1", "2"}},
                                      Match::Name,
                                      {{1, 2}, {2, 1}}},
                             // A name repeated in A only: the record whose birth date differs is left alone.
                             PairCase{"repeated_in_one_save_only",
                                      {{"0", "Ames", "Al", "1980", "1", "2"}, {"1", "Ames", "Al", "1990", "3", "4"}},
                                      {{"0", "Ames", "Al", "1990", "3", "4"}},
                                      Match::Name,
                                      {{1, 0}, {2, 1}}},
                             // An empty family name holds its place: "" + "Nene" is not "Nene" + "".
                             PairCase{"empty_field_is_no_other_name",
                                      {{"0", "", "Nene", "1990", "1", "1"}, {"1", "Nene", "", "1990", "1", "1"}},
                                      {{"0", "Nene", "", "1990", "1", "1"}, {"1", "", "Nene", "1990", "1", "1"}},
                                      Match::Name,
                                      {{1, 2}, {2, 1}}},
                             // Repeated names with empty fields pair by birth date alone.
                             PairCase{"repeated_empty_names_pair_by_birth_date",
                                      {{"0", "", "", "1990", "1", "1"}, {"1", "", "", "1991", "2", "2"}},
                                      {{"0", "", "", "1991", "2", "2"}, {"1", "", "", "1990", "1", "1"}},
                                      Match::Name,
                                      {{1, 2}, {2, 1}}},
                             // Names only in one save, among them two whose texts run together
                             // alike ("A" + "mes|Al" and "A|mes" + "Al").
                             PairCase{"names_only_on_one_side",
                                      {{"0", "Ames", "Al"}, {"1", "A", "mes|Al"}, {"2", "A|mes", "Al"}},
                                      {{"0", "Ames", "Alf"}, {"1", "A|mes", "Al"}},
                                      Match::Name,
                                      {{1, 0}, {2, 0}, {3, 2}, {0, 1}}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RowLocator, FindsByKeyTextAsTheDiffWritesIt) {
  const views::Grid grid = players({{"0", "Ames", "Al", "1980", "1", "2"},
                                    {"1", "Ames", "Al", "1990", "3", "4"},
                                    {"2", "Bo|yd", "B\\o", "1970", "5", "6"},
                                    {"3", "Cole", "Cy", "1970", "5", "6"},
                                    {"4", "Cole", "Cy", "1970", "5", "6"}});
  const compare::RowLocator locator(kPlayers, grid);
  const compare::RecordKey key = compare::recordKeyOf(kPlayers);
  // Every record whose key tells it apart is found from its own key text.
  for (int row : {1, 2, 3}) EXPECT_EQ(locator.byKey(compare::keyText(grid, row, key)), row) << row;
  // A unique name is found whatever birth date the key carries.
  EXPECT_EQ(locator.byKey("Bo\\|yd|B\\\\o|2000|1|1"), 3);
  // Twins that nothing tells apart, and names not there, find nothing.
  EXPECT_EQ(locator.byKey(compare::keyText(grid, 4, key)), 0);
  EXPECT_EQ(locator.byKey("Ames|Al|2000|1|1"), 0);
  EXPECT_EQ(locator.byKey("Nobody|Here"), 0);
  EXPECT_EQ(locator.byRecord("3"), 4);
  EXPECT_EQ(locator.byRecord("9"), 0);
}

struct KeyTextCase {
  const char* name;
  std::string key;  // as a file holds it
  int row;          // the row of the grid below it finds, 0 for none
};

void PrintTo(const KeyTextCase& c, std::ostream* out) { *out << c.name; }

class KeyText : public ::testing::TestWithParam<KeyTextCase> {
 protected:
  // Players whose texts would run together alike if a field could vanish
  // or a "|" or "\" could pass for a separator.
  static views::Grid grid() {
    return players({{"0", "", "Nene", "1990", "1", "1"},
                    {"1", "Nene", "1990", "1990", "1", "1"},
                    {"2", "Nene", "", "1990", "1", "1"},
                    {"3", "A|", "B", "1980", "1", "1"},
                    {"4", "A", "|B", "1980", "1", "1"},
                    {"5", "C\\", "D", "1980", "1", "1"},
                    {"6", "C", "\\D", "1980", "1", "1"},
                    {"7", "", "", "1970", "1", "1"},
                    {"8", "", "", "1971", "1", "1"}});
  }
};

TEST_P(KeyText, FindsTheOneRecordItNames) {
  const views::Grid players = grid();
  EXPECT_EQ(compare::RowLocator(kPlayers, players).byKey(GetParam().key), GetParam().row);
}

// Every record's own key text finds it and no other.
TEST_F(KeyText, OfEveryRowFindsThatRow) {
  const views::Grid players = grid();
  const compare::RowLocator locator(kPlayers, players);
  const compare::RecordKey key = compare::recordKeyOf(kPlayers);
  for (int row = 1; row < players.rowCount(); ++row) EXPECT_EQ(locator.byKey(compare::keyText(players, row, key)), row);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyText,
                         ::testing::Values(KeyTextCase{"empty_family_name", "|Nene|1990|1|1", 1},
                                           KeyTextCase{"family_name_alone_before_a_year", "Nene|1990|1990|1|1", 2},
                                           KeyTextCase{"empty_given_name", "Nene||1990|1|1", 3},
                                           KeyTextCase{"bar_ending_the_family_name", "A\\||B|1980|1|1", 4},
                                           KeyTextCase{"bar_starting_the_given_name", "A|\\|B|1980|1|1", 5},
                                           KeyTextCase{"backslash_ending_the_family_name", "C\\\\|D|1980|1|1", 6},
                                           KeyTextCase{"backslash_starting_the_given_name", "C|\\\\D|1980|1|1", 7},
                                           KeyTextCase{"no_names_told_apart_by_birth", "||1971|1|1", 9},
                                           // Keys written before empty fields kept their place began
                                           // at the first text: they read as the record they named.
                                           KeyTextCase{"older_key_without_the_empty_family_name", "Nene|1990|1|1", 1},
                                           KeyTextCase{"older_key_without_both_names", "1970|1|1", 8},
                                           KeyTextCase{"more_fields_than_the_key", "Nene|1990|1990|1|1|1", 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DiffPage, ListsDifferingCellsOfPairedRecordsAndOneSidedRecords) {
  const views::Grid a =
      players({{"0", "Ames", "Al", "1980", "1", "2", "200"}, {"1", "Boyd", "Bo", "1980", "1", "2", "190"}});
  const views::Grid b =
      players({{"0", "Boyd", "Bo", "1980", "1", "2", "191"}, {"1", "Cole", "Cy", "1980", "1", "2", "180"}});
  const compare::PageDifference byName = compare::diffPage(kPlayers, a, b, Match::Name);
  ASSERT_EQ(byName.rows.size(), 3u);
  EXPECT_EQ(byName.rows[0].recordA, "0");
  EXPECT_TRUE(byName.rows[0].onlyInA());
  EXPECT_EQ(byName.rows[0].key, "Ames|Al|1980|1|2");
  EXPECT_EQ(byName.rows[1].recordA, "1");
  EXPECT_EQ(byName.rows[1].recordB, "0");
  ASSERT_EQ(byName.rows[1].cells.size(), 1u);
  EXPECT_EQ(byName.rows[1].cells[0].column, columnOf("身高"));
  EXPECT_EQ(a.cell(0, byName.rows[1].cells[0].column), "身高");
  EXPECT_EQ(byName.rows[1].cells[0].a, "190");
  EXPECT_EQ(byName.rows[1].cells[0].b, "191");
  EXPECT_TRUE(byName.rows[2].onlyInB());
  EXPECT_EQ(byName.rows[2].recordB, "1");
  // The same grid against itself has nothing to say.
  EXPECT_TRUE(compare::diffPage(kPlayers, a, a, Match::Row).rows.empty());
}

TEST(DiffPage, NamesEveryColumnOfAGridWiderThanSixteenBits) {
  constexpr int kColumns = 70000;
  views::Grid a(0, 2, kColumns), b(0, 2, kColumns);
  a.setCell(1, 0, "0");
  b.setCell(1, 0, "0");
  for (int c : {5, 65535, 65536, kColumns - 1}) b.setCell(1, c, "x" + std::to_string(c));
  const compare::PageDifference difference = compare::diffPage(kPlayers, a, b, Match::Row);
  ASSERT_EQ(difference.rows.size(), 1u);
  std::vector<int> columns;
  for (const compare::CellDifference& cell : difference.rows[0].cells) {
    EXPECT_EQ(cell.a, "");
    EXPECT_EQ(cell.b, "x" + std::to_string(cell.column));
    columns.push_back(cell.column);
  }
  EXPECT_EQ(columns, (std::vector<int>{5, 65535, 65536, kColumns - 1}));
}

}  // namespace
