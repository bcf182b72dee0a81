// Open then save with no edit gives back every byte of the seven tables and
// of the spill area, for every kind with tables and every sample scale, and
// also after the rows were sorted on screen.
#include <tuple>

#include "honour_fixture.h"
#include "support/printers.h"

namespace honour_test {
namespace {

using container::SaveKind;
using sample::Scale;

struct KindCase {
  SaveKind kind;
  const char* extension;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << testing::PrintToString(c.kind); }

constexpr KindCase kKinds[] = {{SaveKind::Roster, ".ROS"},        {SaveKind::Association, ".FXG"},
                               {SaveKind::MyPlayer, ".CMG"},      {SaveKind::Legend, ".SMG"},
                               {SaveKind::RegularSeason, ".RFG"}, {SaveKind::Playoffs, ".PMG"}};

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

class HonourRoundTrip : public testing::TestWithParam<std::tuple<KindCase, Scale>> {};

TEST_P(HonourRoundTrip, SaveWithoutEditKeepsEveryByte) {
  const auto [kind, scale] = GetParam();
  SampleBook sample(sampleBytes(scale, kind.kind), kind.kind);
  for (TableId id : kHonourTables) {
    ASSERT_EQ(static_cast<std::size_t>(sample.grid(id).rowCount()), sample.region(id).count + 1);
  }
  expectTablesUnchanged(sample, sample.rebuilt());
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndScales, HonourRoundTrip,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Scale::Small, Scale::Realistic, Scale::Full)));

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
