/*
 * Follows a save through its stages and stops it at each in turn. The grids are first rebuilt into
 * an image, then the file on disk is copied to the backup folder, then the new image replaces the
 * file; a failure at one stage must leave the old file whole and the workbook modified. Most tests
 * fix the clock at march5, so that backup names can be compared in full. Disk contents and folder
 * listings are read directly, not through the workbook.
 */
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/resource.h>
#endif

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "container/checksum.h"
#include "container/file_io.h"
#include "save_file_fixture.h"
#include "support/local_time.h"
#include "support/scoped_environment.h"
#include "workbook/grid_backdoor.h"
#include "workbook/workbook.h"

namespace save_file_test {
namespace {

using container::Bytes;
using container::SaveKind;

// 5 March 2012, 09:30:07 local time.
std::chrono::system_clock::time_point march5() { return test_support::localTime(2012, 3, 5, 9, 30, 7); }

// The modified flag is set without an edit, so the save has a flag to clear while the bytes must
// come out as they went in.
TEST(SavePipeline, SaveBacksUpTheImageAsHeldThenRewritesTheFileUnchanged) {
  TempFolder folder;
  const Bytes original = seasonSample(SaveKind::Roster);
  const std::string path = folder.file("Roster.ROS");
  writeAll(path, original);
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  workbook::GridBackdoor::markChanged(book);
  const workbook::SaveResult saved = book.save(backupTo(folder.file("backup"), march5()));
  ASSERT_TRUE(saved.ok()) << saved.status.message();
  // The name is the local time with each part padded to two digits, the year to four: 2012, 03,
  // 05, 09, 30, 07.
  EXPECT_EQ(saved.backupPath, folder.file("backup/20120305093007.ROS"));
  EXPECT_EQ(readAll(saved.backupPath), original);
  EXPECT_EQ(readAll(path), original);  // no edit: the same bytes
  EXPECT_FALSE(book.modified());
}

// The names are settled by what is in the folder and not by a count kept in a workbook: the third
// save comes from another workbook and still gets -3.
TEST(SavePipeline, BackupsInTheSameSecondAreAllKept) {
  TempFolder folder;
  const std::string first = folder.file("Roster.ROS");
  const std::string second = folder.file("Other.ROS");
  const Bytes firstBytes = seasonSample(SaveKind::Roster, false, sample::Scale::Small, 1);
  const Bytes secondBytes = seasonSample(SaveKind::Roster, false, sample::Scale::Small, 2);
  writeAll(first, firstBytes);
  writeAll(second, secondBytes);
  const workbook::SaveOptions options = backupTo(folder.file("backup"), march5());
  workbook::Workbook one, other;
  ASSERT_TRUE(one.open(first));
  ASSERT_TRUE(other.open(second));
  // Two saves of one file, then one of another file with the same
  // extension, all in the same second.
  const workbook::SaveResult a = one.save(options);
  const workbook::SaveResult b = one.save(options);
  const workbook::SaveResult c = other.save(options);
  ASSERT_TRUE(a.ok() && b.ok() && c.ok());
  EXPECT_EQ(a.backupPath, folder.file("backup/20120305093007.ROS"));
  EXPECT_EQ(b.backupPath, folder.file("backup/20120305093007-2.ROS"));
  EXPECT_EQ(c.backupPath, folder.file("backup/20120305093007-3.ROS"));
  EXPECT_EQ(readAll(a.backupPath), firstBytes);
  EXPECT_EQ(readAll(b.backupPath), firstBytes);
  EXPECT_EQ(readAll(c.backupPath), secondBytes);
  // A name taken by any file is never replaced.
  writeAll(folder.file("backup/20120305093007-4.ROS"), Bytes{1, 2, 3});
  // With the plain name and -2 to -4 taken, the last by a file no save made, the next free name is
  // -5.
  const workbook::SaveResult d = one.save(options);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.backupPath, folder.file("backup/20120305093007-5.ROS"));
  EXPECT_EQ(readAll(folder.file("backup/20120305093007-4.ROS")), (Bytes{1, 2, 3}));
}

// The backup keeps what the save replaces: the file as it stands on disk at
// that moment, whoever wrote it last; where there is no file there is
// nothing to keep.
struct OnDiskCase {
  // Also becomes the end of the test's name, where googletest takes only letters, digits and
  // underscores.
  const char* name;
  bool otherWriter;  // another program rewrote the file after Open
  bool deleted;      // the file is gone when the save starts
};

// googletest finds this by argument lookup, so it must stay in the namespace of OnDiskCase.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const OnDiskCase& c, std::ostream* out) { *out << c.name; }

class BackupOfTheFileOnDisk : public ::testing::TestWithParam<OnDiskCase> {};

TEST_P(BackupOfTheFileOnDisk, KeepsTheBytesTheSaveReplaces) {
  const OnDiskCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.file("Roster.ROS");
  writeAll(path, seasonSample(SaveKind::Roster));
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  // Makes sure that exactly one cell took the edit, since the reopened file is later searched for
  // it.
  ASSERT_EQ(book.editCell(1, 1, 1, "Mine").batch.cells.size(), 1u);
  const Bytes theirs = seasonSample(SaveKind::Roster, false, sample::Scale::Small, 99);
  if (c.otherWriter) writeAll(path, theirs);
  if (c.deleted) fs::remove(path);
  // Read before the save, because afterwards the path holds the new bytes.
  const Bytes onDisk = c.deleted ? Bytes{} : readAll(path);

  const workbook::SaveResult saved = book.save(backupTo(folder.file("backup"), march5()));
  ASSERT_TRUE(saved.ok()) << saved.status.message();
  if (c.deleted) {
    EXPECT_TRUE(saved.backupPath.empty());
    // The backup folder may be missing or empty. is_empty throws on a path that does not exist, so
    // exists has to come first.
    EXPECT_FALSE(fs::exists(folder.file("backup")) && !fs::is_empty(folder.file("backup")));
  } else {
    EXPECT_EQ(readAll(saved.backupPath), onDisk);
  }
  if (c.otherWriter) EXPECT_EQ(onDisk, theirs);
  // The workbook's own edit is on disk in all three cases: it wins over the other program's bytes,
  // and a deleted file is written anew.
  workbook::Workbook reopened;
  ASSERT_TRUE(reopened.open(path));
  EXPECT_EQ(reopened.grid(1).cell(1, 1), "Mine");
}

INSTANTIATE_TEST_SUITE_P(Cases, BackupOfTheFileOnDisk,
                         ::testing::Values(OnDiskCase{"AsOpened", false, false},
                                           OnDiskCase{"RewrittenByAnotherProgram", true, false},
                                           OnDiskCase{"DeletedSinceOpen", false, true}),
                         [](const ::testing::TestParamInfo<OnDiskCase>& param) { return param.param.name; });

TEST(SavePipeline, SaveAsThenSaveWritesTheNewNameAndBacksUpWithTheFirstExtension) {
  TempFolder folder;
  const Bytes original = seasonSample(SaveKind::Playoffs);
  const std::string first = folder.file("Final.PMG");
  const std::string second = folder.file("copy.bin");
  writeAll(first, original);
  workbook::Workbook book;
  ASSERT_TRUE(book.open(first));
  // Both saves share one time. Had the Save As made a backup, the Save after it would find the
  // plain name taken and get -2.
  const workbook::SaveOptions options = backupTo(folder.file("backup"), march5());
  ASSERT_TRUE(book.saveAs(second, options).ok());
  EXPECT_EQ(book.image().fullPath, second);
  EXPECT_EQ(book.image().fileName, "copy.bin");
  writeAll(first, Bytes{9});  // a later save must not touch the first file
  const workbook::SaveResult saved = book.save(options);
  ASSERT_TRUE(saved.ok()) << saved.status.message();
  // The Save As wrote a new file and kept nothing; the Save keeps the file
  // it replaces.
  EXPECT_EQ(saved.backupPath, folder.file("backup/20120305093007.PMG"));
  EXPECT_EQ(readAll(second), original);
  EXPECT_EQ(readAll(first), Bytes{9});
  // The kind stays with the image after the Save As, though ".bin" names none. The .PMG on the
  // backup comes from the first file in the same way.
  EXPECT_EQ(book.image().kind, SaveKind::Playoffs);
}

TEST(SavePipeline, AFailedBackupStopsTheSaveAndKeepsTheModifiedFlag) {
  TempFolder folder;
  const Bytes original = seasonSample(SaveKind::Roster);
  const std::string path = folder.file("Roster.ROS");
  writeAll(path, original);
  // A regular file where a parent folder is needed: no backup folder can be made under it,
  // whatever rights the user has.
  writeAll(folder.file("not-a-folder"), Bytes{1});
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  workbook::GridBackdoor::markChanged(book);
  const workbook::SaveResult saved = book.save(backupTo(folder.file("not-a-folder/backup")));
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.failedAt, workbook::SaveStage::Backup);
  EXPECT_NE(saved.status.message().find("backup"), std::string::npos) << saved.status.message();
  EXPECT_TRUE(book.modified());
  EXPECT_EQ(readAll(path), original);
}

