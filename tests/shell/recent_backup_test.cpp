// "最近打开" lists the files opened, newest first, missing ones greyed;
// "从备份恢复…" opens a backup as a new file that only "另存为" saves.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "settings/directory_settings.h"
#include "settings/recent_files.h"
#include "shell/file/backup_list.h"
#include "shell/file/restore_dialog.h"
#include "shell/frame/background_open.h"
#include "shell/frame/message_boxes.h"
#include "shell/frame/window_status.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Emits aboutToShow by hand, since the menu is not popped up here, so that whatever refreshes on
// that signal has run before the actions are read. Call it again after each change instead of
// reusing an earlier list.
QList<QAction*> recentEntries(shell::MainWindow& window) {
  emit window.fileMenuCommands().recent()->aboutToShow();
  return window.fileMenuCommands().recent()->actions();
}

TEST_F(ShellTest, RecentFilesAreListedNewestFirstAndMissingOnesGreyed) {
  // SetUp has already opened the roster, and stored settings can outlast a run; emptying the list
  // makes the two opens below account for both entries.
  settings::writeSetting(QStringLiteral("RecentFiles"), QString());
  const QString other = folder_.filePath(QStringLiteral("OTHER.ROS"));
  ASSERT_TRUE(QFile::copy(savePath(), other));
  ASSERT_TRUE(window_->openPath(other));
  ASSERT_TRUE(window_->openPath(savePath()));

  QList<QAction*> entries = recentEntries(*window_);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), shownSavePath());
  EXPECT_EQ(entries[1]->text(), QDir::toNativeSeparators(other));
  EXPECT_TRUE(entries[1]->isEnabled());

  ASSERT_TRUE(QFile::remove(other));
  entries = recentEntries(*window_);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_FALSE(entries[1]->isEnabled());
  // Choosing an entry opens it.
  ASSERT_TRUE(QFile::copy(savePath(), other));
  entries = recentEntries(*window_);
  entries[1]->trigger();
  EXPECT_EQ(window_->files().targetPath(), QDir::toNativeSeparators(other));
}

// `corvane FILE` opens FILE before its window shows; the file joins the
// list once the window has shown it.
TEST_F(ShellTest, TheFileNamedAtStartJoinsTheRecentFilesOnceShown) {
  settings::writeSetting(QStringLiteral("RecentFiles"), QString());
  shell::MainWindow window;
  shell::SaveRead read(shell::saveReadPath(savePath()), container::OpenAccess::WriteIfAllowed,
                       workbook::PageDecoding::FirstPageNow);
  ASSERT_TRUE(window.openStarted(savePath(), read));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(QTest::qWaitFor([] { return !settings::recentFiles().isEmpty(); }));
  EXPECT_EQ(settings::recentFiles(), QStringList{shownSavePath()});
  ASSERT_EQ(recentEntries(window).size(), 1);
  EXPECT_EQ(recentEntries(window)[0]->text(), shownSavePath());
}

// The backups of one second are listed latest first, "-10" before "-9";
// a file of the extension named otherwise goes by its modification time.
TEST(BackupList, ListsTheBackupsOfASaveNewestFirst) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The files are created out of the expected order, so the listing has to sort. As text, "-9"
  // would come before "-10" in a newest-first list, so the suffixes must compare as numbers. The
  // hand-named file was written just now and beats the old stamps; the .FXG file is left out
  // despite the latest stamp.
  for (const char* name : {"20120305093007.ROS", "20120305093007-9.ROS", "20120305093007-10.ROS", "20120305093008.ROS",
                           "copied by hand.ROS", "20120305093009.FXG"}) {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList names;
  for (const shell::BackupFile& backup : shell::backupsOf(folder.path(), QStringLiteral(".ROS")))
    names << QFileInfo(backup.path).fileName();
  EXPECT_EQ(names, (QStringList{QStringLiteral("copied by hand.ROS"), QStringLiteral("20120305093008.ROS"),
                                QStringLiteral("20120305093007-10.ROS"), QStringLiteral("20120305093007-9.ROS"),
                                QStringLiteral("20120305093007.ROS")}));
}

