// The questions that keep work from being lost: opening another save over
// unsaved edits, overwriting a file another program changed, a file that
// may not be written, and the file dialogs that find saves whatever the
// letter case of their extension.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "container/file_io.h"
#include "sample/sample_save.h"
#include "shell/message_boxes.h"
#include "shell/window_status.h"
#include "shell/window_texts.h"
#include "shell_fixture.h"
#include "workbook/workbook.h"

namespace shell_test {
namespace {

// Each window test prepares the answers first, a scripted file dialog and a message box answer,
// and then triggers the action, because a question may come up while the action is still running.
// Afterwards it checks how many questions came and what they said, the window's title and modified
// flag, and the files on disk, which are read back through a separate workbook or as raw bytes.
// The file dialog tests need no window and look at the dialogs themselves.
constexpr int kPlayers = 1;

// The kind is not derived from the name, so callers must pass a matching pair. A failed write is
// reported but the path is still returned.
QString writeSave(const QTemporaryDir& folder, const QString& name, container::SaveKind kind) {
  const QString path = folder.filePath(name);
  sample::SampleOptions options;
  options.kind = kind;
  options.scale = sample::Scale::Small;
  EXPECT_TRUE(sample::writeSampleFile(path.toStdString(), options).ok());
  return path;
}

// An answer to the closing question and the two effects that are checked separately: what the
// window shows and what the first file holds.
struct OpenAnswerCase {
  const char* name;
  QMessageBox::StandardButton answer;
  bool opens;       // the other save is open afterwards
  bool savesFirst;  // the edits reached the first file on disk
};

void PrintTo(const OpenAnswerCase& c, std::ostream* out) { *out << c.name; }

// Adds nothing but the parameter, so that the plain tests can go on using the fixture without one.
class OpenWhileModified : public ShellTest, public ::testing::WithParamInterface<OpenAnswerCase> {};

TEST_P(OpenWhileModified, AsksTheClosingQuestionAndFollowsTheAnswer) {
  const OpenAnswerCase& c = GetParam();
  const QString other = writeSave(folder_, QStringLiteral("OTHER.PMG"), container::SaveKind::Playoffs);
  // Taken before the edit, to prove later that Cancel and No leave the file byte for byte as it
  // was.
  const QByteArray before = fileBytes();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  // Taken after the edit, so that it includes anything the title shows for unsaved work.
  const QString title = window_->windowTitle();
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(other));

  MessageBoxAnswer answer(c.answer);
  window_->fileMenuCommands().open()->trigger();

  // Exactly one question: after Yes, the save itself must not ask anything more.
  ASSERT_EQ(answer.count(), 1);
  EXPECT_EQ(answer.text(), shell::closePromptText(shownSavePath()));
  if (c.opens) {
    EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("OTHER.PMG")));
    EXPECT_FALSE(window_->book().modified());
  } else {
    EXPECT_EQ(window_->windowTitle(), title);
    EXPECT_TRUE(window_->book().modified());
    EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
    EXPECT_TRUE(window_->tablePages()->isVisible());
  }
  // A separate workbook reads the file itself, so the result does not depend on what the window
  // holds in memory.
  workbook::Workbook onDisk;
  ASSERT_TRUE(onDisk.open(savePath().toStdString()).ok());
  if (c.savesFirst) {
    EXPECT_EQ(onDisk.grid(kPlayers).cell(1, 1), "Edited");
  } else {
    EXPECT_EQ(fileBytes(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenWhileModified,
                         ::testing::Values(OpenAnswerCase{"CancelKeepsTheEdits", QMessageBox::Cancel, false, false},
                                           OpenAnswerCase{"NoDropsTheEdits", QMessageBox::No, true, false},
                                           OpenAnswerCase{"YesSavesThenOpens", QMessageBox::Yes, true, true}),
                         [](const ::testing::TestParamInfo<OpenAnswerCase>& param) { return param.param.name; });

TEST_F(ShellTest, OpenWithoutEditsAsksNothing) {
  const QString other = writeSave(folder_, QStringLiteral("OTHER.PMG"), container::SaveKind::Playoffs);
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(other));
  // Cancel is the answer that would stop the open, so an unexpected question would also show in
  // the title.
  MessageBoxAnswer answer(QMessageBox::Cancel);
  window_->fileMenuCommands().open()->trigger();
  QTest::qWait(30);
  EXPECT_FALSE(answer.seen());
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("OTHER.PMG")));
}

