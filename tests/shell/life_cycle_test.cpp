// Open, save, close and exit, and the questions they ask.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <array>

#include "sample/sample_save.h"
#include "settings/directory_settings.h"

#include "shell/frame/message_boxes.h"
#include "shell/frame/window_status.h"
#include "shell/texts/window_texts.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Runs the window's file commands against a real save in a temporary folder and compares three
// things afterwards: the window, the workbook in memory and the bytes on disk. A test usually
// edits one cell, sets up a MessageBoxAnswer, then triggers the command; the answer has to exist
// before the command, because a modal box blocks it. Paths that a user would pick come from
// ScriptedDialogs handed to window_->files(). Pages count from 1 and a grid's records start at row
// 1, so cell(1, 1) lies in the first record.
constexpr int kPlayers = 1;

TEST_F(ShellTest, ClosePromptCancelKeepsEverything) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  // Taken after the edit, so the later comparison holds whatever the edit itself did to the
  // caption.
  const QString title = window_->windowTitle();
  MessageBoxAnswer answer(QMessageBox::Cancel);
  // close() returns false when the close event is ignored, which is how Cancel shows to the
  // caller.
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(answer.text(), shell::closePromptText(shownSavePath()));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, ClosePromptNoClosesWithoutWriting) {
  // Read before the edit and compared whole, so a single changed byte would show.
  const QByteArray before = fileBytes();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  MessageBoxAnswer answer(QMessageBox::No);
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(ShellTest, ClosePromptYesSavesTheEditsThenCloses) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  MessageBoxAnswer answer(QMessageBox::Yes);
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(answer.seen());
  // A second workbook reads the file again, so the edit is proved to be on disk and not just in
  // the window's memory.
  workbook::Workbook reopened;
  ASSERT_TRUE(reopened.open(savePath().toStdString()).ok());
  EXPECT_EQ(reopened.grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, NoEditNoPrompt) {
  // Cancel is the telling answer here: if a prompt did come, close() would return false and the
  // test would fail.
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_TRUE(window_->close());
  // Gives the event loop 30 ms, so that a prompt raised late is still seen.
  QTest::qWait(30);
  EXPECT_FALSE(answer.seen());
}

// "退出" and "关闭" leave the file as the close box does: the one closing
// question, and its answer followed.
enum class WayOut { Exit, CloseCommand };

// One way out with one answer. The name becomes the last part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct WayOutCase {
  const char* name;
  WayOut way;
  QMessageBox::StandardButton answer;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its raw bytes.
void PrintTo(const WayOutCase& c, std::ostream* out) { *out << c.name; }

class LeavingWithEdits : public ShellTest, public ::testing::WithParamInterface<WayOutCase> {
 protected:
  // Triggers the menu's own action, so the test passes through the same path as a click on it.
  void leave(WayOut way) {
    if (way == WayOut::Exit) {
      window_->fileMenuCommands().exit()->trigger();
    } else {
      window_->fileMenuCommands().close()->trigger();
    }
  }
};

// Checks what all six cases share first, then leaves early: Cancel must keep everything, Exit must
// hide the window, and what remains is the close command, which must leave an empty window that
// can open a file again.
TEST_P(LeavingWithEdits, AsksTheClosingQuestionAndFollowsTheAnswer) {
  const WayOutCase& c = GetParam();
  const QByteArray before = fileBytes();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();

  {
    // Lives only in this block, so the count of one covers just this command and is over before
    // another answer is set up further down.
    MessageBoxAnswer answer(c.answer);
    leave(c.way);
    ASSERT_EQ(answer.count(), 1);
    EXPECT_EQ(answer.text(), shell::closePromptText(shownSavePath()));
  }

  workbook::Workbook onDisk;
  ASSERT_TRUE(onDisk.open(savePath().toStdString()).ok());
  // Only Yes may write. No and Cancel share the other branch, as both must leave the file byte for
  // byte as it was.
  if (c.answer == QMessageBox::Yes) {
    EXPECT_EQ(onDisk.grid(kPlayers).cell(1, 1), "Edited");
  } else {
    EXPECT_EQ(fileBytes(), before);
  }
  if (c.answer == QMessageBox::Cancel) {
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->tablePages()->isVisible());
    EXPECT_EQ(window_->windowTitle(), title);
    EXPECT_TRUE(window_->book().modified());
    EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
    return;
  }
  // Exit is judged by the window alone; the checks below are for a window that stays up without a
  // file.
  if (c.way == WayOut::Exit) {
    EXPECT_FALSE(window_->isVisible());
    return;
  }
  // Closed for good: no file, no edits, no history, and nothing more is
  // asked about them.
  EXPECT_FALSE(window_->tablePages()->isVisible());
  EXPECT_FALSE(window_->fileMenuCommands().save()->isEnabled());
  EXPECT_EQ(window_->windowTitle(), shell::kWindowTitle);
  EXPECT_FALSE(window_->book().modified());
  EXPECT_FALSE(window_->book().fileOpen());
  // The one row left is row 0, which holds no record.
  EXPECT_EQ(grid(kPlayers).rowCount(), 1);
  EXPECT_FALSE(window_->editCommands().undo()->isEnabled());
  // Set up before the reopen and the last close, so one leftover question about the dropped edits
  // in either step would be seen.
  MessageBoxAnswer later(QMessageBox::Yes);
  // Makes the open command pick the same save again, which shows that the emptied window still
  // works.
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(savePath()));
  window_->fileMenuCommands().open()->trigger();
  EXPECT_TRUE(window_->book().fileOpen());
  EXPECT_TRUE(window_->close());
  QTest::qWait(30);
  EXPECT_FALSE(later.seen());
}

