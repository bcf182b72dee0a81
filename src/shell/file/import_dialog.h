#pragma once
// The preview "导入到当前表…" shows before anything changes, the same list
// "应用补丁…" shows: a line per cell the sheet would change, with the
// record's name, the column and what the column's check makes of the text,
// ticked to be taken or not, and a line for each row that found no record
// or more than one, which is never guessed.
#include <QWidget>

#include "shell/file/table_exchange.h"
#include "shell/frame/tick_list_dialog.h"

namespace shell {

class ImportDialog : public TickListDialog {
  Q_OBJECT
 public:
  ImportDialog(const workbook::Workbook& book, int page, PageImport import, const QString& fileName, QWidget* parent);
  int page() const { return page_; }
  const PageImport& import() const { return import_; }

 private:
  int page_;
  PageImport import_;
};

}  // namespace shell
