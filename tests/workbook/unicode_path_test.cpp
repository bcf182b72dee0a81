// Saves whose folder and file names are Chinese with spaces, as the game's
// players name them: open, edit, save with a backup, and reopen. On Windows
// this is where an ANSI code page would turn the names into question marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "container/file_io.h"
#include "container/native_file.h"
#include "save_file_fixture.h"
#include "workbook/workbook.h"

namespace save_file_test {
namespace {

using container::Bytes;
using container::pathFromUtf8;
using container::utf8FromPath;

// UTF-8 names of everything in a folder and its subfolders, sorted.
std::vector<std::string> utf8Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::u8string name = entry.path().lexically_relative(folder).generic_u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(UnicodePaths, AChineseSavePathRoundTripsThroughOpenSaveBackupAndReplace) {
  TempFolder folder;
  fs::create_directories(folder.path() / pathFromUtf8("存档 文件夹"));
  const std::string path = utf8FromPath(folder.path() / pathFromUtf8("存档 文件夹") / pathFromUtf8("名单 一.ROS"));
  const std::string backups = utf8FromPath(folder.path() / pathFromUtf8("备份 文件夹"));
  const Bytes original = seasonSample(container::SaveKind::Roster);
  ASSERT_TRUE(container::writeFileAtomically(path, original));

  workbook::Workbook book;
  ASSERT_TRUE(book.open(path));
  EXPECT_FALSE(book.readOnly());
  book.editCell(1, 1, 1, "晨");
  ASSERT_TRUE(book.modified());
  const workbook::SaveResult saved = book.save(backupTo(backups));
  ASSERT_TRUE(saved.ok()) << saved.status.message();

  Bytes backup;
  ASSERT_TRUE(container::readSaveFile(saved.backupPath, backup));
  EXPECT_EQ(backup, original);
  const std::string backupName = utf8FromPath(pathFromUtf8(saved.backupPath).filename());
  EXPECT_EQ(utf8Listing(folder.path()), (std::vector<std::string>{"备份 文件夹", "备份 文件夹/" + backupName,
                                                                  "存档 文件夹", "存档 文件夹/名单 一.ROS"}));

  workbook::Workbook reopened;
  ASSERT_TRUE(reopened.open(path));
  EXPECT_EQ(reopened.grid(1).cell(1, 1), "晨");
}

}  // namespace
}  // namespace save_file_test