// Two ways out times three answers give six cases. The lambda supplies the suffix, so a test reads
// as "Answers/LeavingWithEdits.AsksTheClosingQuestionAndFollowsTheAnswer/ExitCancelStays".
INSTANTIATE_TEST_SUITE_P(
    Answers, LeavingWithEdits,
    ::testing::Values(WayOutCase{"ExitCancelStays", WayOut::Exit, QMessageBox::Cancel},
                      WayOutCase{"ExitNoEndsWithoutWriting", WayOut::Exit, QMessageBox::No},
                      WayOutCase{"ExitYesSavesThenEnds", WayOut::Exit, QMessageBox::Yes},
                      WayOutCase{"CloseCancelKeepsTheFile", WayOut::CloseCommand, QMessageBox::Cancel},
                      WayOutCase{"CloseNoForgetsTheEdits", WayOut::CloseCommand, QMessageBox::No},
                      WayOutCase{"CloseYesSavesThenForgets", WayOut::CloseCommand, QMessageBox::Yes}),
    [](const ::testing::TestParamInfo<WayOutCase>& param) { return param.param.name; });

TEST_F(ShellTest, ExitWithoutEditsAsksNothing) {
  // Cancel would keep the window up, so an unwanted question fails the visibility check as well.
  MessageBoxAnswer answer(QMessageBox::Cancel);
  window_->fileMenuCommands().exit()->trigger();
  QTest::qWait(30);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(answer.seen());
}

TEST_F(ShellTest, ARefusedOpenIsShownAndTheOpenFileStays) {
  const QString bad = folder_.filePath(QStringLiteral("BROKEN.ROS"));
  {
    // The inner block destroys the QFile, which flushes and closes it before the window tries to
    // open the path.
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("short");
  }
  // Rows and caption are noted before the attempt, so the checks compare with the file that was
  // open and not with fixed numbers.
  const int rows = grid(kPlayers).rowCount();
  const QString title = window_->windowTitle();
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(bad));
  MessageBoxAnswer answer(QMessageBox::Ok);
  window_->fileMenuCommands().open()->trigger();
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(answer.caption(), shell::errorCaption());
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_EQ(grid(kPlayers).rowCount(), rows);
  EXPECT_TRUE(window_->tablePages()->isVisible());
}

