/*
 * Opens sample saves from a temporary folder and compares what the workbook and the disk hold
 * before and after. The refusal test walks a table of cases: each starts from a fresh workbook
 * with a good file open, then tries to open a bad path or a spoilt copy of the same image over it.
 * Moving one table's start with pointSlot is enough to break the sizes that follow from it. The
 * other two tests open good files, a roster and three kinds without tables.
 */
#include <gtest/gtest.h>

#include "container/table_directory.h"
#include "save_file_fixture.h"
#include "workbook/grid_backdoor.h"
#include "workbook/workbook.h"

namespace save_file_test {
namespace {

using container::Bytes;
using container::SaveKind;
using container::TableId;

// Slot offsets count from this byte of a roster image. startOf and pointSlot must add the same
// base, or the damage would land on a field other than the one read.
constexpr std::size_t kRosterBase = 12;

std::size_t startOf(const Bytes& image, std::uint32_t slot) {
  return static_cast<std::size_t>(container::resolvePointer(image, kRosterBase + slot));
}
// encodePointer takes the field's own position as well as the target, so the stored value has to
// be made for the slot it goes into.
void pointSlot(Bytes& image, std::uint32_t slot, std::int64_t target) {
  const std::size_t at = kRosterBase + slot;
  container::writeLeUint(image, at, 4, static_cast<std::uint32_t>(container::encodePointer(at, target)));
}
std::uint32_t slotOf(TableId id) { return container::infoOf(id).slot; }

struct BadFile {
  std::string name;
  std::string fileName;  // written with the damaged bytes, unless empty
  // Null when the case writes no file. An empty body still writes the good bytes, so the file name
  // alone must cause the refusal.
  void (*damage)(Bytes& image);
  std::vector<std::string> messageParts;
};

TEST(OpenFile, BadFilesAreRefusedAndThePreviousFileStaysOpenAndUntouched) {
  TempFolder folder;
  const Bytes good = seasonSample(SaveKind::Roster);
  const std::string goodPath = folder.file("good.ROS");
  writeAll(goodPath, good);

  const std::vector<BadFile> cases{
      {"missing file", "", nullptr, {"missing.ROS", "Cannot open"}},
      {"a folder", "folder.ROS", nullptr, {"is a folder"}},
      {"shorter than its header",
       "short.ROS",
       [](Bytes& b) { b.resize(300); },
       {"short.ROS", "shorter than the table header"}},
      {"table start past the end",
       "outside.ROS",
       [](Bytes& b) { pointSlot(b, slotOf(TableId::Colleges), static_cast<std::int64_t>(b.size()) + 1000); },
       {"outside.ROS", "大学", "outside the file"}},
      {"negative size",
       "negative.ROS",
       [](Bytes& b) {
         // Puts the start of Colleges one byte past the start of Schedule82, so that a size
         // counted from the first up to the second comes out as -1.
         pointSlot(b, slotOf(TableId::Colleges),
                   static_cast<std::int64_t>(startOf(b, slotOf(TableId::Schedule82))) + 1);
       },
       {"大学", "negative size"}},
      {"count above capacity",
       "capacity.ROS",
       [](Bytes& b) {
         // With 12 bytes to a record, 101 * 12 = 1212 bytes between the two starts make 101
         // records, one more than the 100 the message must name.
         const std::size_t matchups = startOf(b, slotOf(TableId::Matchups));
         pointSlot(b, slotOf(TableId::SpillArea), static_cast<std::int64_t>(matchups + 101 * 12));
       },
       {"对战", "101 records", "100"}},
      {"unknown extension", "good.txt", [](Bytes&) {}, {"\".txt\"", "extension"}},
      {"no extension", "good", [](Bytes&) {}, {"extension"}},
  };

  for (const BadFile& c : cases) {
    workbook::Workbook book;
    ASSERT_TRUE(book.open(goodPath));
    // A fresh open leaves the flag off, so it is set here: a refused open that reset the flag
    // would otherwise go unnoticed.
    workbook::GridBackdoor::markChanged(book);
    const std::size_t playersBefore = static_cast<std::size_t>(book.grid(1).rowCount());

    std::string path = folder.file(c.fileName.empty() ? "missing.ROS" : c.fileName);
    Bytes damaged = good;
    if (c.name == "a folder") {
      fs::create_directories(path);
    } else if (c.damage) {
      c.damage(damaged);
      writeAll(path, damaged);
    }
    // Taken after the case has put its own file or folder in place, so that a difference later can
    // only come from the open.
    const auto listingBefore = folder.listing();

    const container::Status status = book.open(path);
    ASSERT_FALSE(status) << c.name;
    for (const std::string& part : c.messageParts) {
      EXPECT_NE(status.message().find(part), std::string::npos) << c.name << ": " << status.message();
    }
    EXPECT_EQ(status.message().find('\n'), std::string::npos) << c.name;
    // The file open before is still the open file, with its flags.
    EXPECT_EQ(book.image().fullPath, goodPath) << c.name;
    EXPECT_EQ(book.image().bytes, good) << c.name;
    EXPECT_TRUE(book.fileOpen()) << c.name;
    EXPECT_TRUE(book.modified()) << c.name;
    EXPECT_EQ(static_cast<std::size_t>(book.grid(1).rowCount()), playersBefore) << c.name;
    // Nothing was written.
    EXPECT_EQ(folder.listing(), listingBefore) << c.name;
    if (c.damage) {
      EXPECT_EQ(readAll(path), damaged) << c.name;
    }
    EXPECT_EQ(readAll(goodPath), good) << c.name;
  }
}

TEST(OpenFile, GridsGetCountPlusOneRowsNumberedFromZero) {
  TempFolder folder;
  const std::string path = folder.file("r.ROS");
  writeAll(path, seasonSample(SaveKind::Roster));
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  EXPECT_TRUE(book.fileOpen());
  EXPECT_FALSE(book.modified());
  for (int page = 1; page <= container::kPageCount; ++page) {
    const TableId id = container::tableOfPage(page);
    const std::size_t count = book.tables().region(id).count;
    EXPECT_EQ(count, sample::sampleCount(id, sample::Scale::Small)) << page;
    const views::Grid& grid = book.grid(page);
    // Row 0 comes on top of the records: 3 records give 4 rows, and rows 1 to 3 read "0" to "2" in
    // column 0.
    ASSERT_EQ(grid.rowCount(), static_cast<int>(count) + 1) << page;
    for (int row = 1; row < grid.rowCount(); ++row) EXPECT_EQ(grid.cell(row, 0), std::to_string(row - 1));
  }
}

TEST(OpenFile, KindsWithoutTablesOpenAndSaveTheirBytesUnchanged) {
  TempFolder folder;
  const std::string roster = folder.file("r.ROS");
  writeAll(roster, seasonSample(SaveKind::Roster));
  for (SaveKind kind : {SaveKind::Sro, SaveKind::Lrf, SaveKind::Iff}) {
    workbook::Workbook book;
    // A roster first: its tables must not be written into the next file.
    ASSERT_TRUE(book.open(roster));
    const Bytes bytes = seasonSample(kind, false, sample::Scale::Small, 3);
    const std::string path = folder.file("plain" + std::string(container::kindExtension(kind)));
    writeAll(path, bytes);
    ASSERT_TRUE(book.open(path)) << path;
    EXPECT_EQ(book.image().kind, kind);
    EXPECT_FALSE(book.hasTables());
    // Row 0 is there even on a page without a table, so the roster's rows are gone when the count
    // is 1.
    EXPECT_EQ(book.grid(1).rowCount(), 1);
    workbook::GridBackdoor::markChanged(book);
    const workbook::SaveResult saved = book.save(noBackup());
    ASSERT_TRUE(saved.ok()) << saved.status.message();
    EXPECT_EQ(readAll(path), bytes);
    EXPECT_FALSE(book.modified());
  }
}

}  // namespace
}  // namespace save_file_test
