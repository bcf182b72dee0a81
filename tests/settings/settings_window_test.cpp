// The window "设置": what it shows, what each button writes, and the
// warnings it gives.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "settings/directory_settings.h"
#include "shell/tools/settings_window.h"
#include "tools_fixture.h"

namespace {

using settings::readSetting;
using settings::writeSetting;

// The object names of the edit boxes, row by row. The same index in kValueNames gives the setting
// behind a box, so both lists must keep the same order.
const QStringList kEditBoxes{"游戏目录", "存档目录", "缓存目录", "球鞋目录", "在线数据", "备份存档"};
const QStringList kValueNames{"Program", "Saves", "CaChe", "shoes", "Online Data", "Backup"};

// `path` written with '/' turned into this platform's separator.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The window is built at the end of SetUp and takes up the settings at that moment. A test that
// stores values later needs a second window or a click on "读取" to see them.
class SettingsWindowTest : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    window_ = std::make_unique<shell::SettingsWindow>();
  }
  QLineEdit* box(const QString& name) {
    auto* edit = window_->findChild<QLineEdit*>(name);
    EXPECT_NE(edit, nullptr) << name.toStdString();
    return edit;
  }
  // A missing button ends only this helper; the calling test goes on with the failure recorded.
  void click(const QString& buttonName) {
    auto* button = window_->findChild<QPushButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    button->click();
  }
  QStringList boxTexts() {
    QStringList texts;
    for (const QString& name : kEditBoxes) texts.append(box(name)->text());
    return texts;
  }
  // In the same row order as boxTexts(), so one expected list can serve for both.
  QStringList storedValues() {
    QStringList values;
    for (const QString& name : kValueNames) values.append(readSetting(name));
    return values;
  }

  std::unique_ptr<shell::SettingsWindow> window_;
};

TEST_F(SettingsWindowTest, FirstStartShowsSixEmptyBoxes) {
  EXPECT_EQ(boxTexts(), QStringList(6, QString()));
  // The window is never shown in this test, so isVisible() would be false for each box;
  // isVisibleTo asks whether a box would appear once the window does.
  for (const QString& name : kEditBoxes) EXPECT_TRUE(box(name)->isVisibleTo(window_.get())) << name.toStdString();
}

// window_ already exists when the values are stored, hence the second window.
TEST_F(SettingsWindowTest, OpensWithTheStoredValues) {
  for (int row = 0; row < 6; ++row) writeSetting(kValueNames[row], QStringLiteral("value %1").arg(row));
  shell::SettingsWindow fresh;
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(fresh.findChild<QLineEdit*>(kEditBoxes[row])->text(), QStringLiteral("value %1").arg(row));
}

// The typed game folder holds no executable, yet all six values are written, the empty one
// included: the warning does not hold back the save.
TEST_F(SettingsWindowTest, SaveWritesTheSixValuesUnderTheGameNamesAndWarnsWithoutTheGame) {
  const QStringList texts{pathIn("game"), "s", "c", "", "o", "b"};
  for (int row = 0; row < 6; ++row) box(kEditBoxes[row])->setText(texts[row]);
  click("保存");
  EXPECT_EQ(storedValues(), texts);
  EXPECT_EQ(messages_, QStringList{"请确保游戏运行目录中含有nba2k12.exe文件"});
}

TEST_F(SettingsWindowTest, SaveAcceptsTheGameFolderInEitherForm) {
  const QString executable = pathIn("NBA 2K12/nba2k12.exe");
  writeFile(executable, "stand-in");
  struct Case {
    QString program;
    bool warns;
  };
  // The folder, the folder with a separator and the executable itself all lead to the existing
  // nba2k12.exe and stay silent; a folder without it and an empty box warn. In each case the text
  // is stored exactly as typed.
  const Case cases[] = {
      {pathIn("NBA 2K12"), false}, {pathIn("NBA 2K12") + QDir::separator(), false},
      {executable, false},  // what a drop on the game picture stores
      {pathIn("elsewhere"), true}, {QString(), true},
  };
  for (const Case& c : cases) {
    messages_.clear();
    box("游戏目录")->setText(c.program);
    click("保存");
    EXPECT_EQ(readSetting("Program"), c.program);
    EXPECT_EQ(!messages_.isEmpty(), c.warns) << c.program.toStdString();
  }
}

TEST_F(SettingsWindowTest, ResetFillsTheApplicationDataFoldersWritesNothingAndLeavesTheGameFolder) {
  const QString appData = settings::applicationDataFolder();
  // The expected paths below are appended straight to this folder, so it has to bring its own
  // separator.
  ASSERT_TRUE(appData.endsWith(QDir::separator()));
  // Stored and typed values differ on purpose, so the test can tell a change to the box from a
  // change to the setting.
  writeSetting("Program", "stored game");
  box("游戏目录")->setText("typed game");

  click("重置目录");

  const QStringList expected{
      "typed game",
      appData + native("2K Sports/NBA 2K12/Saves/"),
      appData + native("2K Sports/NBA 2K12/Cache/"),
      appData + native("2K Sports/NBA 2K12/shoes/"),
      appData + native("2K Sports/NBA 2K12/Online Data/"),
      appData + native("2K Sports/NBA 2K12/Saves/Backup"),
  };
  EXPECT_EQ(boxTexts(), expected);
  // Only "保存" writes them.
  QStringList stored(6, QString());
  stored[0] = "stored game";
  EXPECT_EQ(storedValues(), stored);
  EXPECT_TRUE(messages_.isEmpty());
  click("保存");
  EXPECT_EQ(storedValues(), expected);
}