// What keeps something of the open file (a comparison, a check's list)
// follows the session's notices, not calls from the window: each way the
// file comes, goes or is written says so once, and a refused open not at all.
TEST_F(ShellTest, TheFileSessionTellsEachOpenCloseAndSaveOnce) {
  // The spies watch the session itself, while the steps below reach it both directly and through
  // menu actions; either route must give the same notices.
  shell::FileSession& session = window_->session();
  QSignalSpy opened(&session, &shell::FileSignals::opened);
  QSignalSpy closed(&session, &shell::FileSignals::closed);
  QSignalSpy saved(&session, &shell::FileSignals::saved);
  // Running totals in the order opened, closed, saved. They are never reset, so each step must add
  // exactly one to a single place.
  const auto counts = [&] { return std::array<qsizetype, 3>{opened.count(), closed.count(), saved.count()}; };

  const QString bad = folder_.filePath(QStringLiteral("BROKEN.ROS"));
  {
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("short");
  }
  {
    MessageBoxAnswer answer(QMessageBox::Ok);
    EXPECT_FALSE(session.openPath(bad));
  }
  // The extra parentheses keep the comma in the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ(counts(), (std::array<qsizetype, 3>{0, 0, 0})) << "a refused open";

  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  window_->fileMenuCommands().save()->trigger();
  EXPECT_EQ(counts(), (std::array<qsizetype, 3>{0, 0, 1})) << "save";

  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(folder_.filePath(QStringLiteral("COPY.ROS"))));
  window_->fileMenuCommands().saveAs()->trigger();
  // Saving under another name counts as a save, not as a close and an open.
  EXPECT_EQ(counts(), (std::array<qsizetype, 3>{0, 0, 2})) << "save as";

  ASSERT_TRUE(session.openPath(savePath()));
  // Opening over an already open file gives one opened notice and no closed one, so a listener has
  // to drop its old data on opened too.
  EXPECT_EQ(counts(), (std::array<qsizetype, 3>{1, 0, 2})) << "open";

  window_->fileMenuCommands().close()->trigger();
  EXPECT_EQ(counts(), (std::array<qsizetype, 3>{1, 1, 2})) << "close";
}

TEST_F(ShellTest, SaveClearsTheMarkAndSaveAsRenamesTheCaption) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  window_->fileMenuCommands().save()->trigger();
  EXPECT_FALSE(window_->book().modified());
  // The status bar says so, with the backup's name.
  const QStringList backups = QDir(folder_.filePath(QStringLiteral("backup"))).entryList(QDir::Files);
  // Exactly one backup for one save; this also guards the front() below.
  ASSERT_EQ(backups.size(), 1);
  EXPECT_EQ(window_->windowStatus()->currentMessage(), QStringLiteral("已保存；备份为“%1”").arg(backups.front()));
  const QString copy = folder_.filePath(QStringLiteral("COPY.ROS"));
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(copy));
  window_->fileMenuCommands().saveAs()->trigger();
  EXPECT_TRUE(QFile::exists(copy));
  // From here on the caption names the copy, without its folder.
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("COPY.ROS")));
}

TEST_F(ShellTest, AFailedWriteIsShownAndTheEditsStayMarked) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  // The parent folder does not exist, so the file cannot be created there.
  const QString unwritable = folder_.filePath(QStringLiteral("missing-folder/COPY.ROS"));
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(unwritable));
  MessageBoxAnswer answer(QMessageBox::Ok);
  window_->fileMenuCommands().saveAs()->trigger();
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(answer.caption(), shell::errorCaption());
  EXPECT_TRUE(window_->book().modified());
  // A failed save under a new name must not move the window to that name: it still shows the old
  // file.
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("ROSTER.ROS")));
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

// A backup folder that cannot be made: a path through an ordinary file.
void blockBackups(const QTemporaryDir& folder) {
  QFile file(folder.filePath(QStringLiteral("not-a-folder")));
  // An ordinary file cannot hold a folder, so creating "backup" beneath it fails whatever the
  // user's permissions are.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  settings::writeDirectorySetting("Backup", folder.filePath(QStringLiteral("not-a-folder/backup")).toStdString());
}

// The same save is tried twice. No must give up the save with the file and the edits untouched;
// Yes must write without a backup. The second half relies on the first having left the edit
// unsaved.
TEST_F(ShellTest, AFailedBackupAsksWhetherToSaveWithoutOne) {
  blockBackups(folder_);
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  // Typing changes only the workbook, so these are still the bytes of the opened file.
  const QByteArray before = fileBytes();
  {
    MessageBoxAnswer answer(QMessageBox::No);
    window_->fileMenuCommands().save()->trigger();
    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(answer.caption(), shell::warningCaption());
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(window_->book().modified());
  }
  MessageBoxAnswer answer(QMessageBox::Yes);
  window_->fileMenuCommands().save()->trigger();
  EXPECT_TRUE(answer.seen());
  EXPECT_FALSE(window_->book().modified());
  EXPECT_NE(fileBytes(), before);
}