// APPDATA points into the temporary folder while the workbook opens and saves, so the default
// backup folder lies there and not among the user's own files. The result is declared outside that
// scope because it is checked after it.
TEST(SavePipeline, AnEmptyBackupFolderMeansTheDefaultFolder) {
  TempFolder folder;
  const std::string path = folder.file("Roster.RFG");
  writeAll(path, seasonSample(SaveKind::RegularSeason));
  workbook::SaveResult saved;
  {
    const test_support::ScopedEnvironment appData("APPDATA", folder.file("appdata"));
    workbook::Workbook book;
    ASSERT_TRUE(book.open(path));
    saved = book.save(backupTo("", march5()));
  }
  ASSERT_TRUE(saved.ok()) << saved.status.message();
  const fs::path expected =
      fs::path(folder.file("appdata")) / "2K Sports" / "NBA 2K12" / "Saves" / "Backup" / "20120305093007.RFG";
  EXPECT_EQ(saved.backupPath, expected.string());
  EXPECT_TRUE(fs::is_regular_file(expected));
}

TEST(SavePipeline, AFailedWriteLeavesTheOldFileAndKeepsTheModifiedFlag) {
  TempFolder folder;
  const Bytes original = seasonSample(SaveKind::Roster);
  const std::string path = folder.file("Roster.ROS");
  writeAll(path, original);
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  workbook::GridBackdoor::markChanged(book);

  // Into a folder that does not exist.
  workbook::SaveResult saved = book.saveAs(folder.file("missing/x.ROS"), noBackup());
  EXPECT_EQ(saved.failedAt, workbook::SaveStage::Write);
  EXPECT_TRUE(book.modified());
  // A Save As that fails must not move the workbook to the new path, or the next save would go
  // there too.
  EXPECT_EQ(book.image().fullPath, path);

#if !defined(_WIN32)  // Windows has no file size limit to set
  // The disk refuses the bytes half way (a file size limit makes the write
  // fail as a full disk would): the old file stays whole, no temporary
  // file is left beside it.
  const auto listing = folder.listing();
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  // The default action of SIGXFSZ ends the process. Once it is ignored, a write past the limit
  // fails with an error that the save can report.
  auto* const previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered. A process may raise it again up to the hard limit without
  // special rights, which the restore after the save relies on.
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  saved = book.save(noBackup());
  ::setrlimit(RLIMIT_FSIZE, &before);
  // Put back after the limit, so that no write meets the small limit with the default action in
  // force. Both are restored before the checks, because a failing ASSERT would return and leave
  // them set for the tests that follow.
  std::signal(SIGXFSZ, previousHandler);
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.failedAt, workbook::SaveStage::Write);
  EXPECT_TRUE(book.modified());
  EXPECT_EQ(readAll(path), original);
  // The listing was taken after the failed Save As, so it covers this save alone.
  EXPECT_EQ(folder.listing(), listing);
