// Choosing the interface language: the window, its tool windows, its message
// boxes and Qt's own buttons follow at once, and the choice is kept.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "settings/directory_settings.h"
#include "settings/interface_language.h"
#include "shell/grid_model.h"
#include "shell/grid_view.h"
#include "shell/main_window.h"
#include "shell/mass_edit_command.h"
#include "shell/mass_edit_dialog.h"
#include "shell/message_boxes.h"
#include "shell/page_catalog.h"
#include "shell/row_filter_bar.h"
#include "shell/settings_window.h"
#include "shell/table_page.h"
#include "shell/title_completer.h"
#include "shell/tool_menus.h"
#include "shell/translators.h"
#include "shell/ui_text.h"
#include "shell/window_texts.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using settings::InterfaceLanguage;

// Drives a real main window through language switches and compares the strings it shows with
// literals in both languages. chooseFromMenu triggers the menu action and then drains posted
// events, so the checks after it see updated widgets. closePromptButton and openDamagedSave raise
// message boxes, answered by a MessageBoxAnswer built beforehand, and leave the captured texts in
// the fixture's fields for the test body to compare. The chosen language outlives a test, so
// TearDown returns to Chinese. Pages and grid columns count from 1 here, tabs and header sections
// from 0.
constexpr int kPlayers = 1;

class LanguageTest : public ShellTest {
 protected:
  void TearDown() override {
    // Runs even when a test stopped at a failed ASSERT, so later tests in this process that
    // compare Chinese texts do not inherit English.
    shell::chooseLanguage(InterfaceLanguage::Chinese);
    // Delivers the posted language change now, before the base class's TearDown has its turn.
    QCoreApplication::processEvents();
    ShellTest::TearDown();
  }

  // Chooses a language the way a user does, from "设置(&S)".
  void chooseFromMenu(const QString& item) {
    // findChild matches object names, not shown texts, so the same lookup works whichever language
    // is on.
    auto* menu = window_->menus().settings->findChild<QMenu*>(QStringLiteral("语言 / Language"));
    ASSERT_NE(menu, nullptr);
    auto* action = menu->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr);
    action->trigger();
    // Qt posts the change to every window.
    QCoreApplication::processEvents();
  }

  // Returns the text of the prompt's first button and keeps its message in promptText_. If no box
  // came up both are empty, so the caller's comparison fails instead of reading a missing entry.
  QString closePromptButton() {
    // Must exist before the question is asked, as the call blocks until the box is answered.
    // Cancel leaves the open file as it is for the checks that follow.
    MessageBoxAnswer answer(QMessageBox::Cancel);
    shell::askSaveBeforeClose(window_.get(), QStringLiteral("ROSTER.ROS"));
    EXPECT_TRUE(answer.seen());
    promptText_ = answer.seen() ? answer.text() : QString();
    return answer.seen() ? answer.buttonTexts().value(0) : QString();
  }

  // The header text of a grid column as the page's view shows it.
  QString columnTitle(int page, int column) {
    // Grid column 1 is header section 0, so column 289 is read from section 288.
    return window_->gridView(page)->gridModel()->headerData(column - 1, Qt::Horizontal).toString();
  }

  // Opens a file too short to be a save: the message box it brings.
  void openDamagedSave() {
    const QString path = folder_.filePath(QStringLiteral("BAD.ROS"));
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a save");
    // Closing flushes QFile's buffer, so openPath finds all ten bytes on disk.
    bad.close();
    MessageBoxAnswer answer(QMessageBox::Ok);
    EXPECT_FALSE(window_->openPath(path));
    // Guards the reads below. Should it fail, errorText_ and errorDetail_ keep what an earlier
    // call left in them.
    ASSERT_EQ(answer.count(), 1);
    errorText_ = answer.text();
    errorDetail_ = answer.detailedTexts().front();
  }

  // Message of the latest close prompt; closePromptButton has to run before it is read.
  QString promptText_;
  // Main text and detailed text of the latest refused open, written by openDamagedSave.
  QString errorText_;
  QString errorDetail_;
};

