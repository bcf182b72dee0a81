// "工具" → "脚本…": a recipe run from the window is one step of the history
// (one "撤销" takes the whole run back) and tints what it changed; a
// failing or stopped script changes nothing and shows its line; the list
// offers every shipped recipe and the scripts folder's.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "settings/scripts_folder.h"
#include "shell/recipes/code_editor.h"
#include "shell/recipes/recipe_commands.h"
#include "shell/recipes/recipe_dialog.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;
constexpr int kBirthYear = 19;  // "出生年"

class RecipeWindowTest : public ShellTest {
 protected:
  shell::RecipeDialog& dialog() { return window_->recipeCommands().dialog(); }
  bool run(const QString& script) {
    dialog().editor()->setPlainText(script);
    return dialog().runScript();
  }
};

TEST_F(RecipeWindowTest, ARunIsOneUndoStepAndTintsWhatItChanged) {
  ASSERT_EQ(grid(kPlayers).cell(0, kBirthYear), "出生年");
  std::vector<std::string> before;
  for (int row = 1; row <= 5; ++row) before.push_back(grid(kPlayers).cell(row, kBirthYear));
  const int steps = window_->history().stack().count();
  ASSERT_TRUE(
      run(QStringLiteral("for r in rows('players', '序号 < 5') do r['出生年'] = 1980 end\n"
                         "row('players', 5)['出生年'] = 99999")));
  // Rows 1 to 5 hold records 0 to 4.
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(grid(kPlayers).cell(row, kBirthYear), "1980") << row;
  EXPECT_EQ(window_->history().stack().count(), steps + 1);
  EXPECT_TRUE(window_->book().modified());
  EXPECT_TRUE(window_->history().changedCells().contains(kPlayers, grid(kPlayers), 1, kBirthYear));
  // The value its check refused is listed with the reason.
  ASSERT_EQ(dialog().putBack()->topLevelItemCount(), 1);
  EXPECT_TRUE(dialog().putBack()->topLevelItem(0)->text(3).startsWith(QStringLiteral("99999 → ")));

  window_->history().undo();
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(grid(kPlayers).cell(row, kBirthYear), before[row - 1]) << row;
  EXPECT_FALSE(window_->book().modified());
  window_->history().redo();
  EXPECT_EQ(grid(kPlayers).cell(1, kBirthYear), "1980");
}

TEST_F(RecipeWindowTest, AFailingScriptChangesNothingAndShowsItsLine) {
  const std::string before = grid(kPlayers).cell(1, kBirthYear);
  const int steps = window_->history().stack().count();
  EXPECT_FALSE(run(QStringLiteral("row('players', 0)['出生年'] = 1970\n\nos.execute('rm -rf /')")));
  EXPECT_EQ(grid(kPlayers).cell(1, kBirthYear), before);
  EXPECT_EQ(window_->history().stack().count(), steps);
  EXPECT_FALSE(window_->book().modified());
  EXPECT_TRUE(dialog().output()->toPlainText().contains(QStringLiteral(":3: os.execute is withheld from scripts")))
      << dialog().output()->toPlainText().toStdString();
  EXPECT_EQ(dialog().editor()->textCursor().blockNumber(), 2);
}

TEST_F(RecipeWindowTest, StopEndsARunningScriptAndChangesNothing) {
  const std::string before = grid(kPlayers).cell(1, kBirthYear);
  // The click reaches the button through the hold on the window's input.
  QTimer::singleShot(300, [this] { QTest::mouseClick(dialog().stopButton(), Qt::LeftButton); });
  EXPECT_FALSE(run(QStringLiteral("row('players', 0)['出生年'] = 1970\nwhile true do end")));
  EXPECT_TRUE(dialog().output()->toPlainText().contains(QStringLiteral("stopped at the user's request")))
      << dialog().output()->toPlainText().toStdString();
  EXPECT_EQ(grid(kPlayers).cell(1, kBirthYear), before);
  EXPECT_FALSE(window_->book().modified());
  EXPECT_FALSE(dialog().running());
}

TEST_F(RecipeWindowTest, ListsEveryShippedRecipeAndTheScriptsFolders) {
  QStringList listed;
  for (int i = 0; i < dialog().recipes()->count(); ++i) listed << dialog().recipes()->item(i)->text();
  const QStringList shipped = QDir(QStringLiteral(CORVANE_SOURCE_DIR "/recipes")).entryList({QStringLiteral("*.lua")});
  ASSERT_GE(shipped.size(), 8);
  for (const QString& name : shipped)
    EXPECT_TRUE(listed.filter(name).size() == 1) << name.toStdString() << " is not offered";

  const QString folder = folder_.filePath(QStringLiteral("scripts"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile own(folder + QStringLiteral("/mine.lua"));
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("-- my own\nprint('hello')\n");
  own.close();
  settings::setScriptsFolder(folder);
  dialog().fillRecipes();
  const QList<QListWidgetItem*> mine = dialog().recipes()->findItems(QStringLiteral("mine.lua"), Qt::MatchExactly);
  ASSERT_EQ(mine.size(), 1);
  EXPECT_EQ(mine.front()->toolTip(), QStringLiteral("my own"));
  settings::setScriptsFolder(QString());
}

}  // namespace
}  // namespace shell_test
