#include "shell/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/settings_window.h"
#include "shell/tool_menus.h"

namespace shell {

namespace {

QAction* AddItem(QMenu* menu, const QString& text, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(text);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const QString& title) {
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(title);
  return menu;
}

void FillTestMenu(QMenu* test) {
  // The test entries carry no command.
  AddItem(test, QStringLiteral("测试所有"));
  for (int grid = 1; grid <= 6; ++grid) {
    QMenu* sub = test->addMenu(QStringLiteral("测试表格%1").arg(grid));
    sub->setObjectName(sub->title());
  }
}

}  // namespace

MainMenus::MainMenus(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();

  file = AddMenu(bar, QStringLiteral("文件(&F)"));
  open = AddItem(file, QStringLiteral("打开"), QKeySequence(Qt::CTRL | Qt::Key_O));
  save = AddItem(file, QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAs = AddItem(file, QStringLiteral("另存为"), QKeySequence(Qt::CTRL | Qt::Key_L));
  close = AddItem(file, QStringLiteral("关闭"), QKeySequence(Qt::CTRL | Qt::Key_F4));
  file->addSeparator();
  exit = AddItem(file, QStringLiteral("退出"));

  settings = AddMenu(bar, QStringLiteral("设置(&S)"));
  directorySettings = AddItem(settings, QStringLiteral("目录设置"));
  QObject::connect(directorySettings, &QAction::triggered, window, [window] { showSettingsWindow(window); });
  openFolder = settings->addMenu(QStringLiteral("打开目录"));
  openFolder->setObjectName(QStringLiteral("打开目录"));
  fillFolderMenu(openFolder, window);
  settings->addSeparator();
  startPage = AddItem(settings, QStringLiteral("主界面"));
  tablesPage = AddItem(settings, QStringLiteral("修改界面"));

  help = AddMenu(bar, QStringLiteral("帮助"));
  support = AddMenu(bar, QStringLiteral("支持软件开发(&D)"));
  fillHelpMenus(help, support, window);

  test = AddMenu(bar, QStringLiteral("测试"));
  FillTestMenu(test);
  test->menuAction()->setVisible(false);

  rowMenu = new QMenu(QStringLiteral("菜单"), window);
  rowMenu->setObjectName(QStringLiteral("菜单"));
  copyRows = AddItem(rowMenu, QStringLiteral("复制行"));
  pasteRows = AddItem(rowMenu, QStringLiteral("粘贴行"));

  enableFileCommands(false);
}

void MainMenus::enableFileCommands(bool enabled) const {
  save->setEnabled(enabled);
  saveAs->setEnabled(enabled);
  close->setEnabled(enabled);
}

}  // namespace shell