// The layout is built from the stored game folder, not from the text in the box. With ".../NBA
// 2K12/nba2k12.exe" stored, the saves go to ".../NBA 2K12/Game Datas/Saves", the same as for the
// bare folder.
TEST_F(SettingsWindowTest, GameFolderLayoutFollowsTheStoredGameFolderInEveryForm) {
  const QString game = pathIn("NBA 2K12");
  writeFile(game + native("/nba2k12.exe"), "stand-in");
  for (const QString& stored : {game, game + QDir::separator(), game + native("/nba2k12.exe")}) {
    writeSetting("Program", stored);
    box("游戏目录")->setText(pathIn("browsed but not saved"));
    click("一键设置至游戏目录");
    const QStringList expected{
        pathIn("browsed but not saved"),          game + native("/Game Datas/Saves"),
        game + native("/Game Datas/Cache"),       game + native("/Game Datas/shoes"),
        game + native("/Game Datas/Online Data"), game + native("/Game Datas/Saves/Backup"),
    };
    EXPECT_EQ(boxTexts(), expected) << stored.toStdString();
    // Unlike "重置目录", this button writes at once. Row 0 is left out because the setting "Program"
    // keeps its stored form, while its box keeps the unsaved text.
    EXPECT_EQ(storedValues().mid(1), expected.mid(1)) << stored.toStdString();
    EXPECT_EQ(readSetting("Program"), stored);
  }
  EXPECT_TRUE(messages_.isEmpty());
}

// With no game folder stored, the button changes neither the boxes nor the settings, even though a
// folder has been typed in.
TEST_F(SettingsWindowTest, GameFolderLayoutWithoutAStoredGameFolderOnlyTellsTheUser) {
  box("游戏目录")->setText(pathIn("browsed but not saved"));
  box("存档目录")->setText("unsaved saves");
  click("一键设置至游戏目录");
  EXPECT_EQ(messages_, QStringList{"请先设置游戏目录，并确保游戏目录下有nba2k12.exe"});
  EXPECT_EQ(box("存档目录")->text(), "unsaved saves");
  EXPECT_EQ(storedValues(), QStringList(6, QString()));
}

TEST_F(SettingsWindowTest, BrowserFillsItsRowCancelKeepsWhatWasThereAndReadBringsTheStoredValuesBack) {
  const QStringList prompts{"请选择游戏目录", "请选择存档目录",     "请选择缓存目录",
                            "请选择球鞋目录", "请选择在线数据目录", "请选择备份存档目录"};
  const QStringList buttons{"游戏目录打开", "存档目录打开", "缓存目录打开",
                            "球鞋目录打开", "在线数据打开", "备份存档打开"};
  for (int row = 0; row < 6; ++row) writeSetting(kValueNames[row], QStringLiteral("stored %1").arg(row));
  click("读取");

  folderChoice_ = pathIn("chosen");
  click(buttons[1]);
  EXPECT_EQ(box("存档目录")->text(), pathIn("chosen"));

  box("缓存目录")->setText("typed, not saved");
  folderChoice_.clear();  // the user cancels every browser, this one too
  for (int row = 0; row < 6; ++row) click(buttons[row]);
  // One prompt from the browser that was answered, then all six from the cancelled round.
  EXPECT_EQ(folderPrompts_, QStringList{prompts[1]} + prompts);
  QStringList expected;
  for (int row = 0; row < 6; ++row) expected << QStringLiteral("stored %1").arg(row);
  // Rows 1 and 2 differ from their stored values, so a cancel that emptied a box or reloaded the
  // setting would show here.
  expected[1] = pathIn("chosen");
  expected[2] = "typed, not saved";
  EXPECT_EQ(boxTexts(), expected);
  EXPECT_EQ(readSetting("Saves"), "stored 1");  // browsing writes nothing

  click("读取");
  for (int row = 0; row < 6; ++row) EXPECT_EQ(box(kEditBoxes[row])->text(), QStringLiteral("stored %1").arg(row));
}

// The window is a child of the main window and is destroyed with it. It opens offset by (200,
// 150), here at (250, 200), and a second request returns the same object instead of making
// another.
TEST(SettingsWindowInstance, ChoosingTheMenuAgainRaisesTheOpenWindow) {
  QWidget mainWindow;
  mainWindow.move(50, 50);
  shell::SettingsWindow* first = shell::showSettingsWindow(&mainWindow);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->pos(), mainWindow.pos() + QPoint(200, 150));
  EXPECT_EQ(shell::showSettingsWindow(&mainWindow), first);
  EXPECT_EQ(mainWindow.findChildren<shell::SettingsWindow*>().size(), 1);
}

}  // namespace