#endif
}

TEST(SavePipeline, WriteFileAtomicallyReplacesAndKeepsNothingElse) {
  TempFolder folder;
  const std::string path = folder.file("a.ROS");
  writeAll(path, Bytes{1, 2, 3});
  ASSERT_TRUE(container::writeFileAtomically(path, Bytes{4, 5}));
  EXPECT_EQ(readAll(path), (Bytes{4, 5}));
  // The listing names the target alone, so the atomic write has removed or renamed whatever it
  // used on the way.
  EXPECT_EQ(folder.listing(), std::vector<std::string>{path});
  // A target that is a folder is not replaced.
  fs::create_directories(folder.file("dir.ROS/inner"));
  EXPECT_FALSE(container::writeFileAtomically(folder.file("dir.ROS"), Bytes{1}));
  EXPECT_TRUE(fs::is_directory(folder.file("dir.ROS/inner")));
  // The listing is recursive: a.ROS, dir.ROS and dir.ROS/inner make three.
  EXPECT_EQ(folder.listing().size(), 3u);
}

// Fills the grids until a rebuild fails, then saves for real. The rebuild after each accepted edit
// stops the loops at the first text too many, so the workbook is left in just the state that the
// save must refuse.
TEST(SavePipeline, NewTextsThatDoNotFitTheSpillAreaAreRefusedBeforeAnythingIsWritten) {
  TempFolder folder;
  const Bytes original = seasonSample(SaveKind::Roster);
  const std::string path = folder.file("Roster.ROS");
  writeAll(path, original);
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  // Unique long texts in every text cell until the spill area overflows.
  bool refused = false;
  int serial = 0;
  for (int page = 1; page <= container::kPageCount && !refused; ++page) {
    if (!book.editable(page)) continue;
    const views::Grid& grid = book.grid(page);
    for (int row = 1; row < grid.rowCount() && !refused; ++row) {
      for (int column = 1; column < grid.columnCount() && !refused; ++column) {
        const std::string before = grid.cell(row, column);
        // Passes over cells that look like numbers or hold no text. The cast matters because
        // isdigit is undefined for negative values, which the bytes of UTF-8 Chinese text become
        // where char is signed.
        if (before.empty() || std::isdigit(static_cast<unsigned char>(before.back())) || before == "-") continue;
        book.editCell(page, row, column,
                      "第" + std::to_string(++serial) + "位新来的球员名字很长很长很长很长很长很长很长");
        // An edit that was turned down has added no text, so the costly rebuild can be left out.
        if (grid.cell(row, column) == before) continue;
        Bytes rebuilt;
        refused = !book.rebuildInMemory(rebuilt);
      }
    }
  }
  ASSERT_TRUE(refused) << "the sample's spill area took every new name";
  const auto listing = folder.listing();
  const workbook::SaveResult saved = book.save(backupTo(folder.file("backup")));
  ASSERT_FALSE(saved.ok());
  // The rebuild comes before the backup: although a backup folder is given, the listing below
  // shows that it was not even created.
  EXPECT_EQ(saved.failedAt, workbook::SaveStage::Rebuild);
  EXPECT_NE(saved.status.message().find("bytes free"), std::string::npos) << saved.status.message();
  EXPECT_TRUE(book.modified());
  EXPECT_EQ(readAll(path), original);
  // The image held in memory is still the one read from disk. The new texts live in the grids
  // alone until a save succeeds.
  EXPECT_EQ(book.image().bytes, original);
  EXPECT_EQ(folder.listing(), listing);
}

}  // namespace
}  // namespace save_file_test