// The tool windows stay open through both switches and the pointers to them are taken before the
// first, so the checks prove that existing widgets are retranslated in place.
TEST_F(LanguageTest, EnglishAtOnceThenChineseAgainWithoutARestart) {
  shell::SettingsWindow* folders = shell::showSettingsWindow(window_.get());
  auto* reset = folders->findChild<QPushButton*>(QStringLiteral("重置目录"));
  ASSERT_NE(reset, nullptr);

  shell::showUserGuide(window_.get());
  auto* guide = window_->findChild<QTextBrowser*>(QStringLiteral("教程"));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->documentTitle(), QStringLiteral("Corvane 教程"));

  chooseFromMenu(QStringLiteral("English"));
  EXPECT_EQ(settings::storedInterfaceLanguage(), InterfaceLanguage::English);
  EXPECT_EQ(guide->documentTitle(), QStringLiteral("Corvane user guide"));
  EXPECT_EQ(window_->menus().file->title(), QStringLiteral("&File"));
  EXPECT_EQ(window_->fileMenuCommands().open()->text(), QStringLiteral("Open"));
  EXPECT_EQ(window_->menus().settings->title(), QStringLiteral("&Settings"));
  EXPECT_EQ(window_->editCommands().copyRowsAction()->text(), QStringLiteral("Copy rows"));
  EXPECT_EQ(window_->tablePages()->tabText(0), QStringLiteral("Players"));
  // Tab 27 belongs to page 28, as tabs count from 0.
  EXPECT_EQ(window_->tablePages()->tabText(27), QStringLiteral("Hall of Fame"));
  EXPECT_EQ(columnTitle(1, 1), QStringLiteral("Last name"));
  EXPECT_EQ(columnTitle(1, 289), QStringLiteral("Anim: Shot: Free throw"));
  EXPECT_EQ(columnTitle(10, 8), QStringLiteral("Away"));
  EXPECT_EQ(reset->text(), QStringLiteral("Reset folders"));
  EXPECT_EQ(folders->windowTitle(), QStringLiteral("Settings"));
  // The caption is the same in both languages; the file's label is not.
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("ROSTER.ROS")));
  EXPECT_TRUE(window_->windowTitle().startsWith(shell::kWindowTitle));
  EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral("Current save: ROSTER.ROS")));
  EXPECT_EQ(closePromptButton(), QStringLiteral("Cancel"));
  EXPECT_EQ(promptText_, QStringLiteral("Save to \"ROSTER.ROS\" before closing?"));
  openDamagedSave();
  EXPECT_TRUE(
      errorText_.startsWith(QStringLiteral("This file is not an NBA 2K12 save, or it is damaged: \"BAD.ROS\".")))
      << errorText_.toStdString();
  // "not a save" is 10 characters of one byte each, hence the length in the message.
  EXPECT_TRUE(errorDetail_.startsWith(QStringLiteral("The file is 10 bytes long"))) << errorDetail_.toStdString();

  chooseFromMenu(QStringLiteral("中文"));
  EXPECT_EQ(settings::storedInterfaceLanguage(), InterfaceLanguage::Chinese);
  EXPECT_EQ(window_->menus().file->title(), QStringLiteral("文件(&F)"));
  EXPECT_EQ(window_->fileMenuCommands().open()->text(), QStringLiteral("打开"));
  EXPECT_EQ(window_->tablePages()->tabText(0), QStringLiteral("球员"));
  EXPECT_EQ(columnTitle(1, 1), QStringLiteral("姓"));
  EXPECT_EQ(columnTitle(1, 289), QStringLiteral("姿.投篮.罚球"));
  EXPECT_EQ(reset->text(), QStringLiteral("重置目录"));
  EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral("当前存档：ROSTER.ROS")));
  // Qt's own buttons speak Chinese with the Chinese interface.
  EXPECT_EQ(closePromptButton(), QStringLiteral("取消"));
  EXPECT_EQ(promptText_, QStringLiteral("关闭前是否保存至\"ROSTER.ROS\""));
  openDamagedSave();
  EXPECT_TRUE(errorText_.startsWith(QStringLiteral("这个文件不是 NBA 2K12 存档，或已损坏：“BAD.ROS”。")))
      << errorText_.toStdString();
  EXPECT_TRUE(errorDetail_.startsWith(QStringLiteral("文件长 10 字节"))) << errorDetail_.toStdString();
  // The guide has been open all along, so its document has to follow the switch back too.
  EXPECT_EQ(guide->documentTitle(), QStringLiteral("Corvane 教程"));
  guide->close();
  folders->close();
}