// Yes, then a save that fails: the message says why, and nothing is
// replaced.
TEST_F(ShellTest, AFailedSaveBeforeOpeningKeepsTheEditsAndTheOpenFile) {
  const QString other = writeSave(folder_, QStringLiteral("OTHER.PMG"), container::SaveKind::Playoffs);
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();
  // The file has to go before a folder can take its name. With a folder in its place, the save has
  // no file it could write.
  QFile::remove(savePath());
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ROSTER.ROS")));  // the target is now a folder
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(other));
  // The file is gone from under the program: that is asked about first.
  MessageBoxAnswer answers({QMessageBox::Yes, QStringLiteral("保存"), QMessageBox::Ok});
  window_->fileMenuCommands().open()->trigger();
  ASSERT_EQ(answers.count(), 3);
  // Index 1 is the second box. A folder where the file was counts as the file being gone.
  EXPECT_EQ(answers.texts().at(1), shell::goneFromDiskText(shownSavePath()));
  EXPECT_EQ(answers.captions().at(2), shell::errorCaption());
  // The old title shows that the failed save also stopped the open, so the edits are still in the
  // window.
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, ADropWhileModifiedAsksToo) {
  const QString other = writeSave(folder_, QStringLiteral("OTHER.PMG"), container::SaveKind::Playoffs);
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();
  MessageBoxAnswer answer(QMessageBox::Cancel);
  // The path comes with the drop, so no file dialog is scripted here.
  EXPECT_TRUE(dropFile(other));
  // The question may come up only after the drop has returned, so the event loop has to run until
  // it is seen.
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.seen(); }));
  EXPECT_EQ(answer.text(), shell::closePromptText(shownSavePath()));
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

// Each dialog says what it picks; "比较…" starts beside the open save, and
// leaves the open dialog's memory alone.
TEST(SaveFileDialog, OpenAndCompareSayWhatTheyPickAndCompareStartsBesideTheOpenSave) {
  QTemporaryDir saves;
  QTemporaryDir other;
  ASSERT_TRUE(saves.isValid() && other.isValid());
  shell::FileDialogs dialogs;
  dialogs.setInitialFolder(saves.path());
  const std::unique_ptr<QFileDialog> open = dialogs.makeOpenDialog(nullptr);
  EXPECT_EQ(open->windowTitle(), QStringLiteral("选择要打开的存档"));
  // No such file exists; only its folder matters for where the dialog starts. The name has a space
  // and characters outside ASCII.
  const QString openSave = QDir(other.path()).filePath(QStringLiteral("名单 一.ROS"));
  const std::unique_ptr<QFileDialog> compare = dialogs.makeCompareDialog(nullptr, openSave);
  EXPECT_EQ(compare->windowTitle(), QStringLiteral("选择要比较的存档"));
  // Canonical paths are compared because a temporary folder may be reached through a symbolic
  // link.
  EXPECT_EQ(QDir(compare->directory()).canonicalPath(), QDir(other.path()).canonicalPath());
  // Neither dialog was accepted, so no path may have been remembered.
  EXPECT_TRUE(dialogs.lastPath().isEmpty());
  // A new open dialog still starts in its own folder after the comparison dialog was made for
  // another.
  EXPECT_EQ(QDir(dialogs.makeOpenDialog(nullptr)->directory()).canonicalPath(), QDir(saves.path()).canonicalPath());
}

// The program's own open dialog lists saves whatever the case of their
// extension, and nothing else.
TEST(SaveFileDialog, ListsExtensionsInAnyLetterCase) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Written in sorted order, as it is compared with a sorted list below.
  const QStringList saves{QStringLiteral("a.ROS"), QStringLiteral("b.ros"), QStringLiteral("c.Ros"),
                          QStringLiteral("d.pmg")};
  // The two extra names must stay hidden. "f.ROSX" begins like a wanted extension and would slip
  // through a filter that compared only the beginning.
  for (const QString& name : saves + QStringList{QStringLiteral("e.txt"), QStringLiteral("f.ROSX")}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  shell::FileDialogs dialogs;
  dialogs.setInitialFolder(folder.path());
  const std::unique_ptr<QFileDialog> dialog = dialogs.makeOpenDialog(nullptr);
  // Qt's own dialog is made of widgets, which lets the test find its list by object name; a native
  // dialog has none to search.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->show();
  auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
  ASSERT_NE(list, nullptr);
  // Reads the list afresh on each call, because Qt's file model fills in the folder in the
  // background. The names are sorted so that the view's order does not matter.
  const auto shown = [&] {
    QStringList names;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
      names << list->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
  };
  // Waits for at least four names rather than exactly four, so that an extra one fails the
  // comparison below instead of running out the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown().size() >= saves.size(); }));
  QTest::qWait(50);  // anything listed late would show now
  EXPECT_EQ(shown(), saves);
}

