/*
 * Opens sample saves and compares the loaded player grids with the tables behind them. One test
 * follows the free-agent flag, which comes from the pointer list and not from the record; the
 * other follows row numbers, snapshots and one plain field.
 */
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace players {
namespace {

using sample::Scale;
using testing::OpenPlayers;
using testing::sampleImage;

TEST(PlayerLoad, FreeAgentFlagsComeFromThePointerListForCategoryOneOnly) {
  OpenPlayers open(sampleImage(Scale::Realistic));
  const auto& indexes = open.tables.pointerList().playerIndexes;
  // An empty list would let the checks below pass without testing a flag.
  ASSERT_FALSE(indexes.empty());
  const views::Grid& players = open.grid(container::TableId::Players);
  int flagged = 0;
  for (int row = 1; row < players.rowCount(); ++row) flagged += players.cell(row, 59) == "1" ? 1 : 0;
  // The equal count rules out flags on unlisted rows, once the next loop has found each listed
  // one; index 0 is row 1, below the titles.
  EXPECT_EQ(flagged, static_cast<int>(indexes.size()));
  for (int index : indexes) EXPECT_EQ(players.cell(index + 1, 59), "1");
  const views::Grid& legends = open.grid(container::TableId::Legends);
  for (int row = 1; row < legends.rowCount(); ++row) EXPECT_EQ(legends.cell(row, 59), "0");
}

TEST(PlayerLoad, RowsShowTheirRecordsAndSnapshotsAreKept) {
  OpenPlayers open(sampleImage(Scale::Small));
  const views::Grid& grid = open.grid(container::TableId::Players0);
  const auto& table = open.tables.table(container::TableId::Players0);
  ASSERT_EQ(grid.rowCount(), static_cast<int>(table.records.count()) + 1);
  ASSERT_EQ(table.snapshots.size(), table.records.count());
  for (std::size_t k = 0; k < table.records.count(); ++k) {
    EXPECT_EQ(grid.cell(static_cast<int>(k) + 1, 0), std::to_string(k));
    EXPECT_EQ(table.snapshots[k].texts.size(), 3U);
    // The mask makes the expected value unsigned: bytes FF FF must show as 65535, not -1.
    EXPECT_EQ(grid.cell(static_cast<int>(k) + 1, 7),
              std::to_string(container::readLeInt(table.records.record(k), 312, 2) & 0xFFFF));
  }
}

}  // namespace
}  // namespace players
