// Open, save, close and exit, and the questions they ask.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "sample/sample_save.h"
#include "settings/directory_settings.h"

#include "shell/message_boxes.h"
#include "shell/window_texts.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;

TEST_F(ShellTest, ClosePromptCancelKeepsEverything) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(answer.text(), shell::closePromptText(savePath()));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, ClosePromptNoClosesWithoutWriting) {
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
  workbook::Workbook reopened;
  ASSERT_TRUE(reopened.open(savePath().toStdString()).ok());
  EXPECT_EQ(reopened.grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, NoEditNoPrompt) {
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_TRUE(window_->close());
  QTest::qWait(30);
  EXPECT_FALSE(answer.seen());
}

TEST_F(ShellTest, CloseCommandThenTheCloseBoxNamesThePathPutAside) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  window_->menus().close->trigger();
  EXPECT_FALSE(window_->tablePages()->isVisible());
  EXPECT_FALSE(window_->menus().save->isEnabled());
  EXPECT_EQ(window_->windowTitle(), shell::kWindowTitle);
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(answer.text(), QStringLiteral("关闭前是否保存至\"") + savePath() + QStringLiteral("\""));
}

TEST_F(ShellTest, ExitEndsWithoutAPromptAndWritesNothing) {
  const QByteArray before = fileBytes();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  MessageBoxAnswer answer(QMessageBox::Yes);
  window_->menus().exit->trigger();
  QTest::qWait(30);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(answer.seen());
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(ShellTest, ARefusedOpenIsShownAndTheOpenFileStays) {
  const QString bad = folder_.filePath(QStringLiteral("BROKEN.ROS"));
  {
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("short");
  }
  const int rows = grid(kPlayers).rowCount();
  const QString title = window_->windowTitle();
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(bad));
  MessageBoxAnswer answer(QMessageBox::Ok);
  window_->menus().open->trigger();
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(answer.caption(), QStringLiteral("信息："));
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_EQ(grid(kPlayers).rowCount(), rows);
  EXPECT_TRUE(window_->tablePages()->isVisible());
}

TEST_F(ShellTest, SaveClearsTheMarkAndSaveAsRenamesTheCaption) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  window_->menus().save->trigger();
  EXPECT_FALSE(window_->book().modified());
  const QString copy = folder_.filePath(QStringLiteral("COPY.ROS"));
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(copy));
  window_->menus().saveAs->trigger();
  EXPECT_TRUE(QFile::exists(copy));
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("COPY.ROS")));
}

TEST_F(ShellTest, AFailedWriteIsShownAndTheEditsStayMarked) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString unwritable = folder_.filePath(QStringLiteral("missing-folder/COPY.ROS"));
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(unwritable));
  MessageBoxAnswer answer(QMessageBox::Ok);
  window_->menus().saveAs->trigger();
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(answer.caption(), QStringLiteral("信息："));
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("ROSTER.ROS")));
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

// A backup folder that cannot be made: a path through an ordinary file.
void blockBackups(const QTemporaryDir& folder) {
  QFile file(folder.filePath(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  settings::writeDirectorySetting("Backup", folder.filePath(QStringLiteral("not-a-folder/backup")).toStdString());
}

TEST_F(ShellTest, AFailedBackupAsksWhetherToSaveWithoutOne) {
  blockBackups(folder_);
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QByteArray before = fileBytes();
  {
    MessageBoxAnswer answer(QMessageBox::No);
    window_->menus().save->trigger();
    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(answer.caption(), QStringLiteral("信息："));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(window_->book().modified());
  }
  MessageBoxAnswer answer(QMessageBox::Yes);
  window_->menus().save->trigger();
  EXPECT_TRUE(answer.seen());
  EXPECT_FALSE(window_->book().modified());
  EXPECT_NE(fileBytes(), before);
}

// When the save the close prompt asked for fails, the window stays open
// with the edits, and the message says why.
TEST_F(ShellTest, AFailedSaveFromTheClosePromptKeepsTheWindow) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  QFile::remove(savePath());
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ROSTER.ROS")));  // the target is now a folder
  // The file is gone from under the program: overwriting is asked first.
  MessageBoxAnswer answers({QMessageBox::Yes, QStringLiteral("覆盖"), QMessageBox::Ok});
  EXPECT_FALSE(window_->close());
  ASSERT_EQ(answers.count(), 3);
  EXPECT_EQ(answers.captions().at(2), QStringLiteral("信息："));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, ASaveDroppedOnTheWindowOpensIt) {
  const QString other = folder_.filePath(QStringLiteral("OTHER.PMG"));
  sample::SampleOptions options;
  options.kind = container::SaveKind::Playoffs;
  options.scale = sample::Scale::Small;
  ASSERT_TRUE(sample::writeSampleFile(other.toStdString(), options).ok());
  EXPECT_TRUE(dropFile(other));
  const QString opened = shell::windowTitleWithFile(QStringLiteral("OTHER.PMG"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->windowTitle() == opened; }));
  EXPECT_EQ(window_->windowTitle(), opened);
}

TEST_F(ShellTest, AColumnDragKeepsTheRowsShown) {
  window_->resize(880, 200);
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  QCoreApplication::processEvents();
  shell::GridView* v = view(kPlayers);
  QScrollBar* bar = v->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  const int shown = bar->value();
  QTest::mousePress(v->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(v->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  bar->setValue(0);  // what a grid may do while its columns change
  v->horizontalHeader()->resizeSection(1, 140);
  EXPECT_EQ(bar->value(), shown);
  EXPECT_EQ(grid(kPlayers).columnWidth(2), 140);
}

TEST(TestMode, ShowsTheTestMenuAndTheLastLoadTime) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("T.ROS"));
  sample::SampleOptions options;
  options.scale = sample::Scale::Small;
  ASSERT_TRUE(sample::writeSampleFile(path.toStdString(), options).ok());
  settings::writeDirectorySetting("Test", "1");
  {
    shell::MainWindow window;
    EXPECT_TRUE(window.menus().test->menuAction()->isVisible());
    ASSERT_NE(window.loadTimeButton(), nullptr);
    EXPECT_FALSE(window.loadTimeButton()->isHidden());
    EXPECT_EQ(window.loadTimeButton()->text(), QStringLiteral("设置"));
    ASSERT_TRUE(window.openPath(path));
    bool number = false;
    EXPECT_EQ(window.loadTimeButton()->text().toLongLong(&number), window.book().lastLoadMilliseconds());
    EXPECT_TRUE(number);
  }
  settings::writeDirectorySetting("Test", "");
}

}  // namespace
}  // namespace shell_test
