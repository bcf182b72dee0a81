// Crafted records, each alone in an otherwise untouched sample: what the
// grid shows for the crafted word, and that a save changes that word
// exactly as expected (normalised, or kept) and no other byte of the file.
#include "honour_fixture.h"

namespace honour_test {
namespace {

using Word = std::uint32_t;
using Rule = Word (*)(const SampleBook& sample, std::size_t position, Word stored);

struct Crafted {
  const char* name;
  TableId table;
  std::size_t offset;  // of the crafted word inside record 1
  Rule craft;          // the word written into the file
  Rule saved;          // the word a save writes back; nullptr: the crafted word stays
  int column;          // a column the word shows in
  const char* shown;   // its text after loading
};

void PrintTo(const Crafted& c, std::ostream* os) { *os << c.name; }

Word same(const SampleBook&, std::size_t, Word stored) { return stored; }
Word zero(const SampleBook&, std::size_t, Word) { return 0; }

Word constant(Word value) { return value; }

// `shown` nullptr: the cell shows what it showed before the crafting.
const Crafted kCases[] = {
    // Award values are shown as whole numbers and written back from them.
    {"AwardValueLosesItsFraction", TableId::Awards, 28,
     [](const SampleBook&, std::size_t, Word) { return realBits(12.75f); },
     [](const SampleBook&, std::size_t, Word) { return realBits(12.0f); }, 12, "12"},
    {"NegativeAwardValueTruncatesTowardZero", TableId::Awards, 28,
     [](const SampleBook&, std::size_t, Word) { return realBits(-3.5f); },
     [](const SampleBook&, std::size_t, Word) { return realBits(-3.0f); }, 12, "-3"},
    {"AwardPlayerIdAboveInt16IsNone", TableId::Awards, 24,
     [](const SampleBook&, std::size_t, Word w) { return (w & 0xFFFFu) | 0x80000000u; },
     [](const SampleBook&, std::size_t, Word w) { return (w & 0xFFFFu) | 0xFFFF0000u; }, 11, "-1"},
    {"AwardUnshownBitsWrittenAsZero", TableId::Awards, 32,
     [](const SampleBook&, std::size_t, Word w) { return w | 0x800007FCu; }, same, 7, nullptr},
    // Record values keep six significant digits.
    {"RecordValueRoundedToSixDigits", TableId::Records, 8,
     [](const SampleBook&, std::size_t, Word) { return realBits(1234567.0f); },
     [](const SampleBook&, std::size_t, Word) { return realBits(1234570.0f); }, 5, "1.23457e+06"},
    {"SmallRecordValueRoundedToSixDigits", TableId::Records, 8,
     [](const SampleBook&, std::size_t, Word) { return realBits(0.1234567f); },
     [](const SampleBook&, std::size_t, Word) { return realBits(0.123457f); }, 5, "0.123457"},
    {"RecordUnshownBitsWrittenAsZero", TableId::Records, 12,
     [](const SampleBook&, std::size_t, Word w) { return w | 0xE0000000u; }, same, 4, nullptr},
    // The date has no base offsets: all zero shows year, month and day 0.
    {"RecordDateZero", TableId::Records, 12, [](const SampleBook&, std::size_t, Word w) { return w & ~0x1FFFFFu; },
     nullptr, 6, "0"},
    // Words no column shows.
    {"LineupLastWordWrittenAsZero", TableId::Lineups, 52,
     [](const SampleBook&, std::size_t, Word) { return constant(0xA5A5A5A5u); }, zero, 13, nullptr},
    {"DraftPlanLastWordWrittenAsZero", TableId::DraftPlan, 8,
     [](const SampleBook&, std::size_t, Word) { return constant(0x01020304u); }, zero, 2, nullptr},
    {"TeamPairLastBytesWrittenAsZero", TableId::TeamRecords, 8,
     [](const SampleBook&, std::size_t, Word w) { return w | 0xFFFF0000u; }, same, 4, nullptr},
    {"MatchupLastWordWrittenAsZero", TableId::Matchups, 8,
     [](const SampleBook&, std::size_t, Word) { return constant(0xFFFFFFFFu); }, zero, 2, nullptr},
    // A hall-of-fame name aimed before the text areas is no text: written as 0.
    {"HallOfFameNameBeforeThePoolWrittenAsZero", TableId::HallOfFame, 0,
     [](const SampleBook&, std::size_t position, Word) {
       return static_cast<Word>(container::encodePointer(position, 16));
     },
     zero, 2, ""},
    // A whole word shows as the signed 32-bit value, as every 32-bit field does.
    {"HallOfFameWholeWordShownSigned", TableId::HallOfFame, 32,
     [](const SampleBook&, std::size_t, Word) { return constant(0xFFFFFFFFu); }, nullptr, 33, "-1"},
    {"HallOfFameWholeWordTopBitShownNegative", TableId::HallOfFame, 36,
     [](const SampleBook&, std::size_t, Word) { return constant(3693485382u); }, nullptr, 34, "-601481914"},
    {"HallOfFameYearZeroIs1950", TableId::HallOfFame, 20,
     [](const SampleBook&, std::size_t, Word w) { return w & ~0x7Fu; }, nullptr, 5, "1950"},
    // A reference into the middle of a record is written to the record's start.
    {"TeamReferenceAimedInsideARecord", TableId::Matchups, 0,
     [](const SampleBook& s, std::size_t position, Word) { return s.teamPointer(position, 1) + 10; },
     [](const SampleBook& s, std::size_t position, Word) { return s.teamPointer(position, 1); }, 1, "1"},
    // The player categories follow each other, so a lineup may name a player
    // past category 1; he keeps his place.
    {"LineupPlayerBeyondCategoryOne", TableId::Lineups, 4,
     [](const SampleBook& s, std::size_t position, Word) { return s.playerPointer(position, 6); }, nullptr, 2, "6"},
    // A stored 0 aims at no record: shown as -1 and kept in every reference column.
    {"LineupTeamZeroKept", TableId::Lineups, 0, zero, zero, 1, "-1"},
    {"LineupPlayerZeroKept", TableId::Lineups, 24, zero, zero, 7, "-1"},
    {"DraftPlanTeamZeroKept", TableId::DraftPlan, 0, zero, zero, 1, "-1"},
    {"DraftPlanPlayerZeroKept", TableId::DraftPlan, 4, zero, zero, 2, "-1"},
    {"HomeTeamZeroKept", TableId::TeamRecords, 0, zero, zero, 1, "-1"},
    {"AwayTeamZeroKept", TableId::TeamRecords, 4, zero, zero, 2, "-1"},
    {"MatchupTeamZeroKept", TableId::Matchups, 4, zero, zero, 2, "-1"},
};

class HonourNormalisation : public testing::TestWithParam<Crafted> {};

TEST_P(HonourNormalisation, ShownAndSavedAlone) {
  const Crafted& c = GetParam();
  SampleBook sample(sampleBytes());
  const std::size_t position = sample.recordAt(c.table, 1) + c.offset;
  const Word stored = wordAt(sample.bytes(), position);
  const std::string shownBefore = sample.cell(c.table, 2, c.column);
  const Word crafted = c.craft(sample, position, stored);
  sample.putWord(position, crafted);
  sample.reopen();
  EXPECT_EQ(sample.cell(c.table, 2, c.column), c.shown ? std::string(c.shown) : shownBefore);

  Bytes expected = sample.bytes();
  container::writeLeUint(expected, position, 4, c.saved ? c.saved(sample, position, stored) : crafted);
  const Bytes rebuilt = sample.rebuilt();
  ASSERT_EQ(rebuilt.size(), expected.size());
  EXPECT_EQ(wordAt(rebuilt, position), wordAt(expected, position));
  for (std::size_t at = 0; at < rebuilt.size(); ++at) {
    ASSERT_EQ(rebuilt[at], expected[at]) << "byte " << at << " (crafted word at " << position << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(CraftedRecords, HonourNormalisation, testing::ValuesIn(kCases));

}  // namespace
}  // namespace honour_test