// Another program writes the save after it was opened.
void changeOnDisk(const QString& path) {
  QFile file(path);
  // A failure here only leaves this helper; the calling test carries on. The appended byte alters
  // both the size and the contents, and the file is closed on return, before the test reads it.
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("!");
}

// The button is given by its label in UTF-8. With both flags false nothing may be written and the
// edits stay unsaved.
struct ChangedFileCase {
  const char* name;
  const char* button;
  bool overwrites;  // the edits replace the other program's file
  bool savesCopy;   // the edits go to the copy
};

void PrintTo(const ChangedFileCase& c, std::ostream* out) { *out << c.name; }

class ChangedOnDisk : public ShellTest, public ::testing::WithParamInterface<ChangedFileCase> {};

// The outside change comes after the edit in the window, so both sides hold work that the other
// lacks.
TEST_P(ChangedOnDisk, SaveAsksBeforeOverwriting) {
  const ChangedFileCase& c = GetParam();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  changeOnDisk(savePath());
  // Read after the outside change: this is the version that must survive, either in place or in
  // the backup.
  const QByteArray theirs = fileBytes();
  const QString copy = folder_.filePath(QStringLiteral("COPY.ROS"));
  // Set in every case, though only the save-as answer leads to a copy.
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(copy));

  MessageBoxAnswer answer(QString::fromUtf8(c.button));
  window_->fileMenuCommands().save()->trigger();

  ASSERT_EQ(answer.count(), 1);
  EXPECT_EQ(answer.text(), shell::changedOnDiskText(shownSavePath()));
  if (c.overwrites) {
    workbook::Workbook onDisk;
    ASSERT_TRUE(onDisk.open(savePath().toStdString()).ok());
    EXPECT_EQ(onDisk.grid(kPlayers).cell(1, 1), "Edited");
    // Their file lives on in the backup, byte for byte.
    const QFileInfoList backups = QDir(folder_.filePath(QStringLiteral("backup"))).entryInfoList(QDir::Files);
    // There must be a single backup, and its bytes must be the other program's version rather than
    // the one that was opened.
    ASSERT_EQ(backups.size(), 1);
    QFile backup(backups.front().filePath());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), theirs);
  } else {
    EXPECT_EQ(fileBytes(), theirs);
  }
  // The copy did not exist before, so its presence alone tells whether it was written.
  EXPECT_EQ(QFile::exists(copy), c.savesCopy);
  if (c.savesCopy) {
    workbook::Workbook onDisk;
    ASSERT_TRUE(onDisk.open(copy.toStdString()).ok());
    EXPECT_EQ(onDisk.grid(kPlayers).cell(1, 1), "Edited");
    // After saving to the copy, the window goes on with that file.
    EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("COPY.ROS")));
  }
  // Either way of writing clears the mark. For Cancel both flags are false, so the workbook must
  // still be modified.
  EXPECT_EQ(window_->book().modified(), !c.overwrites && !c.savesCopy);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedOnDisk,
                         ::testing::Values(ChangedFileCase{"OverwriteReplacesTheirFile", "覆盖", true, false},
                                           ChangedFileCase{"SaveAsKeepsBoth", "另存为", false, true},
                                           ChangedFileCase{"CancelWritesNothing", "取消", false, false}),
                         [](const ::testing::TestParamInfo<ChangedFileCase>& param) { return param.param.name; });

