#pragma once
// The menu "编辑" and the grids' row menu "菜单": "撤销" and "重做" over the
// edit history, "转到列…", and "复制行" and "粘贴行" on the current page.
#include <QObject>

#include "shell/frame/window_context.h"

class QAction;

namespace shell {

struct MainMenus;

class EditCommands : public QObject {
  Q_OBJECT
 public:
  EditCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* undo() const { return undo_; }  // Ctrl+Z
  QAction* redo() const { return redo_; }  // Ctrl+Y, Ctrl+Shift+Z
  QAction* goToColumnAction() const { return goToColumn_; }
  QAction* copyRowsAction() const { return copyRows_; }
  QAction* pasteRowsAction() const { return pasteRows_; }

 private:
  // "转到列…": asks for a column of the current page and goes there.
  void goToColumn();
  void copyRows();
  void pasteRows();

  WindowContext& window_;
  workbook::Workbook& book_;
  EditHistory& history_;
  QAction* undo_;
  QAction* redo_;
  QAction* goToColumn_;
  QAction* copyRows_;
  QAction* pasteRows_;
};

}  // namespace shell
