// The questions that keep work from being lost: opening another save over
// unsaved edits, and the file dialogs that find saves whatever the letter
// case of their extension.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTabWidget>
#include <QTest>

#include "sample/sample_save.h"
#include "shell/message_boxes.h"
#include "shell/window_texts.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;

QString writeSave(const QTemporaryDir& folder, const QString& name, container::SaveKind kind) {
  const QString path = folder.filePath(name);
  sample::SampleOptions options;
  options.kind = kind;
  options.scale = sample::Scale::Small;
  EXPECT_TRUE(sample::writeSampleFile(path.toStdString(), options).ok());
  return path;
}

struct OpenAnswerCase {
  const char* name;
  QMessageBox::StandardButton answer;
  bool opens;       // the other save is open afterwards
  bool savesFirst;  // the edits reached the first file on disk
};

void PrintTo(const OpenAnswerCase& c, std::ostream* out) { *out << c.name; }

class OpenWhileModified : public ShellTest, public ::testing::WithParamInterface<OpenAnswerCase> {};

TEST_P(OpenWhileModified, AsksTheClosingQuestionAndFollowsTheAnswer) {
  const OpenAnswerCase& c = GetParam();
  const QString other = writeSave(folder_, QStringLiteral("OTHER.PMG"), container::SaveKind::Playoffs);
  const QByteArray before = fileBytes();
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(other));

  MessageBoxAnswer answer(c.answer);
  window_->menus().open->trigger();

  ASSERT_EQ(answer.count(), 1);
  EXPECT_EQ(answer.text(), shell::closePromptText(savePath()));
  if (c.opens) {
    EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("OTHER.PMG")));
    EXPECT_FALSE(window_->book().modified());
  } else {
    EXPECT_EQ(window_->windowTitle(), title);
    EXPECT_TRUE(window_->book().modified());
    EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
    EXPECT_TRUE(window_->tablePages()->isVisible());
  }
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
  MessageBoxAnswer answer(QMessageBox::Cancel);
  window_->menus().open->trigger();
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
  QFile::remove(savePath());
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ROSTER.ROS")));  // the target is now a folder
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(other));
  MessageBoxAnswer answers({QMessageBox::Yes, QMessageBox::Ok});
  window_->menus().open->trigger();
  ASSERT_EQ(answers.count(), 2);
  EXPECT_EQ(answers.captions().at(1), shell::messageCaption());
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

TEST_F(ShellTest, ADropWhileModifiedAsksToo) {
  const QString other = writeSave(folder_, QStringLiteral("OTHER.PMG"), container::SaveKind::Playoffs);
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_TRUE(dropFile(other));
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.seen(); }));
  EXPECT_EQ(answer.text(), shell::closePromptText(savePath()));
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
}

// The program's own open dialog lists saves whatever the case of their
// extension, and nothing else.
TEST(SaveFileDialog, ListsExtensionsInAnyLetterCase) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList saves{QStringLiteral("a.ROS"), QStringLiteral("b.ros"), QStringLiteral("c.Ros"),
                          QStringLiteral("d.pmg")};
  for (const QString& name : saves + QStringList{QStringLiteral("e.txt"), QStringLiteral("f.ROSX")}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  shell::FileDialogs dialogs;
  dialogs.setInitialFolder(folder.path());
  const std::unique_ptr<QFileDialog> dialog = dialogs.makeOpenDialog(nullptr);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->show();
  auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
  ASSERT_NE(list, nullptr);
  const auto shown = [&] {
    QStringList names;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
      names << list->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown().size() >= saves.size(); }));
  QTest::qWait(50);  // anything listed late would show now
  EXPECT_EQ(shown(), saves);
}

}  // namespace
}  // namespace shell_test
