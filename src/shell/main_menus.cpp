/*
 * Builds the window's menu bar and the separate row menu, and switches the entries that need an
 * open file. The constructor makes menus and actions in the order they appear and keeps them in
 * members; the window then hands the finished object to its command classes. Further actions can
 * join the file-dependent group through enableWithFile, and the window calls enableFileCommands
 * again whenever the open file changes.
 */
#include "shell/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/language_menu.h"
#include "shell/settings_window.h"
#include "shell/tool_menus.h"
#include "shell/ui_text.h"

namespace shell {

namespace {

QAction* addItem(QMenu* menu, const char* source, const QKeySequence& shortcut = {}) {
  return addCommand({.menu = menu}, source, shortcut);
}

// Menus are named by their Chinese texts whatever the language, as items are.
QMenu* addMenu(QMenuBar* bar, const char* source) {
  // Created without a title: setUiText supplies the shown text, while the object name stays the
  // untranslated source.
  QMenu* menu = bar->addMenu(QString());
  menu->setObjectName(QString::fromUtf8(source));
  setUiText(menu, source);
  return menu;
}

void fillTestMenu(QMenu* test) {
  // The test entries carry no command.
  addItem(test, QT_TRANSLATE_NOOP("shell::Text", "测试所有"));
  // The number is passed apart from the text, so all six submenus share one source string with its
  // %1; for grid 3 the object name is "测试表格3".
  for (int grid = 1; grid <= 6; ++grid) {
    QMenu* sub = test->addMenu(QString());
    sub->setObjectName(QStringLiteral("测试表格%1").arg(grid));
    setUiText(sub, QT_TRANSLATE_NOOP("shell::Text", "测试表格%1"), grid);
  }
}

}  // namespace

MainMenus::MainMenus(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();

  file = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "文件(&F)"));
  open = addItem(file, QT_TRANSLATE_NOOP("shell::Text", "打开"), QKeySequence(Qt::CTRL | Qt::Key_O));
  recent = file->addMenu(QString());
  recent->setObjectName(QStringLiteral("最近打开"));
  setUiText(recent, QT_TRANSLATE_NOOP("shell::Text", "最近打开"));
  restoreBackup = addItem(file, QT_TRANSLATE_NOOP("shell::Text", "从备份恢复…"));
  file->addSeparator();
  // Each of these two groups is inserted before its own closing separator, so late additions still
  // land above "保存". QMenu by default collapses neighbouring separators, so an empty group shows
  // no double line.
  listTools = {.menu = file, .before = file->addSeparator()};
  csvTools = {.menu = file, .before = file->addSeparator()};
  save = addItem(file, QT_TRANSLATE_NOOP("shell::Text", "保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAs = addItem(file, QT_TRANSLATE_NOOP("shell::Text", "另存为"), QKeySequence(Qt::CTRL | Qt::Key_L));
  close = addItem(file, QT_TRANSLATE_NOOP("shell::Text", "关闭"), QKeySequence(Qt::CTRL | Qt::Key_F4));
  file->addSeparator();
  exit = addItem(file, QT_TRANSLATE_NOOP("shell::Text", "退出"));

  edit = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "编辑(&E)"));
  view = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "视图(&V)"));

  settings = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "设置(&S)"));
  directorySettings = addItem(settings, QT_TRANSLATE_NOOP("shell::Text", "目录设置"));
  QObject::connect(directorySettings, &QAction::triggered, window, [window] { showSettingsWindow(window); });
  openFolder = settings->addMenu(QString());
  openFolder->setObjectName(QStringLiteral("打开目录"));
  setUiText(openFolder, QT_TRANSLATE_NOOP("shell::Text", "打开目录"));
  fillFolderMenu(openFolder, window);
  // Named in both languages, so that it is found whichever is shown.
  language = settings->addMenu(kLanguageMenuTitle);
  language->setObjectName(kLanguageMenuTitle);
  fillLanguageMenu(language);
  settings->addSeparator();
  startPage = addItem(settings, QT_TRANSLATE_NOOP("shell::Text", "主界面"));
  tablesPage = addItem(settings, QT_TRANSLATE_NOOP("shell::Text", "修改界面"));

  help = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "帮助"));
  support = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "支持软件开发(&D)"));
  fillHelpMenus(help, support, window);

  test = addMenu(bar, QT_TRANSLATE_NOOP("shell::Text", "测试"));
  fillTestMenu(test);
  // Hidden through its action, which is what the menu bar shows; the window turns it on when the
  // "Test" setting is "1".
  test->menuAction()->setVisible(false);

  rowMenu = new QMenu(window);
  rowMenu->setObjectName(QStringLiteral("菜单"));
  setUiText(rowMenu, QT_TRANSLATE_NOOP("shell::Text", "菜单"));

  // withFile_ is still empty here, so this reaches just the four fixed actions.
  enableFileCommands(false);
}

// "保存" follows the open file alone here; the window narrows it afterwards for read-only files and
// backups, so that step must come after this call.
void MainMenus::enableFileCommands(bool enabled) const {
  save->setEnabled(enabled);
  saveAs->setEnabled(enabled);
  close->setEnabled(enabled);
  restoreBackup->setEnabled(enabled);
  for (QAction* action : withFile_) action->setEnabled(enabled);
}

// The action starts disabled even if a file is already open, and stays so until the next
// enableFileCommands(true). The bare pointer is kept, so the action must outlive those calls.
void MainMenus::enableWithFile(QAction* action) {
  withFile_.push_back(action);
  action->setEnabled(false);
}

}  // namespace shell
