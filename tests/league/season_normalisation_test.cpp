// Crafted records: each shows a value the save writes back in its normal
// form (or a bit the save clears), and nothing else of the table changes.
#include <vector>

#include "season_fixture.h"

namespace season_test {
namespace {

// Bytes that replace those at `offset`, counted from the start of the record.
struct BytePatch {
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
};

// `expected` is laid over the crafted record, so it lists just the bytes the save must alter. An
// empty list means the crafted bytes must survive as they are.
struct NormalisationCase {
  const char* name;
  TableId table;
  std::vector<BytePatch> crafted;  // written into record 1 before opening
  int column;                      // a cell that shows the crafted value
  const char* shown;
  std::vector<BytePatch> expected;  // record 1 after the save, relative to the crafted one
};

std::ostream& operator<<(std::ostream& out, const NormalisationCase& c) { return out << c.name; }

// Overwrites in place without a bounds check, so a patch must end within its record or it would
// spill into the next one.
void apply(Bytes& image, std::size_t recordStart, const std::vector<BytePatch>& patches) {
  for (const BytePatch& p : patches) {
    for (std::size_t i = 0; i < p.bytes.size(); ++i) image[recordStart + p.offset + i] = p.bytes[i];
  }
}

class SeasonNormalisation : public testing::TestWithParam<NormalisationCase> {};

// No cell is edited, so any difference between the crafted and the rebuilt tables comes from
// reading and writing alone.
TEST_P(SeasonNormalisation, SaveWritesTheNormalFormAndChangesNothingElse) {
  const NormalisationCase& c = GetParam();
  Bytes crafted = seasonSample();
  {
    // Opened just to learn where the record lies; it holds its own copy of the bytes, so the patch
    // goes into `crafted`. The scope closes it before the second book writes to the same path.
    SeasonBook locate(crafted);
    apply(crafted, locate.recordAt(c.table, 1), c.crafted);
  }
  SeasonBook save(crafted);
  EXPECT_EQ(save.cell(c.table, 2, c.column), c.shown);

  Bytes expected = crafted;
  apply(expected, save.recordAt(c.table, 1), c.expected);
  const Bytes rebuilt = save.rebuilt();
  // All the season tables are compared, not just the crafted one, so a normalisation that touches
  // a neighbouring record or another table fails too.
  for (TableId id : kSeasonTables) {
    EXPECT_EQ(tableBytes(rebuilt, save.region(id)), tableBytes(expected, save.region(id)))
        << container::infoOf(id).slug;
  }
}

const std::uint8_t ff = 0xFF;

// Voices 0x8000 and 0x8001 read as "-1" and are written as 0xFFFF. A name's nationality keeps its
// low seven bits, so 200 becomes 200 - 128 = 72, but 255 stays as "-1". A schedule's bytes 12 to
// 15 are rewritten from its other fields: zero when those are all zero, 0xFF once a team is set.
// In the word at 36, 0x60 in the second byte sets bits 13 and 14, and just bit 14, shown in column
// 25, survives as 0x40. Unique needs 0x7F, 0, 0, 0 in bytes 9 to 12; bytes 13 to 15 do not decide
// it but are cleared.
INSTANTIATE_TEST_SUITE_P(
    Crafted, SeasonNormalisation,
    testing::Values(
        NormalisationCase{"college_voice_0x8000", TableId::Colleges, {{8, {0x00, 0x80}}}, 2, "-1", {{8, {ff, ff}}}},
        NormalisationCase{
            "college_unknown_id_0xFFFE", TableId::Colleges, {{16, {0xFE, ff}}}, 3, "-1", {{16, {ff, ff}}}},
        NormalisationCase{"college_nationality_127_kept", TableId::Colleges, {{12, {0x7F}}}, 4, "-1", {}},
        NormalisationCase{"schedule_defaults_clear_marker",
                          TableId::Schedule82,
                          {{0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ff, ff, ff, ff}}},
                          1,
                          "2000",
                          {{12, {0, 0, 0, 0}}}},
        NormalisationCase{"schedule_game_sets_marker",
                          TableId::Schedule14,
                          {{0, {0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
                          7,
                          "5",
                          {{12, {ff, ff, ff, ff}}}},
        NormalisationCase{"schedule_other_bits_of_bytes_8_to_11",
                          TableId::SchedulePreseason,
                          {{8, {ff, 0xAB, 0xCD, 0xEF}}},
                          9,
                          "1",
                          {{8, {0x40, 0, 0, 0}}, {12, {ff, ff, ff, ff}}}},
        NormalisationCase{
            "stats_word_32_high_half", TableId::PlayerStats, {{32, {7, 0, ff, ff}}}, 7, "7", {{34, {0, 0}}}},
        NormalisationCase{"stats_word_36_unused_bits",
                          TableId::PlayerStats,
                          {{36, {0x05, 0x20 | 0x40, 0xE0, ff}}},  // bit 13 and bits 21-31 with 未知3 = 1
                          25,
                          "1",
                          {{36, {0x05, 0x40, 0x00, 0x00}}}},
        NormalisationCase{"stats_no_team_stays_zero", TableId::PlayerStats, {{0, {0, 0, 0, 0}}}, 1, "-1", {}},
        NormalisationCase{"names_voice_0x8001", TableId::FirstNames, {{6, {0x01, 0x80}}}, 3, "-1", {{6, {ff, ff}}}},
        NormalisationCase{"names_nationality_200", TableId::LastNames, {{8, {200}}}, 4, "72", {{8, {72}}}},
        NormalisationCase{"names_nationality_255", TableId::LastNames, {{8, {ff}}}, 4, "-1", {}},
        NormalisationCase{"names_unique_with_stray_byte",
                          TableId::FirstNames,
                          {{9, {0x7F, 0, 0, 1, 2, 3, 4}}},
                          5,
                          "0",
                          {{9, {0, 0, 0, 0, 0, 0, 0}}}},
        NormalisationCase{
            "names_unique_other_value", TableId::LastNames, {{9, {0x7E, 0, 0, 0, 0, 0, 0}}}, 5, "0", {{9, {0}}}},
        NormalisationCase{"names_unique_set_clears_bytes_13_to_15",
                          TableId::FirstNames,
                          {{9, {0x7F, 0, 0, 0, 0xAA, 0xBB, 0xCC}}},
                          5,
                          "1",
                          {{13, {0, 0, 0}}}}));

// A team pointer that does not aim at the start of a team record shows the
// record it lands in and is saved aimed at that record's start.
TEST(SeasonNormalisationReferences, TeamPointerInsideARecordIsSavedAtItsStart) {
  Bytes crafted = seasonSample();
  std::size_t field = 0;
  std::int64_t teamStart = 0;
  {
    SeasonBook locate(crafted);
    // Offset 4 of a statistics record is its second team pointer, shown in column 2.
    field = locate.recordAt(TableId::PlayerStats, 2) + 4;
    teamStart = static_cast<std::int64_t>(locate.region(TableId::Teams).start);
    // The pointer is encoded relative to the field's own position, so the field must be located
    // first. The target is 10 bytes into team record 1, as a team record is 764 bytes long.
    container::writeLeUint(crafted, field, 4,
                           static_cast<std::uint32_t>(container::encodePointer(field, teamStart + 764 + 10)));
  }
  SeasonBook save(crafted);
  // Row 3 is record 2. The target lies 774 bytes past the first team, and 774 / 764 rounds down to
  // team 1.
  EXPECT_EQ(save.cell(TableId::PlayerStats, 3, 2), "1");
  const Bytes rebuilt = save.rebuilt();
  // The extra 10 bytes are gone although the cell was never edited.
  EXPECT_EQ(targetOf(rebuilt, field), teamStart + 764);
}

}  // namespace
}  // namespace season_test
