/*
 * Plants one odd value in the first player record, loads the save, and checks both the cell shown
 * and the bytes written back. A case gives its stored and saved values as functions, because
 * pointers and counts depend on where the sample's tables lie, which is known only inside the
 * running test. The expected file is the planted one with that single field replaced, so a change
 * anywhere else fails too. A separate test takes the rating codec through all 256 bytes without a
 * save.
 */
#include <gtest/gtest.h>

#include <functional>

#include "player_fixture.h"
#include "tables/field_codec.h"

namespace players {
namespace {

using testing::floatBits;
using testing::OpenPlayers;
using testing::sampleImage;

// What a crafted value is built from: the field's image position and the
// places of the tables it may point into.
struct Places {
  // Must be filled before a pointer value is built, since encoding a pointer takes the field's own
  // position as well as the target.
  std::size_t field = 0;
  std::size_t teams = 0, colleges = 0;
  std::size_t statCount = 0;
  std::size_t spill = 0, main = 0, emptyString = 0;
};

using ValueOf = std::function<std::uint32_t(const Places&)>;

ValueOf fixed(std::uint32_t value) {
  return [value](const Places&) { return value; };
}
// The target is signed so that a case can aim before a table. It is captured by copy because the
// returned function runs long after this call has ended.
ValueOf pointerTo(std::function<std::int64_t(const Places&)> target) {
  return [target](const Places& p) { return static_cast<std::uint32_t>(container::encodePointer(p.field, target(p))); };
}

// The stored and savedBack values are plain field values, not yet shifted into place; writeField
// does that.
struct NormalisationCase {
  const char* name;
  int column;
  ValueOf stored;
  std::string shown;
  ValueOf savedBack;
};

std::ostream& operator<<(std::ostream& out, const NormalisationCase& c) { return out << c.name; }

// Full-width fields are handled apart because shifting a 32-bit 1 by 32 is undefined in C++. An
// 8-bit field gives 0xFF.
std::uint32_t fieldMask(const PlayerColumn& c) {
  return c.field.bits >= 32 ? 0xFFFFFFFFU : ((1U << c.field.bits) - 1U);
}

// Writes a value into the column's bits of record 0, leaving every other bit.
void writeField(container::Bytes& image, std::size_t record, const PlayerColumn& c, std::uint32_t value) {
  // The shift counts from the field's own byte, not from an aligned word, so the word is read and
  // written at that byte.
  const std::size_t at = record + c.field.offset;
  std::uint32_t word = container::readWord(image, at);
  // The value is masked before it is shifted, so one too wide for the field cannot spill into its
  // neighbours.
  word = (word & ~(fieldMask(c) << c.field.shift)) | ((value & fieldMask(c)) << c.field.shift);
  container::writeLeUint(image, at, c.field.width, word);
}

class PlayerNormalisation : public ::testing::TestWithParam<NormalisationCase> {};

// Each crafted field shows its normalised value and is saved as that
// value; no other bit of the file changes.
TEST_P(PlayerNormalisation, ShowsAndSavesTheNormalisedValueAndNothingElse) {
  const NormalisationCase& c = GetParam();
  const PlayerColumn& column = playerColumn(c.column);
  container::Bytes image = sampleImage(sample::Scale::Small);
  container::SaveTables layout;
  // Located on the untouched sample just to learn positions; OpenPlayers locates the tables again
  // in the changed image.
  ASSERT_TRUE(container::locateTables(image, container::SaveKind::Roster, layout).ok());
  const std::size_t record = layout.table(container::TableId::Players).recordOffset(0);
  Places places;
  places.field = record + column.field.offset;
  places.teams = layout.region(container::TableId::Teams).start;
  places.colleges = layout.region(container::TableId::Colleges).start;
  places.statCount = layout.region(container::TableId::PlayerStats).count;
  places.spill = layout.pool().spillStart();
  places.main = layout.pool().mainStart();
  // The pool gives the empty string's position relative to its main part, so the start of that
  // part is added to get an image position.
  places.emptyString = places.main + layout.pool().emptyStringPos().value_or(0);

  writeField(image, record, column, c.stored(places));
  OpenPlayers open(image);
  EXPECT_EQ(open.grid(container::TableId::Players).cell(1, c.column), c.shown);

  // Starts from the image with the planted value, not from the clean sample, so that this field is
  // the one permitted difference.
  container::Bytes expected = image;
  writeField(expected, record, column, c.savedBack(places));
  const container::Bytes saved = open.saved();
  // Stops here on a size difference, since the loop indexes both images by the same position.
  ASSERT_EQ(saved.size(), expected.size());
  for (std::size_t at = 0; at < saved.size(); ++at) ASSERT_EQ(saved[at], expected[at]) << "byte " << at;
}

// Record sizes in bytes, for aiming at a chosen record or just beside one: 3 * 764 + 5 lies inside
// team 3, is shown as "3", and is saved pointing at the start of that record.
constexpr std::size_t kTeam = 764;
constexpr std::size_t kCollege = 20;

// Some values have two stored forms and the save settles on one: draft byte 105 shows 1900 + 105 =
// 2005, which is written as 5, while 255 shows 2155 and stays. Photo 0xFFFE is -2 as a signed
// 16-bit number and becomes -1. A stat reference equal to the count is still kept; one more turns
// into -1 and is saved as 0xFFFF.
INSTANTIATE_TEST_SUITE_P(
    CraftedRecords, PlayerNormalisation,
    ::testing::Values(
        NormalisationCase{"TypeAboveItsClampShowsAndSavesTheClamp", 8, fixed(7), "6", fixed(6)},
        NormalisationCase{"PlayStyleWithoutClampKeeps31", 12, fixed(31), "31", fixed(31)},
        NormalisationCase{"AnimationAboveClamp", 283, fixed(200), "144", fixed(144)},
        NormalisationCase{"ContractRoleAboveClamp", 325, fixed(7), "5", fixed(5)},
        NormalisationCase{"DraftYearByte105IsSavedAs5", 26, fixed(105), "2005", fixed(5)},
        NormalisationCase{"DraftYearByte146IsSavedAs46", 26, fixed(146), "2046", fixed(46)},
        NormalisationCase{"DraftYearByte0", 26, fixed(0), "2000", fixed(0)},
        NormalisationCase{"DraftYearByte47", 26, fixed(47), "1947", fixed(47)},
        NormalisationCase{"DraftYearByte255", 26, fixed(255), "2155", fixed(255)},
        NormalisationCase{"PhotoBelowMinusOne", 33, fixed(0xFFFE), "-1", fixed(0xFFFF)},
        NormalisationCase{"PhotoMinusOne", 33, fixed(0xFFFF), "-1", fixed(0xFFFF)},
        NormalisationCase{"PhotoLargest", 33, fixed(0x7FFF), "32767", fixed(0x7FFF)},
        NormalisationCase{"StatRefBeyondTheCount", 71,
                          [](const Places& p) { return static_cast<std::uint32_t>(p.statCount + 1); }, "-1",
                          fixed(0xFFFF)},
        NormalisationCase{"StatRefEqualToTheCount", 91,
                          [](const Places& p) { return static_cast<std::uint32_t>(p.statCount); }, "6",
                          [](const Places& p) { return static_cast<std::uint32_t>(p.statCount); }},
        NormalisationCase{"TeamRefLessThanOneRecordBeforeTheTable", 60,
                          pointerTo([](const Places& p) { return static_cast<std::int64_t>(p.teams) - 1; }), "-1",
                          fixed(0)},
        NormalisationCase{"TeamRefRecordsBeforeTheTable", 61,
                          pointerTo([](const Places& p) { return static_cast<std::int64_t>(p.teams - 2 * kTeam); }),
                          "-1", fixed(0)},
        NormalisationCase{"TeamRefInsideARecordNamesThatRecord", 25,
                          pointerTo([](const Places& p) { return static_cast<std::int64_t>(p.teams + 3 * kTeam + 5); }),
                          "3",
                          pointerTo([](const Places& p) { return static_cast<std::int64_t>(p.teams + 3 * kTeam); })},
        NormalisationCase{"CollegeRefJustBeforeTheTable", 24, pointerTo([](const Places& p) {
                            // 19 bytes before the table, less than one record. C++ division
                            // truncates toward zero, so -19 / 20 would give 0 and name the first
                            // college; the result has to be -1.
                            return static_cast<std::int64_t>(p.colleges) - kCollege + 1;
                          }),
                          "-1", fixed(0)},
        NormalisationCase{"NameBeforeThePoolGetsTheEmptyString", 2,
                          pointerTo([](const Places& p) { return static_cast<std::int64_t>(p.teams); }), "",
                          pointerTo([](const Places& p) { return static_cast<std::int64_t>(p.emptyString); })},
        NormalisationCase{"NullNameStaysNull", 1, fixed(0), "", fixed(0)},
        NormalisationCase{"HeightWithMoreThanSixDigits", 17, fixed(floatBits(200.123456F)), "200.123",
                          fixed(floatBits(200.123F))},
        NormalisationCase{"RatingByte100", 120, fixed(100), "58.3", fixed(100)},
        NormalisationCase{"RatingByte255", 154, fixed(255), "110", fixed(255)},
        NormalisationCase{"InvertedShoeBitShowsZero", 374, fixed(1), "0", fixed(1)},
        NormalisationCase{"ShoeColour", 383, fixed(0xFF800000U), "FF800000", fixed(0xFF800000U)},
        NormalisationCase{"ShoeColourZero", 384, fixed(0), "00000000", fixed(0)}));

// Every rating byte shows a value that stores the same byte again.
TEST(PlayerRatings, EveryByteSurvivesItsOneDecimalForm) {
  const PlayerColumn& rating = playerColumn(130);
  const tables::References none;
  // The range 25 to 110 over 255 steps makes a step one third. Byte 100 is 58.33, shown as 58.3,
  // and (58.3 - 25) * 3 = 99.9 must round to 100; cutting it off would store 99. One decimal is
  // enough, as its error of at most 0.05 is 0.15 of a step.
  for (int b = 0; b < 256; ++b) {
    container::Bytes record(container::kPlayerRecordSize, 0);
    record[rating.field.offset] = static_cast<std::uint8_t>(b);
    const std::string shown = tables::decodeField(rating, record, 0, none);
    const std::uint32_t word = tables::encodeField(rating, shown, 0, none);
    // The encoded value comes back already placed in its 32-bit word, so it is shifted down by the
    // byte's position in that word before comparing.
    EXPECT_EQ((word >> (8 * (rating.field.offset % 4))) & 0xFF, static_cast<std::uint32_t>(b)) << shown;
  }
}

}  // namespace
}  // namespace players
