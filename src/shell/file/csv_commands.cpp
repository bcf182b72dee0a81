#include "shell/file/csv_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "shell/file/table_exchange.h"
#include "shell/frame/busy_work.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/message_boxes.h"
#include "shell/frame/window_status.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"

namespace shell {

CsvCommands::CsvCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window), book_(window.book()), history_(window.history()) {
  exportTable_ = addCommand(menus.csvTools, QT_TRANSLATE_NOOP("shell::Text", "导出当前表…"));
  importTable_ = addCommand(menus.csvTools, QT_TRANSLATE_NOOP("shell::Text", "导入到当前表…"));
  exportAllTables_ = addCommand(menus.csvTools, QT_TRANSLATE_NOOP("shell::Text", "导出全部表…"));
  for (QAction* action : {exportTable_, importTable_, exportAllTables_}) menus.enableWithFile(action);
  connect(exportTable_, &QAction::triggered, this, &CsvCommands::exportCurrentTable);
  connect(importTable_, &QAction::triggered, this, &CsvCommands::importIntoCurrentTable);
  connect(exportAllTables_, &QAction::triggered, this, &CsvCommands::exportAllTables);
}

void CsvCommands::exportCurrentTable() {
  if (!book_.fileOpen() || !book_.hasTables()) return;
  const int page = window_.currentPage();
  const std::optional<QString> path = window_.dialogs().chooseCsvToWrite(window_.dialogParent(), csvFileNameOf(page));
  if (!path) return;
  if (const std::optional<QString> failure = writePageCsv(book_, page, *path, titleLanguage())) {
    showFileMessage(window_.dialogParent(), *failure);
    return;
  }
  window_.windowStatus()->showMessage(Text::tr("已导出到“%1”").arg(QDir::toNativeSeparators(*path)),
                                      WindowStatus::kMessageMilliseconds);
}

void CsvCommands::importIntoCurrentTable() {
  if (!book_.fileOpen()) return;
  const int page = window_.currentPage();
  if (!book_.editable(page)) {
    showFileMessage(window_.dialogParent(), Text::tr("“%1”这一页不能修改，也就不能导入。").arg(tabCaptionOf(page)));
    return;
  }
  const std::optional<QString> path = window_.dialogs().chooseCsvToRead(window_.dialogParent());
  if (!path) return;
  const PageImport imported = planPageCsv(book_, page, *path);
  if (!imported.problem.isEmpty()) {
    showFileMessage(window_.dialogParent(), imported.problem);
    return;
  }
  window_.windowStatus()->showMessage(Text::tr("从“%1”导入：%2 个单元格有新值")
                                          .arg(QFileInfo(*path).fileName())
                                          .arg(static_cast<int>(imported.cells.size())),
                                      WindowStatus::kMessageMilliseconds);
  // The cells a check did not keep as typed replace that line and can be listed.
  history_.make([&](workbook::Workbook& book) { return book.editCells(page, imported.cells); });
}

void CsvCommands::exportAllTables() {
  if (!book_.fileOpen() || !book_.hasTables()) return;
  const std::optional<QString> folder = window_.dialogs().chooseFolder(window_.dialogParent());
  if (!folder) return;
  const QDir target(*folder);
  QStringList existing;
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (target.exists(csvFileNameOf(page))) existing << csvFileNameOf(page);
  }
  if (!existing.isEmpty() && QMessageBox::question(window_.dialogParent(), Text::tr("导出全部表"),
                                                   Text::tr("“%1”中已有 %2 个同名文件（如 %3），是否替换？")
                                                       .arg(QDir::toNativeSeparators(*folder))
                                                       .arg(existing.size())
                                                       .arg(existing.front())) != QMessageBox::Yes) {
    return;
  }
  std::optional<QString> failure;
  {
    BusyWork work(window_.windowStatus(), container::kPageCount);
    for (int page = 1; page <= container::kPageCount && !failure; ++page) {
      failure = writePageCsv(book_, page, target.filePath(csvFileNameOf(page)), titleLanguage());
      work.step(page);
    }
  }
  if (failure) {
    showFileMessage(window_.dialogParent(), *failure);
    return;
  }
  window_.windowStatus()->showMessage(
      Text::tr("已把 %1 张表导出到“%2”").arg(container::kPageCount).arg(QDir::toNativeSeparators(*folder)),
      WindowStatus::kMessageMilliseconds);
}

}  // namespace shell
