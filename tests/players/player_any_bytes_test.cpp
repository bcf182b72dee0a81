#include <gtest/gtest.h>

#include <random>

#include "player_fixture.h"

namespace players {
namespace {

using testing::OpenPlayers;
using testing::sampleImage;

// Records of arbitrary bytes (NaN and subnormal floats, references and
// names pointing anywhere, values above their clamps) load without fault,
// and what a save writes loads again into exactly the same cells: every
// normalisation happens once, at the first save.
TEST(PlayerAnyBytes, SavedRecordsLoadIntoTheSameCells) {
  container::Bytes image = sampleImage(sample::Scale::Small, container::SaveKind::Roster, 23);
  {
    container::SaveTables layout;
    ASSERT_TRUE(container::locateTables(image, container::SaveKind::Roster, layout).ok());
    std::mt19937 random(2012);
    for (const tables::Table& category : playerTables()) {
      const container::TableData& table = layout.table(category.id);
      for (std::size_t at = table.region.start; at < table.region.start + table.records.count() * 464; ++at) {
        image[at] = static_cast<std::uint8_t>(random());
      }
    }
    // A subnormal and a NaN height.
    const std::size_t first = layout.table(container::TableId::Players).recordOffset(0);
    container::writeLeUint(image, first + 12, 4, 0x00000123U);
    container::writeLeUint(image, first + 464 + 12, 4, 0x7FC00000U);
  }
  OpenPlayers first(image);
  const container::Bytes saved = first.saved();
  OpenPlayers again(saved);
  for (const tables::Table& category : playerTables()) {
    const views::Grid& before = first.grid(category.id);
    const views::Grid& after = again.grid(category.id);
    ASSERT_EQ(after.rowCount(), before.rowCount());
    for (int row = 1; row < before.rowCount(); ++row) {
      for (int column = 0; column < before.columnCount(); ++column) {
        EXPECT_EQ(after.cell(row, column), before.cell(row, column))
            << container::infoOf(category.id).tab << " row " << row << " column " << column << " "
            << playerColumn(std::max(column, 1)).title;
      }
    }
  }
  // And a second save of the reloaded file changes nothing more.
  EXPECT_EQ(again.saved(), saved);
}

}  // namespace
}  // namespace players
