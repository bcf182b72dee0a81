#pragma once
// "检查存档" in the menu "文件": what in the save points nowhere sensible,
// listed in a window of its own; "重新检查" runs it again.
#include <QObject>

#include "shell/frame/window_context.h"

class QAction;

namespace shell {

class CellListDialog;
struct MainMenus;

class SaveCheckCommands : public QObject {
  Q_OBJECT
 public:
  SaveCheckCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* action() const { return action_; }
  void checkOpenSave();
  CellListDialog* checkWindow() const { return checkWindow_; }
  // Closes the list of a file no longer open.
  void closeList();

 private:
  WindowContext& window_;
  workbook::Workbook& book_;
  EditHistory& history_;
  QAction* action_;
  CellListDialog* checkWindow_ = nullptr;
};

}  // namespace shell