// Every page name of the core has its English name, so no tab stays Chinese.
// The filter's title completion and the mass edit's column choosers offer
// the titles the grid shows.
TEST_F(LanguageTest, FilterAndMassEditOfferTitlesInTheInterfaceLanguage) {
  // Reads the completion model afresh on each call, so the one lambda serves before and after the
  // switch. The filter bar lives as long as its page and has to follow the language while in use.
  const auto offered = [this] {
    const QAbstractItemModel* titles = window_->tablePage(kPlayers)->rowFilter()->completer()->completer()->model();
    QStringList texts;
    for (int row = 0; row < titles->rowCount(); ++row) texts << titles->index(row, 0).data().toString();
    return texts;
  };
  // Builds a new dialog on each call and never shows it; its column titles therefore come from the
  // language in force when it is constructed.
  const auto chooser = [this] {
    shell::MassEditDialog dialog(window_->history(), kPlayers,
                                 window_->findChild<shell::MassEditCommand*>()->scopesOfCurrentPage());
    QStringList texts;
    for (int i = 0; i < dialog.columnBox()->count(); ++i) texts << dialog.columnBox()->itemText(i);
    return texts;
  };
  EXPECT_TRUE(offered().contains(QStringLiteral("身高")));
  EXPECT_TRUE(chooser().contains(QStringLiteral("身高")));

  chooseFromMenu(QStringLiteral("English"));
  EXPECT_TRUE(offered().contains(QStringLiteral("Height")));
  // The Chinese title must be gone as well: titles added beside the old ones would pass the check
  // above.
  EXPECT_FALSE(offered().contains(QStringLiteral("身高")));
  const QStringList english = chooser();
  EXPECT_TRUE(english.contains(QStringLiteral("Height")));
  EXPECT_FALSE(english.contains(QStringLiteral("身高")));
}

TEST_F(LanguageTest, EveryTabHasAnEnglishName) {
  chooseFromMenu(QStringLiteral("English"));
  for (int page = 1; page <= container::kPageCount; ++page) {
    // Qt's tr falls back to the source text when a translation is missing, so a page without an
    // English name would show the same text as tabTextOf and fail here, with its number printed.
    EXPECT_NE(window_->tablePages()->tabText(page - 1), shell::tabTextOf(page)) << page;
    EXPECT_EQ(window_->tablePages()->tabText(page - 1), shell::tabCaptionOf(page));
  }
}

// A count in English is singular for one and plural otherwise; Chinese has
// one form.
TEST(LanguageCounts, EnglishCountsAreSingularForOne) {
  // One phrase with a count: source is the Chinese text used as the translation key, and the other
  // two are the results expected for n.
  struct Count {
    const char* source;
    int n;
    const char* english;
    const char* chinese;
  };
  const Count counts[] = {
      {"发现 %n 处问题。", 1, "1 problem found.", "发现 1 处问题。"},
      {"发现 %n 处问题。", 3, "3 problems found.", "发现 3 处问题。"},
      {"共 %n 处不同。", 1, "1 difference.", "共 1 处不同。"},
      {"共 %n 处不同。", 2, "2 differences.", "共 2 处不同。"},
      {"粘贴超出了最后一行：%n 行没有粘贴", 1, "The paste went past the last row: 1 row was left out",
       "粘贴超出了最后一行：1 行没有粘贴"},
      {"粘贴超出了最后一行：%n 行没有粘贴", 4, "The paste went past the last row: 4 rows were left out",
       "粘贴超出了最后一行：4 行没有粘贴"},
  };
  for (const Count& count : counts) {
    // Both languages are applied for every entry, with no window needed. Chinese comes last, so
    // the loop leaves the process in the language the other tests expect.
    shell::applyLanguage(InterfaceLanguage::English);
    // The third argument picks the plural form and replaces %n: with 1 the first source gives "1
    // problem found.", with 3 it gives "3 problems found."
    EXPECT_EQ(shell::Text::tr(count.source, nullptr, count.n), QString::fromUtf8(count.english));
    shell::applyLanguage(InterfaceLanguage::Chinese);
    EXPECT_EQ(shell::Text::tr(count.source, nullptr, count.n), QString::fromUtf8(count.chinese));
  }
}

}  // namespace
}  // namespace shell_test
