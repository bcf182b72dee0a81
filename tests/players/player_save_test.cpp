// Edits made through the workbook, then a real save: each lands in its own
// record and field, and nothing else of the record changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../workbook/grid_backdoor.h"
#include "container/file_io.h"
#include "player_fixture.h"
#include "workbook/workbook.h"

namespace players {
namespace {

namespace fs = std::filesystem;
using container::TableId;
using testing::floatBits;

// Each test gets a fresh sample save on disk, its bytes in original_ and an open workbook on it.
// Grid rows count from 1 below a heading row, records from 0, so row r belongs to record r - 1
// until rows are reordered.
class PlayerSave : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised names contain slashes, such as "LandsInItsFieldOnly/0", so this can be several
    // folders deep. That is why create_directories is called rather than create_directory.
    folder_ =
        fs::temp_directory_path() / (std::string("corvane-players-") + info->test_suite_name() + "-" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "ROSTER.ROS").string();
    sample::SampleOptions options;
    options.scale = sample::Scale::Small;
    options.seed = 11;
    ASSERT_TRUE(sample::writeSampleFile(path_, options).ok());
    // Read before any edit, so original_ stays the untouched baseline that saved images are
    // compared with.
    ASSERT_TRUE(container::readSaveFile(path_, original_).ok());
    ASSERT_TRUE(book_.open(path_).ok());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Saves over path_ and reads the file again, so tests judge the bytes on disk rather than the
  // workbook's memory. EXPECT is used because ASSERT cannot return from a function that yields a
  // value.
  container::Bytes saveAndRead() {
    workbook::SaveOptions options;
    options.backup = false;
    const workbook::SaveResult result = book_.save(options);
    EXPECT_TRUE(result.ok()) << result.status.message();
    container::Bytes bytes;
    EXPECT_TRUE(container::readSaveFile(path_, bytes).ok());
    return bytes;
  }
  std::size_t recordAt(TableId table, std::size_t k) const { return book_.tables().table(table).recordOffset(k); }
  // Both the original and the saved image are cut at the offset the open workbook gives, so a
  // comparison holds only while saving leaves the tables where they were.
  container::Bytes recordOf(const container::Bytes& image, TableId table, std::size_t k) const {
    const auto start = static_cast<std::ptrdiff_t>(recordAt(table, k));
    return container::Bytes(image.begin() + start,
                            image.begin() + start + static_cast<std::ptrdiff_t>(container::kPlayerRecordSize));
  }