TEST_F(ShellTest, OpeningFromTheStartPageShowsTheTables) {
  window_->pages()->setCurrentIndex(0);
  ASSERT_TRUE(window_->openPath(savePath()));
  EXPECT_EQ(window_->pages()->currentIndex(), 1);
}

TEST_F(ShellTest, RestoreFromBackupOpensTheBackupAsANewFile) {
  const std::string original = grid(1).cell(1, 1);
  typeIntoCell(1, 1, 1, QStringLiteral("Changed"));
  // This save produces the backup, in the folder SetUp named inside the temporary directory, so
  // exactly one is listed below, holding the text from before the edit.
  window_->saveSave();
  ASSERT_FALSE(window_->book().modified());

  window_->fileMenuCommands().restoreBackup()->trigger();
  auto* dialog = window_->findChild<shell::RestoreDialog*>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->list()->topLevelItemCount(), 1);
  // Nothing was selected by hand, so a value here means the dialog starts with a backup chosen.
  const std::optional<QString> backup = dialog->chosenPath();
  ASSERT_TRUE(backup.has_value());
  dialog->accept();

  EXPECT_TRUE(window_->openedFromBackup());
  EXPECT_EQ(window_->files().targetPath(), QDir::toNativeSeparators(*backup));
  EXPECT_EQ(grid(1).cell(1, 1), original);
  EXPECT_FALSE(window_->fileMenuCommands().save()->isEnabled());
  EXPECT_FALSE(window_->windowStatus()->backupNote()->isHidden());

  // "保存" saves elsewhere; the backup stays as it was.
  QFile backupFile(*backup);
  ASSERT_TRUE(backupFile.open(QIODevice::ReadOnly));
  const QByteArray backupBytes = backupFile.readAll();
  backupFile.close();
  const QString restored = folder_.filePath(QStringLiteral("RESTORED.ROS"));
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(restored));
  // The edit makes the new content differ from the backup, so a save that wrote over the backup
  // would show in the byte comparison. saveSave() is called directly, as the save action is
  // disabled at this point.
  typeIntoCell(1, 2, 1, QStringLiteral("Again"));
  window_->saveSave();
  EXPECT_TRUE(QFile::exists(restored));
  EXPECT_FALSE(window_->openedFromBackup());
  EXPECT_TRUE(window_->fileMenuCommands().save()->isEnabled());
  ASSERT_TRUE(backupFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(backupFile.readAll(), backupBytes);
}

// "最近打开" and "从备份恢复…" replace the open file: unsaved edits are asked
// about first, and Cancel keeps them.
TEST_F(ShellTest, RecentFileAndRestoreAskBeforeReplacingUnsavedEdits) {
  typeIntoCell(1, 1, 1, QStringLiteral("Saved"));
  // Restoring needs a backup, which this save makes; the edit after it leaves the book modified,
  // so there is something to ask about.
  window_->saveSave();
  typeIntoCell(1, 1, 1, QStringLiteral("Unsaved"));
  const auto choices = {
      std::function<void()>([&] { recentEntries(*window_).at(0)->trigger(); }),
      std::function<void()>([&] {
        window_->fileMenuCommands().restoreBackup()->trigger();
        auto* dialog = window_->findChild<shell::RestoreDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
      }),
  };
  for (const std::function<void()>& choose : choices) {
    // Built anew for each choice, so seen() starts false, and before choose(), so its timer
    // already runs if the box blocks inside that call. The second choice starts from the unsaved
    // edit that the first Cancel kept.
    MessageBoxAnswer answer(QMessageBox::Cancel);
    choose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.seen(); }));
    EXPECT_EQ(answer.text(), shell::closePromptText(shownSavePath()));
    EXPECT_EQ(grid(1).cell(1, 1), "Unsaved");
    EXPECT_TRUE(window_->book().modified());
    EXPECT_FALSE(window_->openedFromBackup());
  }
}

}  // namespace
}  // namespace shell_test
