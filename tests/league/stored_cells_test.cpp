// What the writers make of cells the checks never shaped: integers with
// leading blanks, malformed record numbers, and the bits no column covers.
#include <gtest/gtest.h>

#include "league_fixture.h"

namespace league_test {
namespace {

constexpr int kCollegeVoice = 2;  // "声音ID", 16 bits at byte 8

Bytes tableBytes(const Bytes& image, const container::TableRegion& region) {
  const auto first = image.begin() + static_cast<std::ptrdiff_t>(region.start);
  return Bytes(first, first + static_cast<std::ptrdiff_t>(region.count * region.recordSize));
}

OpenedSample collegesSample() {
  return OpenedSample(sampleBytes(sample::Scale::Small, container::SaveKind::Roster, 3));
}

TEST(StoredCells, IntegerCellsWithLeadingBlanksSaveAsTheirNumber) {
  OpenedSample sample = collegesSample();
  const Bytes before = tableBytes(sample.rebuilt(), sample.region(TableId::Colleges));
  views::Grid& grid = sample.tamperedGrid(TableId::Colleges);
  ASSERT_GE(grid.rowCount(), 3);
  grid.setCell(1, kCollegeVoice, " " + grid.cell(1, kCollegeVoice));
  grid.setCell(2, kCollegeVoice, "\t" + grid.cell(2, kCollegeVoice));
  EXPECT_EQ(tableBytes(sample.rebuilt(), sample.region(TableId::Colleges)), before);
}

// A row whose record number is not plain digits names no record: read as
// its leading number it would overwrite another record.
TEST(StoredCells, AMalformedRecordNumberNamesNoRecord) {
  for (const TableId id : {TableId::Colleges, TableId::Players}) {
    OpenedSample sample = collegesSample();
    const Bytes before = tableBytes(sample.rebuilt(), sample.region(id));
    views::Grid& grid = sample.tamperedGrid(id);
    ASSERT_GE(grid.rowCount(), 5);
    grid.setCell(1, 0, "3a");
    grid.setCell(1, kCollegeVoice, grid.cell(1, kCollegeVoice) == "7" ? "8" : "7");
    EXPECT_EQ(tableBytes(sample.rebuilt(), sample.region(id)), before) << container::infoOf(id).slug;
  }
}

TEST(StoredCells, BitsNoCollegeColumnCoversSurviveAnEditAndASave) {
  OpenedSample sample = collegesSample();
  const std::size_t record = sample.recordAt(TableId::Colleges, 1);
  // Bytes 4-7 and 13-15 belong to no column.
  sample.putWord(record + 4, 0xA5C3E1F7u);
  sample.bytes()[record + 13] = 0x5A;
  sample.bytes()[record + 14] = 0x3C;
  sample.bytes()[record + 15] = 0x96;
  sample.reopen();
  const std::string voice = sample.cell(TableId::Colleges, 2, kCollegeVoice);
  ASSERT_NE(sample.edit(TableId::Colleges, 2, kCollegeVoice, voice == "7" ? "8" : "7").result,
            views::CheckResult::PutBack);
  sample.saveAndReopen();
  EXPECT_EQ(container::readWord(sample.bytes(), record + 4), 0xA5C3E1F7u);
  EXPECT_EQ(sample.bytes()[record + 13], 0x5A);
  EXPECT_EQ(sample.bytes()[record + 14], 0x3C);
  EXPECT_EQ(sample.bytes()[record + 15], 0x96);
  EXPECT_EQ(sample.cell(TableId::Colleges, 2, kCollegeVoice), voice == "7" ? "8" : "7");
}

}  // namespace
}  // namespace league_test
