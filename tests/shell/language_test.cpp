// Choosing the interface language: the window, its tool windows, its message
// boxes and Qt's own buttons follow at once, and the choice is kept.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "settings/directory_settings.h"
#include "settings/interface_language.h"
#include "shell/message_boxes.h"
#include "shell/page_catalog.h"
#include "shell/settings_window.h"
#include "shell/translators.h"
#include "shell/window_texts.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using settings::InterfaceLanguage;

class LanguageTest : public ShellTest {
 protected:
  void TearDown() override {
    shell::chooseLanguage(InterfaceLanguage::Chinese);
    QCoreApplication::processEvents();
    ShellTest::TearDown();
  }

  // Chooses a language the way a user does, from "设置(&S)".
  void chooseFromMenu(const QString& item) {
    auto* menu = window_->menus().settings->findChild<QMenu*>(QStringLiteral("语言 / Language"));
    ASSERT_NE(menu, nullptr);
    auto* action = menu->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr);
    action->trigger();
    // Qt posts the change to every window.
    QCoreApplication::processEvents();
  }

  QString closePromptButton() {
    MessageBoxAnswer answer(QMessageBox::Cancel);
    shell::askSaveBeforeClose(window_.get(), QStringLiteral("ROSTER.ROS"));
    EXPECT_TRUE(answer.seen());
    promptText_ = answer.seen() ? answer.text() : QString();
    return answer.seen() ? answer.buttonTexts().value(0) : QString();
  }

  QString promptText_;
};

TEST_F(LanguageTest, EnglishAtOnceThenChineseAgainWithoutARestart) {
  shell::SettingsWindow* folders = shell::showSettingsWindow(window_.get());
  auto* reset = folders->findChild<QPushButton*>(QStringLiteral("重置目录"));
  ASSERT_NE(reset, nullptr);

  chooseFromMenu(QStringLiteral("English"));
  EXPECT_EQ(settings::storedInterfaceLanguage(), InterfaceLanguage::English);
  EXPECT_EQ(window_->menus().file->title(), QStringLiteral("&File"));
  EXPECT_EQ(window_->menus().open->text(), QStringLiteral("Open"));
  EXPECT_EQ(window_->menus().settings->title(), QStringLiteral("&Settings"));
  EXPECT_EQ(window_->menus().copyRows->text(), QStringLiteral("Copy rows"));
  EXPECT_EQ(window_->tablePages()->tabText(0), QStringLiteral("Players"));
  EXPECT_EQ(window_->tablePages()->tabText(27), QStringLiteral("Hall of Fame"));
  EXPECT_EQ(reset->text(), QStringLiteral("Reset folders"));
  EXPECT_EQ(folders->windowTitle(), QStringLiteral("Settings"));
  // The caption is the same in both languages; the file's label is not.
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("ROSTER.ROS")));
  EXPECT_TRUE(window_->windowTitle().startsWith(shell::kWindowTitle));
  EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral("Current save: ROSTER.ROS")));
  EXPECT_EQ(closePromptButton(), QStringLiteral("Cancel"));
  EXPECT_EQ(promptText_, QStringLiteral("Save to \"ROSTER.ROS\" before closing?"));

  chooseFromMenu(QStringLiteral("中文"));
  EXPECT_EQ(settings::storedInterfaceLanguage(), InterfaceLanguage::Chinese);
  EXPECT_EQ(window_->menus().file->title(), QStringLiteral("文件(&F)"));
  EXPECT_EQ(window_->menus().open->text(), QStringLiteral("打开"));
  EXPECT_EQ(window_->tablePages()->tabText(0), QStringLiteral("球员"));
  EXPECT_EQ(reset->text(), QStringLiteral("重置目录"));
  EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral("当前存档：ROSTER.ROS")));
  // Qt's own buttons speak Chinese with the Chinese interface.
  EXPECT_EQ(closePromptButton(), QStringLiteral("取消"));
  EXPECT_EQ(promptText_, QStringLiteral("关闭前是否保存至\"ROSTER.ROS\""));
  folders->close();
}

// Every page name of the core has its English name, so no tab stays Chinese.
TEST_F(LanguageTest, EveryTabHasAnEnglishName) {
  chooseFromMenu(QStringLiteral("English"));
  for (int page = 1; page <= container::kPageCount; ++page) {
    EXPECT_NE(window_->tablePages()->tabText(page - 1), shell::tabTextOf(page)) << page;
    EXPECT_EQ(window_->tablePages()->tabText(page - 1), shell::tabCaptionOf(page));
  }
}

}  // namespace
}  // namespace shell_test
