/*
 * Builds the main window's menus in the order they appear and records in the File menu the places
 * where command families later insert their items. The places have to exist before a family adds
 * to them, so all of this happens in the constructor. Commands that need an open file register
 * through enableWithFile and are then switched together by enableFileCommands.
 */
#include "shell/frame/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/texts/ui_text.h"

namespace shell {

namespace {

QAction* addItem(QMenu* menu, const char* source, const QKeySequence& shortcut = {}) {
  return addCommand({.menu = menu}, source, shortcut);
}

// Menus are named by their Chinese texts whatever the language, as items are.
QMenu* addMenu(QMenuBar* bar, const char* source) {
  QMenu* menu = bar->addMenu(QString());
  menu->setObjectName(QString::fromUtf8(source));
  setUiText(menu, source);
  return menu;
}

void fillTestMenu(QMenu* test) {
  // The test entries carry no command.
  addItem(test, QT_TRANSLATE_NOOP("shell::Text", "测试所有"));
  for (int grid = 1; grid <= 6; ++grid) {
    // For grid 3 the object name is the finished 测试表格3, while the text goes in as the pattern plus
    // the number, so one translation entry serves all six submenus.
    QMenu* sub = test->addMenu(QString());
    sub->setObjectName(QStringLiteral("测试表格%1").arg(grid));
    setUiText(sub, QT_TRANSLATE_NOOP("shell::Text", "测试表格%1"), grid);
  }
}

}  // namespace

MainMenus::MainMenus(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();

  file = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "文件(&F)"));
  // The places of the command families, the last items ("退出") after them.
  opening = {.menu = file, .before = file->addSeparator()};
  listTools = {.menu = file, .before = file->addSeparator()};
  csvTools = {.menu = file, .before = file->addSeparator()};
  saving = {.menu = file, .before = file->addSeparator()};

  edit = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "编辑(&E)"));
  view = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "视图(&V)"));
  tools = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "工具(&T)"));

  settings = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "设置(&S)"));

  help = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "帮助"));
  support = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "支持软件开发(&D)"));

  test = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "测试"));
  fillTestMenu(test);
  // A menu in the bar is shown through its action, so hiding that action hides the menu and keeps
  // its entries.
  test->menuAction()->setVisible(false);

  rowMenu = new QMenu(window);
  rowMenu->setObjectName(QStringLiteral("菜单"));
  setUiText(rowMenu, QT_TRANSLATE_NOOP("shell::Text", "菜单"));
}

void MainMenus::enableFileCommands(bool enabled) const {
  for (QAction* action : withFile_) action->setEnabled(enabled);
}

// A command starts disabled even if a file is open at that moment; it becomes usable at the next
// enableFileCommands(true).
void MainMenus::enableWithFile(QAction* action) {
  withFile_.push_back(action);
  action->setEnabled(false);
}

}  // namespace shell
