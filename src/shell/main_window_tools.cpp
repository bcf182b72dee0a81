// The main window's tool commands: "比较…" and "检查存档", which list cells
// of the open save in windows of their own, and the CSV commands of "文件".
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <map>

#include "compare/comparison.h"
#include "compare/record_match.h"
#include "compare/save_check.h"
#include "shell/background_open.h"
#include "shell/busy_work.h"
#include "shell/cell_list_window.h"
#include "shell/compare_lists.h"
#include "shell/core_texts.h"
#include "shell/error_texts.h"
#include "shell/grid_view.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"
#include "shell/page_catalog.h"
#include "shell/table_exchange.h"
#include "shell/table_page.h"
#include "shell/ui_text.h"
#include "shell/window_status.h"

namespace shell {

void MainWindow::compareWith() {
  if (!book_.fileOpen()) return;
  if (const std::optional<QString> path = files_.dialogs().chooseOpenPath(this)) compareWithPath(*path);
}

// Returns true once the list window is up. The other save is read and compared before the running
// comparison is touched, so a failed or cancelled read leaves the earlier comparison and its
// window as they were.
bool MainWindow::compareWithPath(const QString& path) {
  workbook::LoadedSave other;
  const container::Status read = readSaveInBackground(book_, QDir::toNativeSeparators(path).toStdString(),
                                                      container::OpenAccess::ReadOnly, other, this);
  // A cancelled read needs no message: the user stopped it.
  if (!read && read.error().kind == container::ErrorKind::OpenCancelled) return false;
  // The message below dereferences this when the read worked but no comparison came back, so
  // Comparison::of has to fill it whenever it returns null.
  std::optional<compare::NotComparable> whyNot;
  std::unique_ptr<compare::Comparison> comparison;
  if (read) {
    BusyWork work(status_);
    work.wait([&] { comparison = compare::Comparison::of(book_, std::move(other), whyNot); });
  }
  // A failed read lands here as well, because comparison is then still null; the reason comes from
  // the read's error instead of whyNot.
  if (!comparison) {
    const QString reason = read ? comparisonErrorText(*whyNot) : errorText(read.error()).summary;
    showFileMessage(this, Text::tr("无法与这个文件比较：%1").arg(reason));
    return false;
  }
  // Must come before comparison_ is replaced. The grid models hold plain pointers to the old
  // comparison, and the assignment frees it; endComparison() first takes those pointers back and
  // closes the old window.
  endComparison();
  comparison_ = std::move(comparison);
  for (TablePage* page : tablePages_) page->grid()->gridModel()->setComparison(comparison_.get());
  comparisonWindow_ =
      new CellListWindow(Text::tr("比较：%1").arg(QFileInfo(path).fileName()), differenceHeaders(), this);
  comparisonWindow_->setObjectName(QStringLiteral("比较"));
  // The window deletes itself when closed, so comparisonWindow_ has to be cleared in the finished
  // handler below or it would dangle.
  comparisonWindow_->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* adopt = comparisonWindow_->buttons()->addButton(Text::tr("采用对方的值"), QDialogButtonBox::ActionRole);
  adopt->setObjectName(QStringLiteral("采用对方的值"));
  QPushButton* again = comparisonWindow_->buttons()->addButton(Text::tr("刷新"), QDialogButtonBox::ActionRole);
  comparisonWindow_->buttons()->addButton(QDialogButtonBox::Close);
  connect(adopt, &QPushButton::clicked, this, &MainWindow::adoptSelectedDifferences);
  connect(again, &QPushButton::clicked, this, &MainWindow::listDifferencesAgain);
  connect(comparisonWindow_->buttons(), &QDialogButtonBox::rejected, comparisonWindow_, &QDialog::close);
  connect(comparisonWindow_, &CellListWindow::cellChosen, this, &MainWindow::showRecordCell);
  // Closing the list ends the comparison and its tints.
  connect(comparisonWindow_, &QDialog::finished, this, [this, window = comparisonWindow_] {
    // The handler keeps its own copy of the window pointer. When endComparison() does the closing,
    // comparisonWindow_ is already null, the two differ, and there is nothing left to do.
    if (comparisonWindow_ != window) return;
    // Cleared first so that endComparison() does not call close() on a window that is already
    // closing.
    comparisonWindow_ = nullptr;
    endComparison();
  });
  listDifferencesAgain();
  comparisonWindow_->show();
  return true;
}

// Puts the relisting off until control is back in the event loop. Starting a running timer
// restarts it, so three calls within one handler lead to one listing, not three.
void MainWindow::listDifferencesSoon() {
  if (!comparison_ || !comparisonWindow_) return;
  if (!relistDifferences_) {
    relistDifferences_ = new QTimer(this);
    relistDifferences_->setSingleShot(true);
    relistDifferences_->setInterval(0);
    connect(relistDifferences_, &QTimer::timeout, this, &MainWindow::listDifferencesAgain);
  }
  relistDifferences_->start();
}

void MainWindow::listDifferencesAgain() {
  // A listing still waiting on the timer is dropped, since this one already covers the changes
  // that asked for it.
  if (relistDifferences_) relistDifferences_->stop();
  if (!comparison_ || !comparisonWindow_) return;
  int total = 0;
  {
    BusyWork work(status_);
    compare::SaveDifference difference;
    work.wait([&] { difference = comparison_->differences(book_); });
    // Counting every difference takes a moment too.
    total = listDifferences(*comparisonWindow_, book_, difference);
  }
  QString summary =
      Text::tr("对方：%1（只读）。").arg(QDir::toNativeSeparators(QString::fromStdString(comparison_->otherPath())));
  summary += total == 0 ? Text::tr("两个存档的表完全相同。") : Text::tr("共 %1 处不同。").arg(total);
  // total counts every difference, while the list stops at the limit. One difference over the
  // limit adds this sentence; exactly the limit does not.
  if (total > kListedEntryLimit) summary += Text::tr("只列出前 %1 处。").arg(kListedEntryLimit);
  comparisonWindow_->summary()->setText(summary);
}

// Works in two passes: the selected items are first turned into grid rows grouped by page, and
// then the changes are written. All rows are thus looked up before the first write, and the list
// is rebuilt at the end to show the new state.
void MainWindow::adoptSelectedDifferences() {
  if (!comparison_ || !comparisonWindow_) return;
  // One change per page, each one step of the history.
  std::map<int, std::vector<std::pair<int, int>>> cellsOfPage;
  // Rows are found by record number: a sort may have moved them.
  std::map<int, compare::RowLocator> rowsOfPage;
  for (const QTreeWidgetItem* item : comparisonWindow_->list()->selectedItems()) {
    const std::optional<ListedCell> cell = CellListWindow::cellOf(item);
    // Column 0 holds the record number, which is not a value to adopt, so such items are passed
    // over like those that name no cell.
    if (!cell || cell->page < 1 || cell->column < 1) continue;
    // The page is given twice: once as the map key and once as the locator's first argument.
    // try_emplace builds the locator just for the first item of a page, so ten selected cells on
    // page 3 share one. The reference stays good because map nodes do not move.
    const compare::RowLocator& rows =
        rowsOfPage.try_emplace(cell->page, cell->page, book_.grid(cell->page)).first->second;
    // A record that is no longer in the open save gives no row above 0, and its item is skipped
    // without a message.
    if (const int row = rows.byRecord(cell->record.toStdString()); row > 0)
      cellsOfPage[cell->page].emplace_back(row, cell->column);
  }
  // The map runs in ascending page order: with cells on pages 2 and 5, two steps are recorded and
  // the one for page 5 is the last.
  for (const auto& [page, cells] : cellsOfPage)
    history_.record(compare::adoptOtherValues(book_, *comparison_, page, cells));
  listDifferencesAgain();
}

// Reached both from the code that starts a new comparison and from the window's finished handler.
// The models let go of the comparison before it is freed; a second call finds comparison_ empty
// and returns.
void MainWindow::endComparison() {
  if (!comparison_) return;
  for (TablePage* page : tablePages_) {
    if (page) page->grid()->gridModel()->setComparison(nullptr);
  }
  comparison_.reset();
  if (comparisonWindow_) {
    CellListWindow* window = comparisonWindow_;
    // Cleared before close(), which emits finished at once. The handler then sees a different
    // pointer and does not come back in here.
    comparisonWindow_ = nullptr;
    window->close();
  }
}

// Serves the menu command and the button that checks again. The first call builds the window;
// later calls refill the same one until it is closed, after which the next call builds a new one.
void MainWindow::checkOpenSave() {
  if (!book_.fileOpen()) return;
  if (!checkWindow_) {
    checkWindow_ = new CellListWindow(Text::tr("检查存档"), findingHeaders(), this);
    checkWindow_->setObjectName(QStringLiteral("检查存档"));
    checkWindow_->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* again = checkWindow_->buttons()->addButton(Text::tr("重新检查"), QDialogButtonBox::ActionRole);
    checkWindow_->buttons()->addButton(QDialogButtonBox::Close);
    connect(again, &QPushButton::clicked, this, &MainWindow::checkOpenSave);
    connect(checkWindow_->buttons(), &QDialogButtonBox::rejected, checkWindow_, &QDialog::close);
    connect(checkWindow_, &CellListWindow::cellChosen, this, &MainWindow::showRecordCell);
    connect(checkWindow_, &QDialog::finished, this, [this, window = checkWindow_] {
      // The window is about to delete itself, so the pointer is dropped here; that is also what
      // makes the next check build a fresh window.
      if (checkWindow_ == window) checkWindow_ = nullptr;
    });
  }
  // The open workbook is checked: a cell fixed since the last save counts
  // by its new text.
  const workbook::ChangedCells& changed = history_.changedCells();
  {
    BusyWork work(status_);
    compare::CheckReport report;
    work.wait([&] {
      // Lets the check ask, cell by cell, whether the history counts it as changed. The lambda
      // captures a reference to the history's own record, not a copy of it.
      report = compare::checkSave(book_, [this, &changed](int page, int row, int column) {
        return changed.contains(page, book_.grid(page), row, column);
      });
    });
    listFindings(*checkWindow_, book_, report);
  }
  checkWindow_->show();
  // When the window is already open behind another one, show() does nothing, so it is raised too.
  checkWindow_->raise();
}

void MainWindow::exportCurrentTable() {
  if (!book_.fileOpen() || !book_.hasTables()) return;
  const int page = currentTableView()->page();
  const std::optional<QString> path = files_.dialogs().chooseCsvToWrite(this, csvFileNameOf(page));
  if (!path) return;
  // The returned text is the failure message; an empty optional means the file was written.
  if (const std::optional<QString> failure = writePageCsv(book_, page, *path, titleLanguage())) {
    showFileMessage(this, *failure);
    return;
  }
  status_->showMessage(Text::tr("已导出到“%1”").arg(QDir::toNativeSeparators(*path)),
                       WindowStatus::kMessageMilliseconds);
}

// A page that cannot be edited is refused before the user is asked for a file.
void MainWindow::importIntoCurrentTable() {
  if (!book_.fileOpen()) return;
  const int page = currentTableView()->page();
  if (!book_.editable(page)) {
    showFileMessage(this, Text::tr("“%1”这一页不能修改，也就不能导入。").arg(tabCaptionOf(page)));
    return;
  }
  const std::optional<QString> path = files_.dialogs().chooseCsvToRead(this);
  if (!path) return;
  // An empty problem text means the file could be used. With a problem nothing is recorded, so the
  // history gets no step for it.
  PageImport imported = importPageCsv(book_, page, *path);
  if (!imported.problem.isEmpty()) {
    showFileMessage(this, imported.problem);
    return;
  }
  // Shown before the change is recorded. In the other order this line would overwrite what
  // recording has to say about cells altered by a check.
  status_->showMessage(
      Text::tr("从“%1”导入：%2 个单元格有新值").arg(QFileInfo(*path).fileName()).arg(imported.plannedCells),
      WindowStatus::kMessageMilliseconds);
  // The cells a check did not keep as typed replace that line and can be listed.
  history_.record(std::move(imported.change));
}

// Asks one question for all files that would be replaced, then writes pages 1 to kPageCount under
// the same names that were tested.
void MainWindow::exportAllTables() {
  if (!book_.fileOpen() || !book_.hasTables()) return;
  const std::optional<QString> folder = files_.dialogs().chooseFolder(this);
  if (!folder) return;
  const QDir target(*folder);
  QStringList existing;
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (target.exists(csvFileNameOf(page))) existing << csvFileNameOf(page);
  }
  // Anything but Yes, closing the box included, ends the command before a file is written. An
  // empty list skips the question.
  if (!existing.isEmpty() && QMessageBox::question(this, Text::tr("导出全部表"),
                                                   Text::tr("“%1”中已有 %2 个同名文件（如 %3），是否替换？")
                                                       .arg(QDir::toNativeSeparators(*folder))
                                                       .arg(existing.size())
                                                       .arg(existing.front())) != QMessageBox::Yes) {
    return;
  }
  std::optional<QString> failure;
  {
    BusyWork work(status_, container::kPageCount);
    // Stops at the first failure. If page 3 fails, the files of pages 1 and 2 stay in the folder
    // and later pages are not tried.
    for (int page = 1; page <= container::kPageCount && !failure; ++page) {
      failure = writePageCsv(book_, page, target.filePath(csvFileNameOf(page)), titleLanguage());
      work.step(page);
    }
  }
  // Tested outside the block above, so the busy state has ended before a message box opens.
  if (failure) {
    showFileMessage(this, *failure);
    return;
  }
  status_->showMessage(
      Text::tr("已把 %1 张表导出到“%2”").arg(container::kPageCount).arg(QDir::toNativeSeparators(*folder)),
      WindowStatus::kMessageMilliseconds);
}

}  // namespace shell
