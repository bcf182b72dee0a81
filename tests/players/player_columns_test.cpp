/*
 * Checks the player column table against the record layout it describes. Columns and kept parts
 * are laid over a map of 32-bit words, which must end up full, with the one overlap the format
 * allows. The other tests pin single columns by number, title and field, so a row inserted or
 * dropped in the table shows up as a shift. The last test covers the text that names the owners of
 * a byte.
 */
#include "players/player_columns.h"

#include "tables/table_engine.h"

#include <gtest/gtest.h>

#include <array>

namespace players {
namespace {

using tables::FieldKind;

// The column's bits within its 32-bit word, computed in 64 bits so that a field running past the
// word leaves bits above 31 instead of losing them. Offset 219, shift 6 and 2 bits give 3 << 6 <<
// 24 = 0xC0000000, which just fits.
std::uint64_t unclippedMask(const PlayerColumn& c) {
  const std::uint64_t bits = c.field.bits >= 32 ? 0xFFFFFFFFULL : ((1ULL << c.field.bits) - 1);
  return (bits << c.field.shift) << (8 * (c.field.offset % 4));
}

// Every bit of the record is either shown by exactly one column or kept,
// with the one overlap the format has: bit 6 of byte 184 is both kept and
// the top bit of "自建纹身右前臂". A mistyped offset, shift or width shows
// up here as a gap or a second owner.
TEST(PlayerLayout, EveryRecordBitHasExactlyOneOwner) {
  std::array<std::uint32_t, kRecordWords> owned{};
  for (int number = 1; number <= kPlayerColumnCount; ++number) {
    const PlayerColumn& c = playerColumn(number);
    // A detached column has no bits in the record; its value comes from elsewhere, so it must not
    // claim any.
    if (c.kind == FieldKind::Detached) continue;
    const std::size_t word = tables::wordIndex(c.field);
    // Has to come before wordMask is used: that mask is kept in 32 bits, where an overrun could go
    // unnoticed.
    ASSERT_LT(unclippedMask(c), 1ULL << 32) << "column " << number << " crosses its word";
    ASSERT_LT(word, kRecordWords) << "column " << number;
    EXPECT_EQ(owned[word] & tables::wordMask(c), 0U) << "column " << number << " overlaps another column";
    owned[word] |= tables::wordMask(c);
  }
  for (const tables::KeptPart& part : playerKeptParts()) {
    const std::uint32_t overlap = owned[part.word] & part.mask;
    // Word 46 starts at byte 184, so the shared bit 6 is 0x40 here. The test demands exactly this
    // overlap: losing it fails as well as gaining another.
    EXPECT_EQ(overlap, part.word == 46 ? 0x40U : 0U) << "word " << part.word;
    owned[part.word] |= part.mask;
  }
  for (std::size_t w = 0; w < kRecordWords; ++w)
    EXPECT_EQ(owned[w], 0xFFFFFFFFU) << "word " << w << " has unowned bits";
}

TEST(PlayerLayout, ColumnsAreNumberedAndTitled) {
  ASSERT_EQ(playerColumns().size(), static_cast<std::size_t>(kPlayerColumnCount));
  for (int number = 1; number <= kPlayerColumnCount; ++number)
    EXPECT_FALSE(playerColumn(number).title.empty()) << number;
  EXPECT_EQ(playerColumn(1).title, "姓");
  EXPECT_EQ(playerColumn(59).title, "自由球员");
  EXPECT_EQ(playerColumn(59).kind, FieldKind::Detached);
  EXPECT_EQ(playerColumn(120).title, "技.内线投篮");
  EXPECT_EQ(playerColumn(289).title, "姿.投篮.罚球");
  EXPECT_TRUE(playerColumn(374).inverted);
  EXPECT_EQ(playerColumn(388).title, "球鞋客场自定颜色3");
}

struct AnimationCase {
  int column;
  std::uint32_t offset;
  int shift, bits, clamp;
};

// Offset, shift and width in bits say where the value lies; the clamp can be lower than the bits
// allow. Column 321 has 5 bits, up to 31, but stops at 23.
TEST(PlayerLayout, AnimationColumnsHaveTheirFieldsAndClampsAsBounds) {
  const AnimationCase cases[] = {
      {283, 220, 0, 8, 144}, {289, 212, 4, 8, 144}, {299, 219, 6, 2, 2},
      {310, 295, 2, 6, 14},  {311, 296, 0, 6, 35},  {321, 219, 1, 5, 23},
  };
  for (const AnimationCase& c : cases) {
    const PlayerColumn& column = playerColumn(c.column);
    EXPECT_EQ(column.field.offset, c.offset) << c.column;
    EXPECT_EQ(column.field.shift, c.shift) << c.column;
    EXPECT_EQ(column.field.bits, c.bits) << c.column;
    EXPECT_EQ(column.field.clamp, c.clamp) << c.column;
  }
  for (int n = 283; n <= 321; ++n) {
    EXPECT_EQ(playerColumn(n).field.width, 4) << n;
    // The highest value a user may type equals the load clamp, so an accepted edit is not cut down
    // when the save is opened again.
    EXPECT_EQ(playerColumn(n).maximum, playerColumn(n).field.clamp) << n;
  }
}

// Byte 184 is searched rather than compared whole because it has several owners. 464 is one past
// the last byte of a record and yields an empty text.
TEST(PlayerLayout, DescribesTheColumnsOfAByte) {
  EXPECT_EQ(describePlayerByte(12), "17 \"身高\"");
  EXPECT_EQ(describePlayerByte(8), "kept bits");
  EXPECT_NE(describePlayerByte(184).find("57 \"自建纹身右前臂\""), std::string::npos);
  EXPECT_EQ(describePlayerByte(464), "");
}

}  // namespace
}  // namespace players
