#include "shell/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/settings_window.h"
#include "shell/tool_menus.h"

namespace shell {

namespace {

QAction* addItem(QMenu* menu, const QString& text, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(text);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QMenu* addMenu(QMenuBar* bar, const QString& title) {
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(title);
  return menu;
}

void fillTestMenu(QMenu* test) {
  // The test entries carry no command.
  addItem(test, QStringLiteral("测试所有"));
  for (int grid = 1; grid <= 6; ++grid) {
    QMenu* sub = test->addMenu(QStringLiteral("测试表格%1").arg(grid));
    sub->setObjectName(sub->title());
  }
}

}  // namespace

MainMenus::MainMenus(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();

  file = addMenu(bar, QStringLiteral("文件(&F)"));
  open = addItem(file, QStringLiteral("打开"), QKeySequence(Qt::CTRL | Qt::Key_O));
  save = addItem(file, QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAs = addItem(file, QStringLiteral("另存为"), QKeySequence(Qt::CTRL | Qt::Key_L));
  close = addItem(file, QStringLiteral("关闭"), QKeySequence(Qt::CTRL | Qt::Key_F4));
  file->addSeparator();
  exit = addItem(file, QStringLiteral("退出"));

  settings = addMenu(bar, QStringLiteral("设置(&S)"));
  directorySettings = addItem(settings, QStringLiteral("目录设置"));
  QObject::connect(directorySettings, &QAction::triggered, window, [window] { showSettingsWindow(window); });
  openFolder = settings->addMenu(QStringLiteral("打开目录"));
  openFolder->setObjectName(QStringLiteral("打开目录"));
  fillFolderMenu(openFolder, window);
  settings->addSeparator();
  startPage = addItem(settings, QStringLiteral("主界面"));
  tablesPage = addItem(settings, QStringLiteral("修改界面"));

  help = addMenu(bar, QStringLiteral("帮助"));
  support = addMenu(bar, QStringLiteral("支持软件开发(&D)"));
  fillHelpMenus(help, support, window);

  test = addMenu(bar, QStringLiteral("测试"));
  fillTestMenu(test);
  test->menuAction()->setVisible(false);

  rowMenu = new QMenu(QStringLiteral("菜单"), window);
  rowMenu->setObjectName(QStringLiteral("菜单"));
  copyRows = addItem(rowMenu, QStringLiteral("复制行"));
  pasteRows = addItem(rowMenu, QStringLiteral("粘贴行"));

  enableFileCommands(false);
}

void MainMenus::enableFileCommands(bool enabled) const {
  save->setEnabled(enabled);
  saveAs->setEnabled(enabled);
  close->setEnabled(enabled);
}

}  // namespace shell