// When the save the close prompt asked for fails, the window stays open
// with the edits, and the message says why.
TEST_F(ShellTest, AFailedSaveFromTheClosePromptKeepsTheWindow) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  // Removing the save and putting a folder of the same name in its place makes the later write
  // fail, even after the user agrees to save.
  QFile::remove(savePath());
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ROSTER.ROS")));  // the target is now a folder
  // The file is gone from under the program: that is asked about first.
  MessageBoxAnswer answers({QMessageBox::Yes, QStringLiteral("保存"), QMessageBox::Ok});
  // The save failed, so closing would lose the edit; close() must therefore report false although
  // the user answered Yes.
  EXPECT_FALSE(window_->close());
  // The boxes come in a fixed order: 0 is the close prompt, 1 the question about the vanished
  // file, 2 the error. The count also guards the at() calls below.
  ASSERT_EQ(answers.count(), 3);
  EXPECT_EQ(answers.texts().at(1), shell::goneFromDiskText(shownSavePath()));
  EXPECT_EQ(answers.captions().at(2), shell::errorCaption());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, ASaveDroppedOnTheWindowOpensIt) {
  const QString other = folder_.filePath(QStringLiteral("OTHER.PMG"));
  // The sample differs from the open save in kind as well as in name, so the drop has to load
  // another sort of file.
  sample::SampleOptions options;
  options.kind = container::SaveKind::Playoffs;
  options.scale = sample::Scale::Small;
  ASSERT_TRUE(sample::writeSampleFile(other.toStdString(), options).ok());
  EXPECT_TRUE(dropFile(other));
  const QString opened = shell::windowTitleWithFile(QStringLiteral("OTHER.PMG"));
  // Waits for the caption instead of checking it at once, since the open may finish after dropFile
  // has returned. It stops as soon as the caption matches.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->windowTitle() == opened; }));
  // Repeats the comparison so that a failure prints the caption actually shown.
  EXPECT_EQ(window_->windowTitle(), opened);
}

TEST_F(ShellTest, AColumnDragKeepsTheRowsShown) {
  // A window this low cannot show all the rows, which gives the scroll bar a range to lose; the
  // ASSERT below confirms it.
  window_->resize(880, 200);
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  QCoreApplication::processEvents();
  shell::GridView* v = view(kPlayers);
  QScrollBar* bar = v->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  const int shown = bar->value();
  // The press and release reach the header while the bar is still at its end. That is the position
  // the later resize has to bring back after the bar was sent to 0.
  QTest::mousePress(v->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(v->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  bar->setValue(0);  // what a grid may do while its columns change
  v->horizontalHeader()->resizeSection(1, 140);
  EXPECT_EQ(bar->value(), shown);
  // Header section 1 is grid column 2, so the width set on the view must arrive in the grid under
  // that number.
  EXPECT_EQ(grid(kPlayers).columnWidth(2), 140);
}

TEST(TestMode, ShowsTheTestMenuAndTheLastLoadTime) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("T.ROS"));
  sample::SampleOptions options;
  options.scale = sample::Scale::Small;
  ASSERT_TRUE(sample::writeSampleFile(path.toStdString(), options).ok());
  // Written before the window is built, since its constructor is what the first checks look at.
  settings::writeDirectorySetting("Test", "1");
  {
    shell::MainWindow window;
    EXPECT_TRUE(window.menus().test->menuAction()->isVisible());
    ASSERT_NE(window.loadTimeButton(), nullptr);
    EXPECT_FALSE(window.loadTimeButton()->isHidden());
    // Before any load the button carries a plain caption; afterwards its text is the bare number
    // of milliseconds.
    EXPECT_EQ(window.loadTimeButton()->text(), QStringLiteral("设置"));
    ASSERT_TRUE(window.openPath(path));
    bool number = false;
    // toLongLong gives 0 for text that is no number, and a quick load may truly take 0 ms. The
    // flag checked next tells the two apart.
    EXPECT_EQ(window.loadTimeButton()->text().toLongLong(&number), window.book().lastLoadMilliseconds());
    EXPECT_TRUE(number);
  }
  settings::writeDirectorySetting("Test", "");
}

}  // namespace
}  // namespace shell_test