  fs::path folder_;
  std::string path_;
  container::Bytes original_;
  workbook::Workbook book_;
};

// The original record with one column's bits replaced.
container::Bytes withField(container::Bytes record, int columnNumber, std::uint32_t value) {
  const PlayerColumn& c = playerColumn(columnNumber);
  // Shifting a 32-bit value by 32 is undefined, so a full-width field gets its mask directly. An
  // 8-bit field gives 0x100 - 1 = 0xFF.
  const std::uint32_t mask = c.field.bits >= 32 ? 0xFFFFFFFFU : ((1U << c.field.bits) - 1U);
  std::uint32_t word = container::readWord(record, c.field.offset);
  // Clears the field's bits, then sets the new ones, leaving neighbours that share the word alone.
  // With 3 bits at shift 4 and value 5, the mask 0x70 is cleared and 0x50 put in.
  word = (word & ~(mask << c.field.shift)) | ((value & mask) << c.field.shift);
  container::writeLeUint(record, c.field.offset, c.field.width, word);
  return record;
}

// Pairs the text a user types with the raw bits expected, which often differ: column 374 stores
// "1" as 0 and "0" as 1.
struct StoredEdit {
  int column;
  std::string typed;
  std::uint32_t stored;  // the field's value in the file afterwards
};

// Lets a failing case print its column and text instead of raw bytes. It must stay in StoredEdit's
// namespace for GoogleTest to find it.
std::ostream& operator<<(std::ostream& out, const StoredEdit& e) {
  return out << "column " << e.column << " \"" << e.typed << "\"";
}

class PlayerStoredEdit : public PlayerSave, public ::testing::WithParamInterface<StoredEdit> {};

// Every parameter runs on its own fresh file, so edits do not pile up. Row 2 is record 1;
// comparing that whole record exposes a stray write inside it, and record 0 is checked as its
// neighbour.
TEST_P(PlayerStoredEdit, LandsInItsFieldOnly) {
  const StoredEdit& e = GetParam();
  const views::CheckOutcome outcome = book_.editCell(1, 2, e.column, e.typed);
  // Only a rejected edit stops the test; an outcome other than plain acceptance may still store a
  // value.
  ASSERT_NE(outcome.result, views::CheckResult::PutBack);
  const container::Bytes saved = saveAndRead();
  EXPECT_EQ(recordOf(saved, TableId::Players, 1),
            withField(recordOf(original_, TableId::Players, 1), e.column, e.stored));
  EXPECT_EQ(recordOf(saved, TableId::Players, 0), recordOf(original_, TableId::Players, 0));
}

// Columns 120 to 124 fit (typed - 25) * 3, rounded: 58.3 gives 99.9 and so 100, 25.1 gives 0.3 and
// so 0, 25.2 gives 0.6 and so 1, while 25 and 110 reach the ends 0 and 255. In columns 33 and 71,
// "-1" becomes 0xFFFF, but in column 60 it becomes 0.
INSTANTIATE_TEST_SUITE_P(Edits, PlayerStoredEdit,
                         ::testing::Values(StoredEdit{120, "58.3", 100}, StoredEdit{121, "25.1", 0},
                                           StoredEdit{122, "25.2", 1}, StoredEdit{123, "110", 255},
                                           StoredEdit{124, "25", 0}, StoredEdit{17, "200.5", floatBits(200.5F)},
                                           StoredEdit{26, "2047", 147}, StoredEdit{26, "2005", 5},
                                           StoredEdit{60, "-1", 0}, StoredEdit{374, "1", 0}, StoredEdit{374, "0", 1},
                                           StoredEdit{176, "3", 3}, StoredEdit{282, "2", 2},
                                           StoredEdit{33, "-1", 0xFFFF}, StoredEdit{71, "-1", 0xFFFF},
                                           StoredEdit{65, "65535", 0xFFFF}, StoredEdit{330, "2147483647", 0x7FFFFFFF},
                                           StoredEdit{386, "ff123456", 0xFF123456U}, StoredEdit{7, "65535", 65535},
                                           StoredEdit{58, "100", 100}));

TEST_F(PlayerSave, AReferenceSetToNoneReopensAsNone) {
  ASSERT_EQ(book_.editCell(1, 1, 25, "-1").result, views::CheckResult::Accepted);
  saveAndRead();
  // Opening again makes the cell come from the stored bits, not from the text just typed.
  ASSERT_TRUE(book_.open(path_).ok());
  EXPECT_EQ(book_.grid(1).cell(1, 25), "-1");
}

TEST_F(PlayerSave, FreeAgentsAreListedInRowOrder) {
  const views::Grid& grid = book_.grid(1);
  const int rows = grid.rowCount() - 1;
  ASSERT_GE(rows, 5);
  // Every row is set, so flags from the sample cannot add entries. Rows 2, 4 and 5 stand for
  // records 1, 3 and 4.
  for (int row = 1; row <= rows; ++row) book_.editCell(1, row, 59, row == 2 || row == 4 || row == 5 ? "1" : "0");
  const container::Bytes saved = saveAndRead();
  const container::TableRegion& list = book_.tables().region(TableId::PointerList);
  const std::size_t players = recordAt(TableId::Players, 0);
  for (std::size_t e = 0; e < 3; ++e) {
    const std::size_t expectedIndex = std::array<std::size_t, 3>{1, 3, 4}[e];
    // Entries are 4 bytes apart and resolve to the start of a 464-byte record: index 3 is 1392
    // bytes past the first player.
    EXPECT_EQ(container::resolvePointer(saved, list.start + 4 * e),
              static_cast<std::int64_t>(players + 464 * expectedIndex));
  }
  // The number of live entries sits 8 bytes before the end of the region.
  EXPECT_EQ(saved[list.start + list.size - 8], 3);
  // Three entries take 12 bytes; whatever follows must be zero, apart from the count, so no old
  // entry survives a shorter list.
  for (std::size_t at = list.start + 12; at < list.start + list.size; ++at) {
    if (at != list.start + list.size - 8) {
      EXPECT_EQ(saved[at], 0) << "list byte " << at - list.start;
    }
  }
}

// Comparing the whole image catches a flag leaking into a record as well as into the list, and
// also shows that saving rewrites the rest byte for byte.
TEST_F(PlayerSave, FreeAgentFlagsOfOtherCategoriesChangeNothing) {
  for (int page = 2; page <= 6; ++page) book_.editCell(page, 1, 59, "1");
  EXPECT_EQ(saveAndRead(), original_);
}

TEST_F(PlayerSave, ANameAlreadyInTheMainAreaIsSharedAndTheSpillAreaStays) {
  const container::StringPool& pool = book_.tables().pool();
  const views::Grid& grid = book_.grid(1);
  // A first name of another player that lives in the main text area.
  std::string shared;
  std::size_t sharedAt = 0;
  for (int row = 2; row < grid.rowCount() && shared.empty(); ++row) {
    const std::size_t field = recordAt(TableId::Players, static_cast<std::size_t>(row - 1)) + 4;
    const std::int64_t target = container::resolvePointer(original_, field);
    // The name must differ from row 1's own, or the edit would change nothing, and must already
    // lie in the main area, or sharing there could not be seen.
    if (!grid.cell(row, 2).empty() && grid.cell(row, 2) != grid.cell(1, 2) &&
        target >= static_cast<std::int64_t>(pool.mainStart())) {
      shared = grid.cell(row, 2);
      sharedAt = static_cast<std::size_t>(target);
    }
  }
  ASSERT_FALSE(shared.empty());
  book_.editCell(1, 1, 2, shared);
  const container::Bytes saved = saveAndRead();
  const std::size_t field = recordAt(TableId::Players, 0) + 4;
  const std::int64_t target = container::resolvePointer(saved, field);
  EXPECT_GE(target, static_cast<std::int64_t>(pool.mainStart()));
  // An earlier copy of the same text is accepted too, but a new copy placed after the found one
  // fails.
  EXPECT_LE(target, static_cast<std::int64_t>(sharedAt));
  const auto spill = static_cast<std::ptrdiff_t>(pool.spillStart());
  const auto spillEnd = spill + static_cast<std::ptrdiff_t>(pool.spillSize());
  EXPECT_TRUE(std::equal(saved.begin() + spill, saved.begin() + spillEnd, original_.begin() + spill));
}

// Rows reordered on screen still go back into their own records.
TEST_F(PlayerSave, ReorderedRowsSaveIntoTheirOwnRecords) {
  // Copied now, because opening the file again below replaces the list.
  std::vector<int> before = book_.tables().pointerList().playerIndexes;
  for (int page = 1; page <= 6; ++page) {
    views::Grid& grid = workbook::GridBackdoor::grid(book_, page);
    std::vector<std::vector<std::string>> rows;
    // Row 0 holds the headings and stays put. With n data rows, row r ends up with the content of
    // row n + 1 - r.
    for (int row = 1; row < grid.rowCount(); ++row) rows.push_back(grid.takeRow(row));
    std::reverse(rows.begin(), rows.end());
    for (int row = 1; row < grid.rowCount(); ++row)
      grid.putRow(row, std::move(rows[static_cast<std::size_t>(row - 1)]));
  }
  // Row 1 of "球员" now shows the last record; edit it there.
  const views::Grid& players = book_.grid(1);
  // Drops the heading row and turns a count into an index: 11 grid rows mean 10 players, the last
  // being record 9. Column 0 carries that record number along with the row.
  const std::size_t last = static_cast<std::size_t>(players.rowCount() - 2);
  ASSERT_EQ(players.cell(1, 0), std::to_string(last));
  ASSERT_EQ(book_.editCell(1, 1, 62, "99").result, views::CheckResult::Accepted);
  const container::Bytes saved = saveAndRead();

  for (const tables::Table& category : playerTables()) {
    const std::size_t count = book_.tables().table(category.id).records.count();
    for (std::size_t k = 0; k < count; ++k) {
      container::Bytes expected = recordOf(original_, category.id, k);
      // Only the edited player may differ; every other record must match although its row moved.
      if (category.id == TableId::Players && k == last) expected = withField(expected, 62, 99);
      EXPECT_EQ(recordOf(saved, category.id, k), expected) << container::infoOf(category.id).tab << " record " << k;
    }
  }
  // The free-agent list names the same players, now in the new row order.
  ASSERT_TRUE(book_.open(path_).ok());
  std::vector<int> after = book_.tables().pointerList().playerIndexes;
  // Reversed rows change the order of the list, so both sides are sorted to compare just which
  // players it names.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace players
