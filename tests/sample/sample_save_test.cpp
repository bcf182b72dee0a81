/*
 * Generates sample saves in memory and checks them through the container code that locates tables,
 * texts and checksums, so the generator is held to the layout the reader expects. The options fix
 * the kind, scale, seed and checksum, and writeSample turns them into bytes. Small images serve
 * the byte comparisons, while the realistic and full scales are located first and then have their
 * table counts checked.
 */
#include <gtest/gtest.h>

#include "container/checksum.h"
#include "container/save_tables.h"
#include "container/string_pool.h"
#include "sample/sample_save.h"

namespace sample {
namespace {

using container::SaveKind;
using container::TableId;

SampleOptions sampleOptions(SaveKind kind, Scale scale, std::uint64_t seed = 1) {
  SampleOptions o;
  o.kind = kind;
  o.scale = scale;
  o.seed = seed;
  return o;
}

TEST(SampleSave, TheSameSeedGivesTheSameBytesForEveryKind) {
  for (int k = 1; k <= 9; ++k) {
    const auto kind = static_cast<SaveKind>(k);
    const auto a = writeSample(sampleOptions(kind, Scale::Small, 4));
    EXPECT_EQ(a, writeSample(sampleOptions(kind, Scale::Small, 4))) << k;
    // A different seed must alter the bytes; otherwise a generator that ignored the seed would
    // pass the check above.
    EXPECT_NE(a, writeSample(sampleOptions(kind, Scale::Small, 5))) << k;
    EXPECT_FALSE(a.empty());
  }
}

TEST(SampleSave, RealisticLayoutLocatesWithFreeAgentsTextsAndFreeSpillSpace) {
  const auto image = writeSample(sampleOptions(SaveKind::Association, Scale::Realistic));
  container::SaveTables tables;
  ASSERT_TRUE(container::locateTables(image, SaveKind::Association, tables));
  for (const container::TableInfo& info : container::allTables()) {
    // Tables without a fixed record size have no count to compare.
    if (info.recordSize == 0) continue;
    EXPECT_EQ(tables.region(info.id).count, sampleCount(info.id, Scale::Realistic)) << info.slug;
  }
  // Free agents: every live entry aims at a category-1 player.
  const container::PlayerPointerList& list = tables.pointerList();
  EXPECT_GT(list.storedLiveCount, 0u);
  EXPECT_EQ(list.playerIndexes.size(), list.storedLiveCount);
  // The main text area opens with an empty text; the spill area holds some
  // strings and ends in free space.
  const container::StringPool& pool = tables.pool();
  EXPECT_EQ(pool.emptyStringPos(), 2u);
  const auto freeStart = container::freeSpaceStart(pool.spillBytes());
  ASSERT_TRUE(freeStart);
  EXPECT_GT(*freeStart, 0u);
  // At least half of the spill area must be free: in an area of 1000 bytes, free space may start
  // at 500 at the latest.
  EXPECT_GE(pool.spillSize() - *freeStart, pool.spillSize() / 2);
  EXPECT_FALSE(container::hasLeadingChecksum(image));
}

TEST(SampleSave, FullScaleFillsEveryTableToItsCapacity) {
  const auto image = writeSample(sampleOptions(SaveKind::Playoffs, Scale::Full));
  container::SaveTables tables;
  ASSERT_TRUE(container::locateTables(image, SaveKind::Playoffs, tables));
  for (const container::TableInfo& info : container::allTables()) {
    // Capacity is likewise compared just for tables with fixed-size records.
    if (info.recordSize == 0) continue;
    EXPECT_EQ(tables.region(info.id).count, info.capacity) << info.slug;
  }
}

TEST(SampleSave, ChecksumOptionMakesTheFirstFourBytesTheCrcOfTheRest) {
  for (SaveKind kind : {SaveKind::Roster, SaveKind::MyPlayer, SaveKind::Iff}) {
    SampleOptions o = sampleOptions(kind, Scale::Small);
    o.checksum = true;
    const auto with = writeSample(o);
    EXPECT_TRUE(container::hasLeadingChecksum(with));
    const auto without = writeSample(sampleOptions(kind, Scale::Small));
    // Skips the four checksum bytes, the one place where the images may differ. Passing both ends
    // makes unequal lengths fail too.
    EXPECT_TRUE(std::equal(with.begin() + 4, with.end(), without.begin() + 4, without.end()));
  }
}

}  // namespace
}  // namespace sample
