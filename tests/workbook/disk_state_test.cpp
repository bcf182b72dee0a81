/*
 * Runs a workbook against sample saves in a temporary folder to pin down how it treats the state
 * of the file on disk. One group of tests opens files while an injected error meets the open for
 * writing, and separates errors that lead to a read-only workbook from errors that refuse the
 * open. The other group alters the file behind an open workbook and checks that changedOnDisk()
 * reports it until a save succeeds. Injected failures last as long as their scoped object, so the
 * braces around them decide which calls are hit.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "container/file_io.h"
#include "save_file_fixture.h"
#include "workbook/grid_backdoor.h"
#include "workbook/workbook.h"

namespace save_file_test {
namespace {

using container::Bytes;
using container::FileStep;
using container::SaveKind;

TEST(ReadOnlyOpen, AFileThatMayNotBeWrittenOpensReadOnlySavesOnlyUnderAnotherName) {
  TempFolder folder;
  const Bytes original = seasonSample(SaveKind::Roster);
  const std::string path = folder.file("Locked.ROS");
  writeAll(path, original);
  workbook::Workbook book;
  {
    // As a read-only file or medium answers an open for writing.
    const container::ScopedFileFailure denied(FileStep::OpenForWriting, EACCES);
    ASSERT_TRUE(book.open(path));
  }
  // The injected failure has gone out of scope by now, so the refused save below rests on what the
  // workbook remembered from the open.
  EXPECT_TRUE(book.readOnly());
  EXPECT_TRUE(book.fileOpen());
  // Row 0 holds the titles, so more than one row is needed for the edit of row 1 below.
  EXPECT_GT(book.grid(1).rowCount(), 1);
  book.editCell(1, 1, 1, "改名");
  ASSERT_TRUE(book.modified());

  // Taken before the save, and the backup target lies in the same folder, so a backup or temporary
  // file left by the refused save would show up as a difference.
  const auto listing = folder.listing();
  const workbook::SaveResult refused = book.save(backupTo(folder.file("backup")));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.failedAt, workbook::SaveStage::ReadOnly);
  EXPECT_NE(refused.status.message().find("Locked.ROS"), std::string::npos) << refused.status.message();
  EXPECT_NE(refused.status.message().find("read-only"), std::string::npos) << refused.status.message();
  EXPECT_TRUE(book.modified());
  EXPECT_EQ(readAll(path), original);
  EXPECT_EQ(folder.listing(), listing);

  const std::string copy = folder.file("Copy.ROS");
  const workbook::SaveResult savedAs = book.saveAs(copy, noBackup());
  ASSERT_TRUE(savedAs.ok()) << savedAs.status.message();
  EXPECT_FALSE(book.readOnly());
  EXPECT_FALSE(book.modified());
  EXPECT_EQ(readAll(path), original);
  // The copy carries the edited cell, so it must differ from the bytes first written.
  EXPECT_NE(readAll(copy), original);
  // Saving under the new name cleared the modified state; marking a change again lets a plain save
  // be tried on the copy.
  workbook::GridBackdoor::markChanged(book);
  EXPECT_TRUE(book.save(noBackup()).ok());
}

TEST(ReadOnlyOpen, ReadOnlyAccessNeverAsksForWriting) {
  TempFolder folder;
  const std::string path = folder.file("Look.ROS");
  writeAll(path, seasonSample(SaveKind::Roster));
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  // The default open gives a writable workbook, so readOnly() has to turn from false to true with
  // the second open of the same path.
  EXPECT_FALSE(book.readOnly());
  // Write access would be refused, and is not asked for.
  const container::ScopedFileFailure denied(FileStep::OpenForWriting, EROFS);
  ASSERT_TRUE(book.open(path, container::OpenAccess::ReadOnly));
  EXPECT_TRUE(book.readOnly());
}

TEST(ReadOnlyOpen, OtherOpenErrorsAreStillRefusals) {
  TempFolder folder;
  const std::string path = folder.file("Busy.ROS");
  writeAll(path, seasonSample(SaveKind::Roster));
  workbook::Workbook book;
  // A file in use is not a file that may only be read.
  const container::ScopedFileFailure busy(FileStep::OpenForWriting, EBUSY);
  // EBUSY fails the open outright, whereas EACCES at the same step in the first test still gives
  // an open workbook.
  const container::Status status = book.open(path);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("Busy.ROS"), std::string::npos) << status.message();
  EXPECT_FALSE(book.fileOpen());
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores. The change is a plain function pointer, so its lambdas cannot capture anything.
struct DiskChange {
  const char* name;
  void (*change)(const std::string& path);
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const DiskChange& c, std::ostream* out) { *out << c.name; }

class ChangedOnDisk : public ::testing::TestWithParam<DiskChange> {};

TEST_P(ChangedOnDisk, IsNoticedUntilTheNextSave) {
  TempFolder folder;
  const std::string path = folder.file("Roster.ROS");
  writeAll(path, seasonSample(SaveKind::Roster));
  workbook::Workbook book;
  EXPECT_FALSE(book.changedOnDisk());  // nothing open
  ASSERT_TRUE(book.open(path));
  EXPECT_FALSE(book.changedOnDisk());
  GetParam().change(path);
  EXPECT_TRUE(book.changedOnDisk());
  // A save that failed leaves the warning standing.
  {
    const container::ScopedFileFailure full(FileStep::WriteTemporary, ENOSPC);
    ASSERT_FALSE(book.save(noBackup()).ok());
  }
  EXPECT_TRUE(book.changedOnDisk());
  // In the "removed" case the target no longer exists here, and the save must still succeed.
  ASSERT_TRUE(book.save(noBackup()).ok());
  EXPECT_FALSE(book.changedOnDisk());
}

INSTANTIATE_TEST_SUITE_P(Workbook, ChangedOnDisk,
                         ::testing::Values(DiskChange{"other_size",
                                                      [](const std::string& path) {
                                                        Bytes bytes = readAll(path);
                                                        bytes.push_back(0);
                                                        writeAll(path, bytes);
                                                      }},
                                           DiskChange{"same_size_later_time",
                                                      [](const std::string& path) {
                                                        // Contents and size stay equal, so only the time can
                                                        // give the change away; two seconds remain visible
                                                        // even where timestamps are stored in two-second
                                                        // steps.
                                                        fs::last_write_time(
                                                            path, fs::last_write_time(path) + std::chrono::seconds(2));
                                                      }},
                                           DiskChange{"removed", [](const std::string& path) { fs::remove(path); }}),
                         [](const ::testing::TestParamInfo<DiskChange>& change) {
                           return std::string(change.param.name);
                         });

TEST(ChangedOnDiskAfterSaveAs, FollowsTheNewTarget) {
  TempFolder folder;
  const std::string path = folder.file("Roster.ROS");
  const std::string copy = folder.file("Copy.ROS");
  writeAll(path, seasonSample(SaveKind::Roster));
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  ASSERT_TRUE(book.saveAs(copy, noBackup()).ok());
  writeAll(path, Bytes{1});  // the file left behind no longer matters
  EXPECT_FALSE(book.changedOnDisk());
  // The same one-byte overwrite that went unnoticed on the old path must be noticed here, which
  // shows that the watched path moved with the save.
  writeAll(copy, Bytes{1});
  EXPECT_TRUE(book.changedOnDisk());
}

}  // namespace
}  // namespace save_file_test
