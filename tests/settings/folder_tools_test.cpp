// The "打开目录" submenu: messages for unset values, folders created and
// opened, and emptying through the recycle bin.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

#include "settings/directory_settings.h"
#include "settings/folder_tools.h"
#include "shell/backup_list.h"
#include "shell/tool_menus.h"
#include "tools_fixture.h"

namespace {

using settings::writeSetting;

// Drives the real menu by caption. The messages, confirmations and opened addresses that the tests
// inspect are collected by ToolsTest.
class FolderMenuTest : public ToolsTest {
 protected:
  // The base set-up runs first, so its preparations are in place before the menu is filled.
  void SetUp() override {
    ToolsTest::SetUp();
    shell::fillFolderMenu(&menu_, &parent_);
  }
  // A missing caption records a failure without ending the test, so later checks still run and
  // report.
  void choose(const QString& caption) {
    for (QAction* action : menu_.actions())
      if (action->text() == caption) return action->trigger();
    ADD_FAILURE() << "no menu item " << caption.toStdString();
  }
  static QStringList entriesOf(const QString& folder) {
    // Hidden entries are listed as well, so a folder counts as empty only when nothing at all is
    // left in it.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // True when a file named `name` sits somewhere in a trash folder under the
  // test's home.
  static bool inTrash(const QString& name) {
    // Searches the whole home but accepts a match only if its path contains "Trash", so a file
    // still in its old place does not count.
    QDirIterator it(QDir::homePath(), {name}, QDir::AllEntries | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
      if (it.next().contains(QStringLiteral("Trash"))) return true;
    return false;
  }

  // Declared before menu_, so it is destroyed after the menu that was filled with its address.
  QWidget parent_;
  QMenu menu_;
};

TEST_F(FolderMenuTest, EveryItemHasItsOwnMessageWhenItsValueIsEmpty) {
  const QStringList captions{"游戏目录", "存档目录",     "缓存目录", "球鞋目录",
                             "在线数据", "备份存档目录", "清除缓存", "清除备份存档"};
  QStringList shown;
  for (QAction* action : menu_.actions()) shown.append(action->text());
  EXPECT_EQ(shown, captions);

  // The backups have a folder even while the value is unset (below).
  for (const QString& caption : captions)
    if (!caption.contains(QStringLiteral("备份"))) choose(caption);
  EXPECT_EQ(messages_, (QStringList{"请在设置界面中设置游戏运行目录！", "请在设置界面中设置游戏存档目录！",
                                    "请在设置界面中设置游戏缓存目录！", "请在设置界面中设置游戏球鞋目录！",
                                    "请在设置界面中设置游戏在线数据！", "请在设置界面中设置游戏缓存目录！"}));
  EXPECT_TRUE(opened_.urls.isEmpty());
  EXPECT_TRUE(confirmations_.isEmpty());
}

// Saving writes its backups to, and "从备份恢复…" lists, the default folder
// while "Backup" is unset: the menu opens and empties that same folder.
TEST_F(FolderMenuTest, UnsetBackupValueMeansTheDefaultBackupFolderAsWhenSaving) {
  writeSetting("Backup", QString());
  const QString folder = shell::backupFolder();
  ASSERT_FALSE(folder.isEmpty());
  choose("备份存档目录");
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(opened_.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
  writeFile(QDir(folder).filePath("20270101000000.ROS"), "backup");
  // Asked about that folder; declined, so the backup stays.
  confirmationAnswer_ = false;
  choose("清除备份存档");
  ASSERT_EQ(confirmations_.size(), 1);
  EXPECT_TRUE(confirmations_[0].contains(folder)) << confirmations_[0].toStdString();
  EXPECT_TRUE(QFileInfo(QDir(folder).filePath("20270101000000.ROS")).isFile());
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

TEST_F(FolderMenuTest, OpeningAMissingFolderCreatesItFirstWhateverTheTrailingSeparator) {
  const QString saves = pathIn("G/Saves");
  // One value ends with a separator and the other does not; both must give an address without it.
  writeSetting("Saves", saves + QDir::separator());
  writeSetting("shoes", pathIn("G/shoes"));
  choose("存档目录");
  choose("球鞋目录");
  EXPECT_TRUE(QFileInfo(saves).isDir());
  EXPECT_TRUE(QFileInfo(pathIn("G/shoes")).isDir());
  EXPECT_EQ(opened_.urls, (QList<QUrl>{QUrl::fromLocalFile(saves), QUrl::fromLocalFile(pathIn("G/shoes"))}));
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(FolderMenuTest, GameFolderItemOpensTheFolderOfAStoredExecutable) {
  const QString executable = pathIn("NBA 2K12/nba2k12.exe");
  writeFile(executable, "stand-in");
  writeSetting("Program", executable);
  choose("游戏目录");
  // The stored value names the program file, yet its parent folder is what gets opened.
  EXPECT_EQ(opened_.urls, QList<QUrl>{QUrl::fromLocalFile(pathIn("NBA 2K12"))});
  EXPECT_TRUE(QFileInfo(executable).isFile());
}

TEST_F(FolderMenuTest, ClearingMovesTheFolderToTheTrashAfterNamingItAndLeavesItEmpty) {
#if defined(_WIN32)
  // Windows keeps what is deleted in the recycle bin of each drive, which
  // is no folder under the home a test could look into; and Wine, where the
  // Windows build is tested, has no recycle bin to move to.
  GTEST_SKIP() << "the trash is a folder of the home only on Linux";
#endif
  const QString cache = pathIn("G/Cache");
  writeFile(cache + QDir::separator() + "cached-shader.bin", "x");
  // A file one level down makes the test cover a nested tree, not just loose files.
  writeFile(cache + QDir::separator() + "sub" + QDir::separator() + "deep.bin", "y");
  writeSetting("CaChe", cache + QDir::separator());

  choose("清除缓存");

  ASSERT_EQ(confirmations_.size(), 1);
  // The question must name the folder, so the user can see what is about to be emptied.
  EXPECT_TRUE(confirmations_[0].contains(cache)) << confirmations_[0].toStdString();
  // The folder itself must exist afterwards, though its former content now lies in the trash.
  EXPECT_TRUE(QFileInfo(cache).isDir());
  EXPECT_TRUE(entriesOf(cache).isEmpty());
  EXPECT_TRUE(inTrash("cached-shader.bin"));
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(FolderMenuTest, DecliningTheConfirmationKeepsEverything) {
  const QString backup = pathIn("G/Saves/Backup");
  writeFile(backup + QDir::separator() + "20260101120000.ROS", "save");
  writeSetting("Backup", backup);
  // Answers the question with no; it is still asked once, and the file must survive.
  confirmationAnswer_ = false;
  choose("清除备份存档");
  EXPECT_EQ(confirmations_.size(), 1);
  EXPECT_EQ(entriesOf(backup), QStringList{"20260101120000.ROS"});
  EXPECT_TRUE(messages_.isEmpty());
}

// With no folder there is nothing to lose, so no question is asked and an empty folder is simply
// made.
TEST_F(FolderMenuTest, ClearingAMissingFolderCreatesItWithoutAsking) {
  const QString backup = pathIn("G/Saves/Backup");
  writeSetting("Backup", backup);
  choose("清除备份存档");
  EXPECT_TRUE(QFileInfo(backup).isDir());
  EXPECT_TRUE(confirmations_.isEmpty());
  EXPECT_TRUE(messages_.isEmpty());
}

// The path names a file, so clearing stops with a message that includes it, before any question is
// put.
TEST_F(FolderMenuTest, AValueNamingAFileIsNeverTrashed) {
  const QString file = pathIn("G/not-a-folder.txt");
  writeFile(file, "keep me");
  writeSetting("CaChe", file);
  choose("清除缓存");
  EXPECT_TRUE(QFileInfo(file).isFile());
  EXPECT_TRUE(confirmations_.isEmpty());
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(file));
}

// A relative path would depend on the working directory, so it is refused, as is an empty one.
// Checking for "relative" rather than the full path also catches a half-made one.
TEST(FolderPaths, RelativeFoldersAreNeverCreated) {
  EXPECT_FALSE(settings::createFolderPath("relative/cache"));
  EXPECT_FALSE(QFileInfo::exists("relative"));
  EXPECT_FALSE(settings::createFolderPath(QString()));
}

}  // namespace
