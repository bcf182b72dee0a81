#pragma once
// "导出当前表…", "导入到当前表…" and "导出全部表…" in the menu "文件": the
// CSV files and XLSX workbooks of corvane-cli export and import, from the
// window. An import shows what it would change first.
#include <QObject>
#include <memory>

#include "exchange/table_csv.h"
#include "shell/file/import_dialog.h"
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

  // The preview of importing `path` into the current page, or nothing
  // (after saying why) when the file does not fit it.
  std::unique_ptr<ImportDialog> prepareImport(const QString& path, exchange::ImportMatch match);
  // Types the ticked cells as one step; how many changed.
  int applyImport(const ImportDialog& dialog);

 private:
  void exportCurrentTable();
  void importIntoCurrentTable();
  void exportAllTables();
  void exportAllTablesAsCsv();
  void exportAllTablesAsXlsx();

  WindowContext& window_;
  workbook::Workbook& book_;
  EditHistory& history_;
  QAction* exportTable_;
  QAction* importTable_;
  QAction* exportAllTables_;
};

}  // namespace shell
