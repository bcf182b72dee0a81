/*
 * Checks what a save does to the file system around it: links, modes and owners, the backup's
 * extension, and backup names under contention. The first two tests go through a workbook's open
 * and save, while the last calls writeBackup directly from several threads. Each test works in its
 * own temporary folder.
 */
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <set>
#include <thread>

#include "container/file_io.h"
#include "save_file_fixture.h"
#include "workbook/workbook.h"

namespace save_file_test {
namespace {

using container::Bytes;
using container::SaveKind;

#if !defined(_WIN32)  // links, modes and owners are POSIX things
TEST(SafeSave, ALinkStaysALinkAndTheFileKeepsItsModeAndOwner) {
  TempFolder folder;
  fs::create_directories(folder.file("real"));
  const std::string real = folder.file("real/Roster.ROS");
  const std::string link = folder.file("Roster.ROS");
  writeAll(real, seasonSample(SaveKind::Roster));
  // The target is relative to the folder that holds the link, and read_symlink must give back the
  // same text after the save.
  fs::create_symlink("real/Roster.ROS", link);
  // Under the usual umask of 022 a new file gets 0644, so 0640 shows whether the replacement took
  // over the old mode.
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  // Root may give the file away; the save must hand it back unchanged.
  const bool root = ::geteuid() == 0;
  // Only root may set a foreign owner. For other users the owner checks below compare the user's
  // own ids.
  if (root) {
    ASSERT_EQ(::chown(real.c_str(), 4321, 4322), 0);
  }
  struct stat before {};
  ASSERT_EQ(::stat(real.c_str(), &before), 0);

  workbook::Workbook book;
  ASSERT_TRUE(book.open(link));
  book.editCell(1, 1, 1, "改名");
  const workbook::SaveResult saved = book.save(noBackup());
  ASSERT_TRUE(saved.ok()) << saved.status.message();

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), fs::path("real/Roster.ROS"));
  EXPECT_EQ(readAll(real), book.image().bytes);
  struct stat after {};
  ASSERT_EQ(::stat(real.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not rewritten in place
  // st_mode also holds the file type, which the mask takes off.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  // One entry in the real folder means that no temporary file was left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.file("real")), fs::directory_iterator()), 1);
}
#endif

TEST(SafeSave, ALowerCaseSaveOpensAndItsBackupKeepsTheExtensionAsWritten) {
  TempFolder folder;
  const std::string path = folder.file("roster.ros");
  const Bytes original = seasonSample(SaveKind::Roster);
  writeAll(path, original);
  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  EXPECT_EQ(book.image().kind, SaveKind::Roster);
  const workbook::SaveResult saved = book.save(backupTo(folder.file("backup")));
  ASSERT_TRUE(saved.ok()) << saved.status.message();
  EXPECT_EQ(fs::path(saved.backupPath).extension(), ".ros");
  EXPECT_EQ(readAll(saved.backupPath), original);
}

TEST(SafeSave, BackupsStartedAtOnceNeverShareAName) {
  TempFolder folder;
  // One time for all the writers, so the time stamp alone cannot tell their names apart.
  const auto when = std::chrono::system_clock::now();
  constexpr int kWriters = 8;
  // Sized before the threads start: each writes its own element, which needs no lock and no
  // reallocation.
  std::vector<std::string> names(kWriters);
  std::vector<std::thread> writers;
  for (int i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      const Bytes image(1000, static_cast<std::uint8_t>(i));
      // A failed writer leaves an empty name. A single one would still count as distinct in the
      // set, so the loop after it checks for empty names.
      if (!container::writeBackup(folder.file("backup"), ".ROS", image, when, &names[static_cast<std::size_t>(i)]))
        names[static_cast<std::size_t>(i)].clear();
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), static_cast<std::size_t>(kWriters));
  for (int i = 0; i < kWriters; ++i) {
    ASSERT_FALSE(names[static_cast<std::size_t>(i)].empty());
    EXPECT_EQ(readAll(names[static_cast<std::size_t>(i)]), Bytes(1000, static_cast<std::uint8_t>(i)));
  }
}

}  // namespace
}  // namespace save_file_test
