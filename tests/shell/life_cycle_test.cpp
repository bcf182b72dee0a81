// Open, save, close and exit, and the questions they ask.
#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTest>

#include "shell/message_boxes.h"
#include "shell/window_texts.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;

// Open and save-as paths come from the test instead of a dialog.
class ScriptedDialogs : public shell::FileDialogs {
 public:
  explicit ScriptedDialogs(QString path) : path_(std::move(path)) {}
  std::optional<QString> chooseOpenPath(QWidget*) override { return path_; }
  std::optional<QString> chooseSaveAsPath(QWidget*, container::SaveKind, const QString&) override { return path_; }

 private:
  QString path_;
};

TEST_F(ShellTest, ClosePromptCancelKeepsEverything) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(answer.text(), shell::ClosePromptText(savePath()));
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
  EXPECT_EQ(window_->windowTitle(), shell::WindowTitleWithFile(QStringLiteral("COPY.ROS")));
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
  EXPECT_EQ(window_->windowTitle(), shell::WindowTitleWithFile(QStringLiteral("ROSTER.ROS")));
}

}  // namespace
}  // namespace shell_test
