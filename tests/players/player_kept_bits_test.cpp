#include <gtest/gtest.h>

#include "player_fixture.h"

namespace players {
namespace {

using testing::OpenPlayers;
using testing::sampleImage;

constexpr std::size_t kByte184 = 184;

// Sets (or clears) every kept bit of every record of a category; the
// format's one shared bit, bit 6 of byte 184, is left as the sample wrote it
// because it also belongs to column 57.
void forceKeptBits(container::Bytes& image, const container::TableData& table, bool set) {
  for (std::size_t k = 0; k < table.records.count(); ++k) {
    const std::size_t record = table.recordOffset(k);
    for (const tables::KeptPart& part : playerKeptParts()) {
      const std::uint32_t mask = part.word == 46 ? part.mask & ~0x40U : part.mask;
      const std::uint32_t word = container::readWord(image, record + 4 * part.word);
      container::writeLeUint(image, record + 4 * part.word, 4, set ? (word | mask) : (word & ~mask));
    }
  }
}

class KeptBits : public ::testing::TestWithParam<bool> {};

TEST_P(KeptBits, EveryBitNoColumnShowsSurvivesASave) {
  container::Bytes image = sampleImage(sample::Scale::Small);
  {
    container::SaveTables layout;
    ASSERT_TRUE(container::locateTables(image, container::SaveKind::Roster, layout).ok());
    for (const tables::Table& category : playerTables()) forceKeptBits(image, layout.table(category.id), GetParam());
  }
  OpenPlayers open(image);
  EXPECT_EQ(open.saved(), image);
}

INSTANTIATE_TEST_SUITE_P(AllOnesAndAllZeros, KeptBits, ::testing::Values(true, false));

// Byte 184 holds column 57 in bits 0-6 and a kept bit 6: the word written
// back is the sum of both, so a set kept bit adds 64 to the column's value.
struct OverlapCase {
  const char* name;
  std::uint8_t storedLow7;  // bits 0-6 of byte 184 in the file
  std::string pastedValue;  // column 57 as a row paste may leave it ("" = as loaded)
  std::string shown;
  std::uint16_t savedBits0To12;  // bits 0-12 of the word at 184 after the save
};

std::ostream& operator<<(std::ostream& out, const OverlapCase& c) { return out << c.name; }

class Word46Overlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Word46Overlap, ColumnAndKeptBitAreAdded) {
  const OverlapCase& c = GetParam();
  container::Bytes image = sampleImage(sample::Scale::Small);
  container::SaveTables layout;
  ASSERT_TRUE(container::locateTables(image, container::SaveKind::Roster, layout).ok());
  const std::size_t record = layout.table(container::TableId::Players).recordOffset(0);
  // Column 51 (bits 7-12) starts at 0 so a carry out of column 57 is visible.
  std::uint32_t word = container::readWord(image, record + kByte184);
  word = (word & ~0x1FFFU) | c.storedLow7;
  container::writeLeUint(image, record + kByte184, 4, word);

  OpenPlayers open(image);
  views::Grid& grid = open.grid(container::TableId::Players);
  EXPECT_EQ(grid.cell(1, 57), c.shown);
  if (!c.pastedValue.empty()) grid.setCell(1, 57, c.pastedValue);
  const container::Bytes saved = open.saved();
  EXPECT_EQ(container::readWord(saved, record + kByte184) & 0x1FFFU, c.savedBits0To12);
  EXPECT_EQ(container::readWord(saved, record + kByte184) & ~0x1FFFU, word & ~0x1FFFU);
}

INSTANTIATE_TEST_SUITE_P(Cases, Word46Overlap,
                         ::testing::Values(OverlapCase{"KeptBitClear", 10, "", "10", 10},
                                           OverlapCase{"KeptBitSetShowsTheClampAndAddsItBack", 64 + 10, "", "59",
                                                       64 + 59},
                                           OverlapCase{"PastedValueWithBit6CarriesIntoColumn51", 64, "64", "59", 128},
                                           OverlapCase{"PastedValueWithBit6AndNoKeptBit", 0, "64", "0", 64}));

}  // namespace
}  // namespace players
