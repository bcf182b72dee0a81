#pragma once
// "导出当前表…", "导入到当前表…" and "导出全部表…" in the menu "文件": the
// CSV files of corvane-cli export and import, from the window.
#include <QObject>

#include "shell/frame/window_context.h"

class QAction;

namespace shell {

struct MainMenus;

class CsvCommands : public QObject {
  Q_OBJECT
 public:
  CsvCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* exportTableAction() const { return exportTable_; }
  QAction* importTableAction() const { return importTable_; }
  QAction* exportAllTablesAction() const { return exportAllTables_; }

 private:
  void exportCurrentTable();
  void importIntoCurrentTable();
  void exportAllTables();

  WindowContext& window_;
  workbook::Workbook& book_;
  EditHistory& history_;
  QAction* exportTable_;
  QAction* importTable_;
  QAction* exportAllTables_;
};

}  // namespace shell