// A save deleted since Open says so; saving writes it again where it was,
// with no backup, as there was nothing left to keep.
TEST_F(ShellTest, ADeletedSaveSaysSoAndIsWrittenAgainWithoutABackup) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  ASSERT_TRUE(QFile::remove(savePath()));
  MessageBoxAnswer answer(QStringLiteral("保存"));
  window_->fileMenuCommands().save()->trigger();
  ASSERT_EQ(answer.count(), 1);
  EXPECT_EQ(answer.text(), shell::goneFromDiskText(shownSavePath()));
  workbook::Workbook onDisk;
  ASSERT_TRUE(onDisk.open(savePath().toStdString()).ok());
  EXPECT_EQ(onDisk.grid(kPlayers).cell(1, 1), "Edited");
  // Listing a folder that does not exist gives an empty list, so this holds whether or not the
  // backup folder was made.
  EXPECT_TRUE(QDir(folder_.filePath(QStringLiteral("backup"))).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(window_->windowStatus()->currentMessage(), QStringLiteral("已保存（没有备份）"));
  EXPECT_FALSE(window_->book().modified());
}

// The program's own saves do not count as changes by another.
TEST_F(ShellTest, SavingTwiceAsksNothing) {
  // One answer covers both saves. The first save changes the file on disk, so what the program
  // remembers of the file must be renewed then, or the second save would take it for someone
  // else's change.
  MessageBoxAnswer answer(QMessageBox::Cancel);
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("First"));
  window_->fileMenuCommands().save()->trigger();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Second"));
  window_->fileMenuCommands().save()->trigger();
  QTest::qWait(30);
  EXPECT_FALSE(answer.seen());
  EXPECT_FALSE(window_->book().modified());
}

// A file the program may not write: shown and editable, "保存" off with a
// note saying why, "另存为" works and ends the mode.
TEST_F(ShellTest, AFileThatMayNotBeWrittenOpensReadOnly) {
  const QString locked = writeSave(folder_, QStringLiteral("LOCKED.ROS"), container::SaveKind::Roster);
  {
    // The refusal is simulated for as long as this object lives, so the test does not depend on
    // the user's real permissions. The open must happen inside the block, and the block must end
    // before the copy is written.
    const container::ScopedFileFailure denied(container::FileStep::OpenForWriting, EACCES);
    ASSERT_TRUE(window_->openPath(locked));
  }
  EXPECT_TRUE(window_->tablePages()->isVisible());
  // The refusal has already ended here, yet saving is still off: the mode was settled when the
  // file was opened.
  EXPECT_FALSE(window_->fileMenuCommands().save()->isEnabled());
  EXPECT_TRUE(window_->fileMenuCommands().saveAs()->isEnabled());
  ASSERT_NE(window_->readOnlyNote(), nullptr);
  EXPECT_TRUE(window_->readOnlyNote()->isVisible());
  EXPECT_TRUE(window_->readOnlyNote()->text().contains(QStringLiteral("另存为")));

  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  // The mode restricts saving, not editing.
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
  const QString copy = folder_.filePath(QStringLiteral("COPY.ROS"));
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(copy));
  window_->fileMenuCommands().saveAs()->trigger();
  EXPECT_TRUE(QFile::exists(copy));
  // The window now works on the copy, which may be written, so the plain save is available again
  // and the note disappears.
  EXPECT_TRUE(window_->fileMenuCommands().save()->isEnabled());
  EXPECT_FALSE(window_->readOnlyNote()->isVisible());
  EXPECT_FALSE(window_->book().modified());
}

// The question before closing, answered Yes, saves a read-only file
// elsewhere rather than failing.
TEST_F(ShellTest, YesBeforeClosingAReadOnlyFileSavesItElsewhere) {
  const QString locked = writeSave(folder_, QStringLiteral("LOCKED.ROS"), container::SaveKind::Roster);
  {
    const container::ScopedFileFailure denied(container::FileStep::OpenForWriting, EACCES);
    ASSERT_TRUE(window_->openPath(locked));
  }
  // Read through a lambda called on the spot, so the result can be const. A failed read gives
  // empty bytes, which the comparison at the end would not match.
  const QByteArray before = [&] {
    QFile file(locked);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString copy = folder_.filePath(QStringLiteral("COPY.ROS"));
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(copy));
  // A single Yes is enough; the place to save comes from the scripted dialog.
  MessageBoxAnswer answer(QMessageBox::Yes);
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(QFile::exists(copy));
  QFile file(locked);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The simulated refusal is over by the time of closing, so a write to the locked file would
  // succeed and show up here as a difference.
  EXPECT_EQ(file.readAll(), before);
}

}  // namespace
}  // namespace shell_test
