// Edit cases of each season table: what the check accepts, puts back or
// normalises, and what the accepted value becomes in the saved record.
#include <optional>
#include <vector>

#include "season_fixture.h"

namespace season_test {
namespace {

using views::CheckResult;

// A text typed into one column. The row is not part of it, because the test always edits row 2. A
// number after the marker is added to the count, so with 30 teams "{teams}-1" is typed as "29".
struct Edit {
  int column;
  std::string text;  // "{teams}" stands for the team count
};

// Bytes expected in the rebuilt image, in file order, with the offset counted from the start of
// the edited record. Words are little-endian, so bit 31 of the word at offset 12 appears as 0x80
// in byte 15.
struct StoredBytes {
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
};

// A PutBack case leaves `cell` empty because it is not read: the expected text is then whatever
// the cell held before the last edit. Without `stored`, the record's bytes are not compared and
// the cell text has to prove the result.
struct EditCase {
  const char* name;
  TableId table;
  std::vector<Edit> edits;  // applied in order to row 2 (record 1); the last one is checked
  CheckResult result;
  std::string cell;  // the last edited cell afterwards, and after saving and reopening
  std::optional<StoredBytes> stored = std::nullopt;
};

// GoogleTest finds this operator through the namespace of EditCase and prints the case name
// instead of a raw byte dump of the struct.
std::ostream& operator<<(std::ostream& out, const EditCase& c) { return out << c.name; }

// Text without the marker comes back unchanged, so typed and expected texts can all pass through
// here. What follows the marker must be a number, or std::stoll throws; text in front of it is
// dropped.
std::string expand(std::string text, std::size_t teams) {
  const std::string marker = "{teams}";
  if (const auto at = text.find(marker); at != std::string::npos) {
    const std::string rest = text.substr(at + marker.size());
    const long long offset = rest.empty() ? 0 : std::stoll(rest);
    return std::to_string(static_cast<long long>(teams) + offset);
  }
  return text;
}

class SeasonEdits : public testing::TestWithParam<EditCase> {};

// Each case starts from a freshly opened sample, so no edit leaks into the next case. The last
// edit is judged three ways: by the outcome and cell text at once, by the raw bytes of an image
// rebuilt in memory where given, and by the cell text after a real save and reopen.
TEST_P(SeasonEdits, CheckDecidesAndSaveStoresTheAcceptedValue) {
  const EditCase& c = GetParam();
  SeasonBook save(seasonSample());
  const std::size_t teams = save.region(TableId::Teams).count;
  views::CheckOutcome outcome;
  std::string before;
  bool changed = false;
  for (const Edit& e : c.edits) {
    // Overwritten on each pass, so after the loop it holds the text from just before the last
    // edit. In minutes_past_2047_put_back that is the "0" typed by the first edit, not the minute
    // the sample came with.
    before = save.cell(c.table, 2, e.column);
    outcome = save.edit(c.table, 2, e.column, expand(e.text, teams));
    // Stays true once set: a preparatory edit that changed its cell leaves the book modified even
    // if the last edit is put back. Typing the value already shown does not count as a change.
    changed = changed || save.cell(c.table, 2, e.column) != before;
  }
  const int column = c.edits.back().column;
  const std::string expected = c.result == CheckResult::PutBack ? before : expand(c.cell, teams);
  // The outcome is that of the last edit alone; results of the preparatory edits are not compared.
  EXPECT_EQ(outcome.result, c.result);
  EXPECT_EQ(save.cell(c.table, 2, column), expected);
  // Modified exactly when an edit changed a cell.
  EXPECT_EQ(save.book().modified(), changed);

  if (c.stored) {
    const Bytes rebuilt = save.rebuilt();
    // Row 0 of the grid is the header, so row 2 is record 1.
    const std::size_t at = save.recordAt(c.table, 1) + c.stored->offset;
    const Bytes actual(rebuilt.begin() + static_cast<std::ptrdiff_t>(at),
                       rebuilt.begin() + static_cast<std::ptrdiff_t>(at + c.stored->bytes.size()));
    EXPECT_EQ(actual, c.stored->bytes);
  }
  // Reopening decodes the cell from the written file, so a value that is accepted but stored
  // wrongly fails here even in cases that list no bytes.
  save.saveAndReopen();
  EXPECT_EQ(save.cell(c.table, 2, column), expected);
}

const std::uint8_t ff = 0xFF;

// Nationality stops at 126 because 127 is the stored form of "-1". The flag in column 5 shares
// byte 12 with it, so that case also clears the flag to get exactly 0x7F.
INSTANTIATE_TEST_SUITE_P(
    Colleges, SeasonEdits,
    testing::Values(EditCase{"nationality_126", TableId::Colleges, {{4, "126"}}, CheckResult::Accepted, "126"},
                    EditCase{"nationality_127_refused", TableId::Colleges, {{4, "127"}}, CheckResult::PutBack, ""},
                    EditCase{"no_nationality_stored_as_127",
                             TableId::Colleges,
                             {{4, "-1"}, {5, "0"}},
                             CheckResult::Accepted,
                             "0",
                             StoredBytes{12, {0x7F}}},
                    EditCase{"voice_minus_one_stored_all_ones",
                             TableId::Colleges,
                             {{2, "-1"}},
                             CheckResult::Accepted,
                             "-1",
                             StoredBytes{8, {ff, ff}}},
                    EditCase{"voice_minus_two_refused", TableId::Colleges, {{2, "-2"}}, CheckResult::PutBack, ""},
                    EditCase{"voice_leading_zero_refused", TableId::Colleges, {{3, "007"}}, CheckResult::PutBack, ""},
                    EditCase{"flag_two_refused", TableId::Colleges, {{5, "2"}}, CheckResult::PutBack, ""},
                    EditCase{"long_name_kept_whole",
                             TableId::Colleges,
                             {{1, "一所名字非常非常长的大学在这里一所名字非常非常长的大学在这里"}},
                             CheckResult::Accepted,
                             "一所名字非常非常长的大学在这里一所名字非常非常长的大学在这里"}));

// The date packs into 16 bits as (year - 2000) << 9 | (month - 1) << 5 | day, so 2127, 16 and 31
// fill it, and 2064 with month 1 and day 0 gives 0x8000. The time is hour * 60 + minute in the 11
// bits above a 5-bit order: 34:07 is 2047, stored with order 0 as 0xFFE0, while 34:08 is refused.
// Minutes are set to 0 before hour 34 is typed, since a larger minute already in the cell would
// make the hour itself be put back.
INSTANTIATE_TEST_SUITE_P(
    Schedules, SeasonEdits,
    testing::Values(
        EditCase{"latest_date_fills_the_date_word",
                 TableId::Schedule82,
                 {{1, "2127"}, {2, "16"}, {3, "31"}},
                 CheckResult::Accepted,
                 "31",
                 StoredBytes{2, {ff, ff}}},
        EditCase{"latest_time_2047_minutes",
                 TableId::Schedule58,
                 {{6, "0"}, {5, "0"}, {4, "34"}, {5, "7"}},
                 CheckResult::Accepted,
                 "7",
                 StoredBytes{0, {0xE0, ff}}},
        EditCase{"minutes_past_2047_put_back",
                 TableId::Schedule58,
                 {{5, "0"}, {4, "34"}, {5, "8"}},
                 CheckResult::PutBack,
                 ""},
        EditCase{
            "hour_past_2047_minutes_put_back", TableId::Schedule29, {{5, "59"}, {4, "34"}}, CheckResult::PutBack, ""},
        EditCase{"year_2064_sets_bit_31",
                 TableId::Schedule14,
                 {{6, "17"}, {2, "1"}, {3, "0"}, {1, "2064"}},
                 CheckResult::Accepted,
                 "2064",
                 StoredBytes{2, {0x00, 0x80}}},
        EditCase{"month_17_refused", TableId::SchedulePreseason, {{2, "17"}}, CheckResult::PutBack, ""},
        EditCase{"year_1999_refused", TableId::SchedulePreseason, {{1, "1999"}}, CheckResult::PutBack, ""},
        EditCase{"order_32_refused", TableId::Schedule82, {{6, "32"}}, CheckResult::PutBack, ""},
        EditCase{"away_team_65535",
                 TableId::Schedule82,
                 {{8, "65535"}},
                 CheckResult::Accepted,
                 "65535",
                 StoredBytes{6, {ff, ff}}},
        EditCase{"development_flag_bit_6",
                 TableId::Schedule82,
                 {{9, "1"}},
                 CheckResult::Accepted,
                 "1",
                 StoredBytes{8, {0x40, 0, 0, 0}}}));

// Team numbers run from 0 to the count minus one, and "-1" cannot be typed here. Where bytes are
// compared, the other columns sharing the word are zeroed first, since the sample's values would
// otherwise show up in it. Turnovers sit in the upper half of the word at 28: 32767 << 16 is
// 0x7FFF0000, or 0, 0, 0xFF, 0x7F in the file.
INSTANTIATE_TEST_SUITE_P(
    PlayerStats, SeasonEdits,
    testing::Values(
        EditCase{"no_team_refused", TableId::PlayerStats, {{1, "-1"}}, CheckResult::PutBack, ""},
        EditCase{"team_count_refused", TableId::PlayerStats, {{2, "{teams}"}}, CheckResult::PutBack, ""},
        EditCase{"last_team_accepted", TableId::PlayerStats, {{2, "{teams}-1"}}, CheckResult::Accepted, "{teams}-1"},
        EditCase{"all_star_sets_bit_31_of_word_12",
                 TableId::PlayerStats,
                 {{15, "0"}, {16, "0"}, {24, "0"}, {21, "1"}},
                 CheckResult::Accepted,
                 "1",
                 StoredBytes{12, {0, 0, 0, 0x80}}},
        EditCase{"offensive_rebounds_1024_refused", TableId::PlayerStats, {{9, "1024"}}, CheckResult::PutBack, ""},
        EditCase{"turnovers_32767",
                 TableId::PlayerStats,
                 {{8, "0"}, {22, "0"}, {13, "32767"}},
                 CheckResult::Accepted,
                 "32767",
                 StoredBytes{28, {0, 0, ff, 0x7F}}}));

// Unlike in colleges, 127 is an ordinary nationality here, because "-1" is stored as 255. The
// unique flag is stored as seven bytes, 0x7F followed by zeros, and clearing it must zero all
// seven.
INSTANTIATE_TEST_SUITE_P(
    Names, SeasonEdits,
    testing::Values(
        EditCase{
            "nationality_127", TableId::FirstNames, {{4, "127"}}, CheckResult::Accepted, "127", StoredBytes{8, {0x7F}}},
        EditCase{"nationality_128_refused", TableId::LastNames, {{4, "128"}}, CheckResult::PutBack, ""},
        EditCase{"no_nationality_stored_as_255",
                 TableId::LastNames,
                 {{4, "-1"}},
                 CheckResult::Accepted,
                 "-1",
                 StoredBytes{8, {ff}}},
        EditCase{"unique_stores_its_pattern",
                 TableId::FirstNames,
                 {{5, "1"}},
                 CheckResult::Accepted,
                 "1",
                 StoredBytes{9, {0x7F, 0, 0, 0, 0, 0, 0}}},
        EditCase{"unique_cleared",
                 TableId::LastNames,
                 {{5, "0"}},
                 CheckResult::Accepted,
                 "0",
                 StoredBytes{9, {0, 0, 0, 0, 0, 0, 0}}},
        EditCase{"unique_two_refused", TableId::FirstNames, {{5, "2"}}, CheckResult::PutBack, ""},
        EditCase{
            "voice_minus_one", TableId::FirstNames, {{2, "-1"}}, CheckResult::Accepted, "-1", StoredBytes{4, {ff, ff}}},
        EditCase{"voice_32768_refused", TableId::LastNames, {{3, "32768"}}, CheckResult::PutBack, ""}));

}  // namespace
}  // namespace season_test
