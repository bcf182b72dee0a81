/*
 * Exports pages as CSV files or XLSX workbooks and imports a file into the current page. Each menu
 * command first checks the workbook, then asks its questions, and only then reads or writes; a
 * cancelled question ends it without a message. An import is planned by prepareImport, shown in an
 * ImportDialog and typed in by applyImport, which enters the ticked cells through the edit history
 * as one step. Failures come back from the writers as texts and are shown in a message box, while
 * successes go to the status display for a limited time.
 */
#include "shell/file/csv_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <numeric>

#include "shell/file/table_exchange.h"
#include "shell/frame/busy_work.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/message_boxes.h"
#include "shell/frame/one_step_edits.h"
#include "shell/frame/window_status.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"

namespace shell {

namespace {

// Asks between two ways; nothing when the question is cancelled.
std::optional<bool> askFirstWay(QWidget* parent, const QString& title, const QString& text, const QString& first,
                                const QString& second) {
  // Closing the box or pressing Escape counts as its Cancel button, so it ends in the empty result
  // too.
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Cancel, parent);
  QPushButton* firstButton = box.addButton(first, QMessageBox::AcceptRole);
  // Both buttons have the same role, so the answer is read by comparing the clicked button with
  // these pointers.
  QPushButton* secondButton = box.addButton(second, QMessageBox::AcceptRole);
  box.setDefaultButton(firstButton);
  box.exec();
  if (box.clickedButton() == firstButton) return true;
  if (box.clickedButton() == secondButton) return false;
  return std::nullopt;
}

}  // namespace

// The workbook and the history are taken from the window once and kept as references, so the
// window's context must outlive this object.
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
  // Read once before the dialog, so the suggested file name and the exported page belong together.
  const int page = window_.currentPage();
  const std::optional<QString> path = window_.dialogs().chooseCsvToWrite(window_.dialogParent(), csvFileNameOf(page));
  if (!path) return;
  const int pages[] = {page};
  // The chosen path decides the format. Both writers return a text only on failure; an empty
  // result is success.
  if (const std::optional<QString> failure = isXlsxPath(*path) ? writeTablesXlsx(book_, pages, *path, titleLanguage())
                                                               : writePageCsv(book_, page, *path, titleLanguage())) {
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
  // A sheet kept outside any save has no 序号: its rows find their records
  // by name where the page has a key of its own.
  exchange::ImportMatch match = exchange::ImportMatch::Record;
  // Only pages whose rows can be found by name raise the question; the others are matched by
  // record without asking.
  if (exchange::matchesByName(page)) {
    const std::optional<bool> byName =
        askFirstWay(window_.dialogParent(), Text::tr("导入到当前表"), Text::tr("表中的行怎样找到它的记录？"),
                    Text::tr("按姓名匹配"), Text::tr("按序号匹配"));
    if (!byName) return;
    if (*byName) match = exchange::ImportMatch::Name;
  }
  const std::optional<QString> path = window_.dialogs().chooseCsvToRead(window_.dialogParent());
  if (!path) return;
  std::unique_ptr<ImportDialog> dialog = prepareImport(*path, match);
  // A null dialog means that prepareImport has already shown the reason, so no second message
  // follows.
  if (!dialog || dialog->exec() != QDialog::Accepted) return;
  const int changed = applyImport(*dialog);
  window_.windowStatus()->showMessage(
      Text::tr("从“%1”导入：%2 个单元格有新值").arg(QFileInfo(*path).fileName()).arg(changed),
      WindowStatus::kMessageMilliseconds);
}

// Changes no cells: it only plans. The page is handed to the dialog together with the plan, so
// that both stay tied to the same page.
std::unique_ptr<ImportDialog> CsvCommands::prepareImport(const QString& path, exchange::ImportMatch match) {
  const int page = window_.currentPage();
  PageImport imported = planPageImport(book_, page, path, match);
  if (!imported.problem.isEmpty()) {
    showFileMessage(window_.dialogParent(), imported.problem);
    return nullptr;
  }
  return std::make_unique<ImportDialog>(book_, page, std::move(imported), QFileInfo(path).fileName(),
                                        window_.dialogParent());
}

int CsvCommands::applyImport(const ImportDialog& dialog) {
  std::map<int, std::vector<workbook::CellText>> textsOfPage;
  // The page comes from the dialog and not from the window, because the planned rows and columns
  // belong to that page. With nothing ticked, the page is passed on with an empty list.
  std::vector<workbook::CellText>& texts = textsOfPage[dialog.page()];
  // The ticked entries are indices into the planned cells: with 0 and 2 ticked out of three, the
  // first and third texts are typed.
  for (const int index : dialog.tickedEntries()) {
    const exchange::PlannedCell& cell = dialog.import().cells[static_cast<std::size_t>(index)];
    texts.push_back({cell.row, cell.column, cell.text});
  }
  BusyWork work(window_.windowStatus());
  return editAsOneStep(book_, history_, textsOfPage);
}

void CsvCommands::exportAllTables() {
  if (!book_.fileOpen() || !book_.hasTables()) return;
  const std::optional<bool> csv =
      askFirstWay(window_.dialogParent(), Text::tr("导出全部表"), Text::tr("把全部表导出为："),
                  Text::tr("每表一个 CSV 文件"), Text::tr("一个 Excel 工作簿"));
  // Tests whether there was an answer; the next condition tests which one. The answer for the
  // workbook is a present value of false, so the two must not be merged.
  if (!csv) return;
  if (*csv)
    exportAllTablesAsCsv();
  else
    exportAllTablesAsXlsx();
}

void CsvCommands::exportAllTablesAsXlsx() {
  std::optional<QString> path = window_.dialogs().chooseDocumentToWrite(
      window_.dialogParent(), Text::tr("导出全部表"), Text::tr("Excel 工作簿 (*.xlsx)"), QStringLiteral("tables.xlsx"));
  if (!path) return;
  // A name typed without a suffix gets one: "tables" becomes "tables.xlsx". A name that has a
  // suffix is kept.
  if (QFileInfo(*path).suffix().isEmpty()) *path += QStringLiteral(".xlsx");
  std::vector<int> pages(container::kPageCount);
  // Pages are numbered from 1, so the list runs from 1 up to and including kPageCount.
  std::iota(pages.begin(), pages.end(), 1);
  std::optional<QString> failure;
  {
    // The block ends the busy state before a message box can appear; the failure is declared
    // outside it to outlive it.
    BusyWork work(window_.windowStatus());
    failure = writeTablesXlsx(book_, pages, *path, titleLanguage());
  }
  if (failure) {
    showFileMessage(window_.dialogParent(), *failure);
    return;
  }
  window_.windowStatus()->showMessage(
      Text::tr("已把 %1 张表导出到“%2”").arg(container::kPageCount).arg(QDir::toNativeSeparators(*path)),
      WindowStatus::kMessageMilliseconds);
}

void CsvCommands::exportAllTablesAsCsv() {
  const std::optional<QString> folder = window_.dialogs().chooseFolder(window_.dialogParent());
  if (!folder) return;
  const QDir target(*folder);
  // All name clashes are gathered before the first write, so one question covers them and any
  // answer but Yes leaves the folder untouched.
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
    // Stops at the first failure. The files written before it remain in the folder, and only that
    // failure is reported.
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
