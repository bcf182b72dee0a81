// Sorting the hall of fame's tables on screen changes no byte of them or of
// the spill area when saved (the plain round trip of every table is the
// workbook's test).
#include "honour_fixture.h"

namespace honour_test {
namespace {

using sample::Scale;

// The bytes of the seven tables and of the spill area are unchanged.
void expectTablesUnchanged(SampleBook& sample, const Bytes& rebuilt) {
  const Bytes& original = sample.bytes();
  ASSERT_EQ(rebuilt.size(), original.size());
  for (TableId id : kHonourTables) {
    const container::TableRegion& r = sample.region(id);
    for (std::size_t at = r.start; at < r.start + r.size; ++at) {
      ASSERT_EQ(rebuilt[at], original[at]) << container::infoOf(id).slug << " byte " << (at - r.start);
    }
  }
  const container::TableRegion& spill = sample.region(TableId::SpillArea);
  for (std::size_t at = spill.start; at < spill.start + spill.size; ++at) {
    ASSERT_EQ(rebuilt[at], original[at]) << "spill area byte " << (at - spill.start);
  }
}

// Rows are written back through their record index, so sorting the grids
// on screen changes nothing in the file.
TEST(HonourRoundTripSorted, SortedRowsGoBackToTheirRecords) {
  SampleBook sample(sampleBytes(Scale::Realistic));
  for (TableId id : kHonourTables) {
    const int page = container::pageOf(id);
    const int lastColumn = sample.grid(id).columnCount() - 1;
    ASSERT_TRUE(sample.book().sortByColumn(page, lastColumn));
    ASSERT_TRUE(sample.book().sortByColumn(page, 1));
    // The sort did move rows.
    bool moved = false;
    for (int row = 1; row < sample.grid(id).rowCount() && !moved; ++row) {
      moved = sample.cell(id, row, 0) != std::to_string(row - 1);
    }
    EXPECT_TRUE(moved) << container::infoOf(id).slug;
  }
  expectTablesUnchanged(sample, sample.rebuilt());
}

}  // namespace
}  // namespace honour_test
