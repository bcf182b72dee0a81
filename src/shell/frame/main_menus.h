#pragma once
// The menu bar of the main window with its shortcut keys, the hidden test
// menu, and the hidden menu "菜单" that serves as the grids' row menu.
#include <QObject>
#include <vector>

#include "shell/frame/command_places.h"

class QAction;
class QMainWindow;
class QMenu;

namespace shell {

struct MainMenus {
  // Builds the menus into the window's menu bar.
  explicit MainMenus(QMainWindow* window);

  QMenu* file = nullptr;
  CommandPlace opening;    // "打开", "最近打开", "从备份恢复…"
  CommandPlace listTools;  // "比较…", "检查存档"
  CommandPlace csvTools;   // "导出当前表…", "导入到当前表…", "导出全部表…"
  CommandPlace saving;     // "保存", "另存为", "关闭"; "退出" comes last

  QMenu* edit = nullptr;
  QMenu* view = nullptr;
  QMenu* tools = nullptr;  // "工具": scripts

  QMenu* settings = nullptr;
  QMenu* help = nullptr;
  QMenu* support = nullptr;

  QMenu* test = nullptr;  // shown in test mode only

  QMenu* rowMenu = nullptr;  // "菜单", never in the menu bar

  // The commands that need an open file are usable while one is.
  void enableFileCommands(bool enabled) const;
  // Makes a command of a family usable only while a file is open, as they are.
  void enableWithFile(QAction* action);

 private:
  std::vector<QAction*> withFile_;
};

}  // namespace shell
