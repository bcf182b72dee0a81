// Edits typed into the seven grids: what the check leaves in the cell and
// the word a save then writes. Every case edits record 1 (grid row 2) of
// the small sample, which has 4 teams and 6 players in category 1.
#include <vector>

#include "honour_fixture.h"

namespace honour_test {
namespace {

using views::CheckResult;
using Word = std::uint32_t;

// kRow and kRecord name the same record and must change together: edits go through the grid row,
// while the saved word is read at the record's place in the file. The grid is not sorted here, so
// row 2 stays on record 1.
constexpr int kRow = 2;
constexpr std::size_t kRecord = 1;
// The cases are built on these counts: 0 to 3 name teams and 4 is the first index refused. The
// test asserts them against the opened sample, so a sample of another size fails there first.
constexpr std::size_t kTeams = 4;
constexpr std::size_t kPlayers = 6;

struct Edit {
  int column;
  const char* typed;
  const char* shown;  // the cell afterwards; nullptr: the text before the edit is put back
};

// The saved word at `offset`, under `mask`; `saved` gets the word as
// stored before the edits (put-back cases expect it unchanged).
using SavedWord = Word (*)(const SampleBook& sample, std::size_t position, Word before);

// Its edits run in order on one opened sample, followed by a single save, so fields that share a
// word can be checked together. The offset counts bytes from the start of the record to that word.
struct EditCase {
  const char* name;
  TableId table;
  std::vector<Edit> edits;
  std::size_t offset;
  // Bits that take part in the comparison. ~0u compares the whole word, so a put-back case also
  // notices a change to neighbouring fields; a narrower mask can leave out fields the case does
  // not edit.
  Word mask;
  // Called after the save with the word's position, because the expected word of a reference is
  // worked out from the place where it is stored and cannot be a constant in the table.
  SavedWord saved;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

Word unchanged(const SampleBook&, std::size_t, Word before) { return before; }
Word zero(const SampleBook&, std::size_t, Word) { return 0; }
// The expected value is a template argument because the table holds plain function pointers:
// value<0x7Fu> is a function of its own, whereas a lambda that captured the number would not
// convert.
template <Word kValue>
Word value(const SampleBook&, std::size_t, Word) {
  return kValue;
}
template <std::size_t kIndex>
Word team(const SampleBook& s, std::size_t position, Word) {
  return s.teamPointer(position, kIndex);
}
template <std::size_t kIndex>
Word player(const SampleBook& s, std::size_t position, Word) {
  return s.playerPointer(position, kIndex);
}
// Expected floats are compared as bit patterns, so the match must be exact: typing 1234567 shows
// 1.23457e+06, and the saved word has to be that of 1234570.0f.
Word real(float v) { return realBits(v); }

// The static local is built on the first call, so the table is complete whenever the suite
// registration below asks for it.
const std::vector<EditCase>& cases() {
  // Expected constants are the fields shifted into place. In AwardLastWordFull, 32767 and 31 fill
  // bits 11 to 30 and 3 fills bits 0 and 1, giving 0x7FFFF803 with the other bits zero. Hall of
  // fame years are stored less 1950, so 2077 becomes 127, or 0x7F. In HallOfFamePosition, 7 gives
  // 0x3800, 1 gives 0x400 and 0 clears the low five bits, while 0x3E0 picks out the bits no edit
  // touches, which must keep their stored value.
  static const std::vector<EditCase> kCases = {
      // Forced lineups: the team may be none (-1, stored 0) like the players.
      {"LineupTeamNone", TableId::Lineups, {{1, "-1", "-1"}}, 0, ~0u, zero},
      {"LineupLastTeam", TableId::Lineups, {{1, "3", "3"}}, 0, ~0u, team<kTeams - 1>},
      {"LineupTeamPastTheCount", TableId::Lineups, {{1, "4", nullptr}}, 0, ~0u, unchanged},
      {"LineupTeamBelowNone", TableId::Lineups, {{1, "-2", nullptr}}, 0, ~0u, unchanged},
      {"LineupPlayerNone", TableId::Lineups, {{7, "-1", "-1"}}, 24, ~0u, zero},
      {"LineupLastPlayer", TableId::Lineups, {{2, "5", "5"}}, 4, ~0u, player<kPlayers - 1>},
      // A player beyond category 1 is refused although a pointer could reach him.
      {"LineupPlayerBeyondCategoryOne", TableId::Lineups, {{13, "6", nullptr}}, 48, ~0u, unchanged},
      // Records: date fields, types and the six-digit value.
      {"RecordTypesFillTheirBits",
       TableId::Records,
       {{3, "7", "7"}, {4, "31", "31"}},
       12,
       0xFFE00000u,
       value<0x1FE00000u>},
      {"RecordTypeTooLarge", TableId::Records, {{3, "8", nullptr}}, 12, ~0u, unchanged},
      {"RecordStatTypeTooLarge", TableId::Records, {{4, "32", nullptr}}, 12, ~0u, unchanged},
      {"RecordLatestDate",
       TableId::Records,
       {{6, "4095", "4095"}, {7, "15", "15"}, {8, "31", "31"}},
       12,
       0x1FFFFFu,
       value<0x1FFFFFu>},
      {"RecordDateZero", TableId::Records, {{6, "0", "0"}, {7, "0", "0"}, {8, "0", "0"}}, 12, 0x1FFFFFu, zero},
      {"RecordYearTooLarge", TableId::Records, {{6, "4096", nullptr}}, 12, ~0u, unchanged},
      {"RecordMonthTooLarge", TableId::Records, {{7, "16", nullptr}}, 12, ~0u, unchanged},
      {"RecordDayTooLarge", TableId::Records, {{8, "32", nullptr}}, 12, ~0u, unchanged},
      {"RecordValueSixDigits",
       TableId::Records,
       {{5, "1234567", "1.23457e+06"}},
       8,
       ~0u,
       [](const SampleBook&, std::size_t, Word) { return real(1234570.0f); }},
      {"RecordValueZero", TableId::Records, {{5, "0", "0"}}, 8, ~0u, zero},
      {"RecordValueZeroPointZero", TableId::Records, {{5, "0.0", nullptr}}, 8, ~0u, unchanged},
      {"RecordValueNegative", TableId::Records, {{5, "-2", nullptr}}, 8, ~0u, unchanged},
      // Awards: the last word and the identifiers.
      {"AwardLastWordFull",
       TableId::Awards,
       {{7, "32767", "32767"}, {8, "31", "31"}, {13, "3", "3"}},
       32,
       ~0u,
       value<0x7FFFF803u>},
      {"AwardYearTooLarge", TableId::Awards, {{7, "32768", nullptr}}, 32, ~0u, unchanged},
      {"AwardPlayerNone", TableId::Awards, {{11, "-1", "-1"}}, 24, 0xFFFF0000u, value<0xFFFF0000u>},
      {"AwardPlayerBelowNone", TableId::Awards, {{11, "-2", nullptr}}, 24, ~0u, unchanged},
      {"AwardPlayerTooLarge", TableId::Awards, {{11, "32768", nullptr}}, 24, ~0u, unchanged},
      {"AwardLogos", TableId::Awards, {{9, "255", "255"}, {10, "1", "1"}}, 24, 0xFFFFu, value<0xFF01u>},
      {"AwardLogoTooLarge", TableId::Awards, {{9, "256", nullptr}}, 24, ~0u, unchanged},
      {"AwardValueWithFraction",
       TableId::Awards,
       {{12, "12.5", "12.5"}},
       28,
       ~0u,
       [](const SampleBook&, std::size_t, Word) { return real(12.5f); }},
      {"AwardSecondValueTooLarge", TableId::Awards, {{13, "4", nullptr}}, 32, ~0u, unchanged},
      // Draft plan: both references may be none.
      {"DraftPlanTeamNone", TableId::DraftPlan, {{1, "-1", "-1"}}, 0, ~0u, zero},
      {"DraftPlanPlayerNone", TableId::DraftPlan, {{2, "-1", "-1"}}, 4, ~0u, zero},
      {"DraftPlanFirstPlayer", TableId::DraftPlan, {{2, "0", "0"}}, 4, ~0u, player<0>},
      {"DraftPlanPlayerBeyondCategoryOne", TableId::DraftPlan, {{2, "6", nullptr}}, 4, ~0u, unchanged},
      {"DraftPlanTeamPastTheCount", TableId::DraftPlan, {{1, "4", nullptr}}, 0, ~0u, unchanged},
      // Team-versus-team records.
      {"TeamPairMostWins", TableId::TeamRecords, {{3, "255", "255"}, {4, "255", "255"}}, 8, ~0u, value<0xFFFFu>},
      {"TeamPairTooManyWins", TableId::TeamRecords, {{3, "256", nullptr}}, 8, ~0u, unchanged},
      {"TeamPairHomeNone", TableId::TeamRecords, {{1, "-1", "-1"}}, 0, ~0u, zero},
      {"TeamPairAwayTeam", TableId::TeamRecords, {{2, "2", "2"}}, 4, ~0u, team<2>},
      // Hall of fame: the year's base, the fields that share word 24, the
      // two whole words that accept only 0.
      {"HallOfFameFirstYear", TableId::HallOfFame, {{5, "1950", "1950"}}, 20, 0x7Fu, zero},
      {"HallOfFameLastYear", TableId::HallOfFame, {{5, "2077", "2077"}}, 20, 0x7Fu, value<0x7Fu>},
      {"HallOfFameYearBeforeFirst", TableId::HallOfFame, {{5, "1949", nullptr}}, 20, ~0u, unchanged},
      {"HallOfFameYearAfterLast", TableId::HallOfFame, {{5, "2078", nullptr}}, 20, ~0u, unchanged},
      {"HallOfFamePosition",
       TableId::HallOfFame,
       {{3, "7", "7"}, {23, "0", "0"}, {25, "1", "1"}},
       24,
       0x3FFFu,
       [](const SampleBook&, std::size_t, Word before) { return (before & 0x3E0u) | 0x3800u | 0x400u; }},
      {"HallOfFamePortrait", TableId::HallOfFame, {{4, "65535", "65535"}}, 28, 0x1FFFE000u, value<0x1FFFE000u>},
      {"HallOfFameWholeWordZero", TableId::HallOfFame, {{33, "0", "0"}}, 32, ~0u, zero},
      {"HallOfFameWholeWordNonZero", TableId::HallOfFame, {{34, "1", nullptr}}, 36, ~0u, unchanged},
      // Playoff matchups.
      {"MatchupTeamPastTheCount", TableId::Matchups, {{1, "4", nullptr}}, 0, ~0u, unchanged},
      {"MatchupLastTeam", TableId::Matchups, {{2, "3", "3"}}, 4, ~0u, team<kTeams - 1>},
      {"MatchupTeamNone", TableId::Matchups, {{1, "-1", "-1"}}, 0, ~0u, zero},
  };
  return kCases;
}

class HonourEdit : public testing::TestWithParam<EditCase> {};

TEST_P(HonourEdit, CheckThenSave) {
  const EditCase& c = GetParam();
  SampleBook sample(sampleBytes());
  ASSERT_EQ(sample.region(TableId::Teams).count, kTeams);
  ASSERT_EQ(sample.region(TableId::Players).count, kPlayers);
  const int page = container::pageOf(c.table);
  // The same position is used in the opened bytes and in the rebuilt ones, so the check depends on
  // a save leaving the record where it was.
  const std::size_t position = sample.recordAt(c.table, kRecord) + c.offset;
  const Word before = wordAt(sample.bytes(), position);

  bool changed = false;
  for (const Edit& e : c.edits) {
    const std::string old = sample.cell(c.table, kRow, e.column);
    const views::CheckOutcome outcome = sample.book().editCell(page, kRow, e.column, e.typed);
    const std::string expected = e.shown ? e.shown : old;
    EXPECT_EQ(outcome.text, expected) << "column " << e.column << " typed " << e.typed;
    EXPECT_EQ(sample.cell(c.table, kRow, e.column), expected);
    EXPECT_EQ(outcome.result == CheckResult::PutBack, e.shown == nullptr);
    // Compares texts, not results: an accepted entry equal to the old text counts as no change,
    // and a put-back never counts. The OR keeps a change made by an earlier edit of the case.
    changed = changed || expected != old;
  }
  // Modified exactly when an edit changed a cell.
  EXPECT_EQ(sample.book().modified(), changed);

  const Bytes rebuilt = sample.rebuilt();
  EXPECT_EQ(wordAt(rebuilt, position) & c.mask, c.saved(sample, position, before) & c.mask)
      << std::hex << "saved " << wordAt(rebuilt, position) << " before " << before;
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, HonourEdit, testing::ValuesIn(cases()));

}  // namespace
}  // namespace honour_test
