/*
 * Runs the comparison of the open save with a second one: reads it, hands it to the grids, lists
 * the differences in a window, and adopts or exports them. compareWithPath() builds all this and
 * endComparison() takes it down; in between, comparison_ owns the data and the grid models hold a
 * bare pointer to it. The window deletes itself on closing, so comparisonWindow_ has to be cleared
 * when it goes. The list is rebuilt by listDifferencesAgain(), directly or through a timer after a
 * change in the history. Ending can start from the window, a new comparison, or a file being
 * opened or closed.
 */
#include "shell/compare/compare_commands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <map>

#include "compare/comparison.h"
#include "compare/record_match.h"
#include "shell/compare/changelog_export.h"
#include "shell/compare/compare_lists.h"
#include "shell/frame/background_open.h"
#include "shell/frame/busy_work.h"
#include "shell/frame/cell_list_dialog.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/message_boxes.h"
#include "shell/frame/window_status.h"
#include "shell/grid/grid_view.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/error_texts.h"
#include "shell/texts/ui_text.h"

namespace shell {

CompareCommands::CompareCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window), book_(window.book()), history_(window.history()) {
  action_ = addCommand(menus.listTools, QT_TRANSLATE_NOOP("shell::Text", "比较…"));
  menus.enableWithFile(action_);
  connect(action_, &QAction::triggered, this, &CompareCommands::compareWith);
  // The comparison's list follows every change, undone and redone ones too.
  connect(&history_, &EditHistory::stateChanged, this, &CompareCommands::listDifferencesSoon);
  // A comparison is of the file that was open: it goes with it.
  connect(&window.fileSignals(), &FileSignals::opened, this, &CompareCommands::endComparison);
  connect(&window.fileSignals(), &FileSignals::closed, this, &CompareCommands::endComparison);
}

// The window ends the comparison before its grids go: by now they are gone.
CompareCommands::~CompareCommands() = default;

void CompareCommands::compareWith() {
  if (!book_.fileOpen()) return;
  const QString openPath = QString::fromStdString(book_.image().fullPath);
  if (const std::optional<QString> path = window_.dialogs().chooseComparePath(window_.dialogParent(), openPath))
    compareWithPath(*path);
}

bool CompareCommands::compareWithPath(const QString& path) {
  workbook::LoadedSave other;
  const container::Status read =
      readSaveInBackground(saveReadPath(path), container::OpenAccess::ReadOnly, other, window_.dialogParent());
  // A cancelled read needs no message: the user stopped it.
  if (!read && read.error().kind == container::ErrorKind::OpenCancelled) return false;
  std::optional<compare::NotComparable> whyNot;
  std::unique_ptr<compare::Comparison> comparison;
  if (read) {
    BusyWork work(window_.windowStatus());
    // The loaded save is handed over by move, so other must not be read after this.
    work.wait([&] { comparison = compare::Comparison::of(book_, std::move(other), whyNot); });
  }
  if (!comparison) {
    // After a good read the reason comes from whyNot, which Comparison::of() must have filled
    // whenever it gives no comparison.
    const QString reason = read ? comparisonErrorText(*whyNot) : errorText(read.error()).summary;
    showFileMessage(window_.dialogParent(), Text::tr("无法与这个文件比较：%1").arg(reason));
    return false;
  }
  // The old comparison goes only once the new one exists: a cancelled or failed read above leaves
  // it and its window as they were.
  endComparison();
  comparison_ = std::move(comparison);
  for (GridView* view : window_.builtGridViews()) view->gridModel()->setComparison(comparison_.get());
  comparisonWindow_ = new CellListDialog(Text::tr("比较：%1").arg(QFileInfo(path).fileName()), differenceHeaders(),
                                         window_.dialogParent());
  comparisonWindow_->setObjectName(QStringLiteral("比较"));
  comparisonWindow_->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* adopt = comparisonWindow_->buttons()->addButton(Text::tr("采用对方的值"), QDialogButtonBox::ActionRole);
  adopt->setObjectName(QStringLiteral("采用对方的值"));
  QPushButton* patch = comparisonWindow_->buttons()->addButton(Text::tr("导出补丁…"), QDialogButtonBox::ActionRole);
  QPushButton* changelog =
      comparisonWindow_->buttons()->addButton(Text::tr("导出更新日志…"), QDialogButtonBox::ActionRole);
  QPushButton* again = comparisonWindow_->buttons()->addButton(Text::tr("刷新"), QDialogButtonBox::ActionRole);
  comparisonWindow_->buttons()->addButton(QDialogButtonBox::Close);
  connect(adopt, &QPushButton::clicked, this, &CompareCommands::adoptSelectedDifferences);
  connect(again, &QPushButton::clicked, this, &CompareCommands::listDifferencesAgain);
  connect(patch, &QPushButton::clicked, this, &CompareCommands::exportPatch);
  connect(changelog, &QPushButton::clicked, this, &CompareCommands::exportChangelog);
  connect(comparisonWindow_->buttons(), &QDialogButtonBox::rejected, comparisonWindow_, &QDialog::close);
  connect(comparisonWindow_, &CellListDialog::cellChosen, this,
          [this](const ListedCell& cell) { window_.showRecordCell(cell); });
  // Closing the list ends the comparison and its tints.
  connect(comparisonWindow_, &QDialog::finished, this, [this, window = comparisonWindow_] {
    // endComparison() clears the member before it closes the window, so the finished signal from
    // that close stops here. When the user closes the window the member still matches; it is
    // cleared first so that endComparison() does not close the window a second time.
    if (comparisonWindow_ != window) return;
    comparisonWindow_ = nullptr;
    endComparison();
  });
  listDifferencesAgain();
  comparisonWindow_->show();
  return true;
}

void CompareCommands::listDifferencesSoon() {
  if (!comparison_ || !comparisonWindow_) return;
  if (!relistDifferences_) {
    relistDifferences_ = new QTimer(window_.dialogParent());
    relistDifferences_->setSingleShot(true);
    // An interval of 0 runs the listing when control returns to the event loop, so several changes
    // made in one go restart the same timer and cause one listing.
    relistDifferences_->setInterval(0);
    connect(relistDifferences_, &QTimer::timeout, this, &CompareCommands::listDifferencesAgain);
  }
  relistDifferences_->start();
}

void CompareCommands::listDifferencesAgain() {
  // This listing covers whatever a waiting timer would have listed, as after adopting values on
  // several pages.
  if (relistDifferences_) relistDifferences_->stop();
  if (!comparison_ || !comparisonWindow_) return;
  int total = 0;
  {
    BusyWork work(window_.windowStatus());
    compare::SaveDifference difference;
    work.wait([&] { difference = comparison_->differences(book_); });
    // Counting every difference takes a moment too.
    total = listDifferences(*comparisonWindow_, book_, difference);
  }
  QString summary =
      Text::tr("对方：%1（只读）。").arg(QDir::toNativeSeparators(QString::fromStdString(comparison_->otherPath())));
  summary += total == 0 ? Text::tr("两个存档的表完全相同。") : Text::tr("共 %n 处不同。", nullptr, total);
  // The total counts the differences beyond the limit too, so the summary can say when the list is
  // cut short.
  if (total > kListedEntryLimit) summary += Text::tr("只列出前 %1 处。").arg(kListedEntryLimit);
  comparisonWindow_->summary()->setText(summary);
}

void CompareCommands::adoptSelectedDifferences() {
  if (!comparison_ || !comparisonWindow_) return;
  // One change per page, each one step of the history.
  std::map<int, std::vector<std::pair<int, int>>> cellsOfPage;
  // Rows are found by record number: a sort may have moved them.
  std::map<int, compare::RowLocator> rowsOfPage;
  for (const QTreeWidgetItem* item : comparisonWindow_->list()->selectedItems()) {
    const std::optional<ListedCell> cell = CellListDialog::cellOf(item);
    // An entry for a whole record has column 0 and no single value to take over, so it is skipped.
    if (!cell || cell->page < 1 || cell->column < 1) continue;
    // try_emplace builds the page's locator at its first cell and finds it again for the rest:
    // fifty cells of one page need one locator.
    const compare::RowLocator& rows =
        rowsOfPage.try_emplace(cell->page, cell->page, book_.grid(cell->page)).first->second;
    // Row 0 holds the titles and records start at row 1; a record that is not found is left out.
    if (const int row = rows.byRecord(cell->record.toStdString()); row > 0)
      cellsOfPage[cell->page].emplace_back(row, cell->column);
  }
  // Three cells chosen on page 2 and one on page 5 make two changes, so undoing them takes two
  // steps.
  for (const auto& [page, cells] : cellsOfPage)
    history_.make([&](workbook::Workbook& book) { return compare::adoptOtherValues(book, *comparison_, page, cells); });
  listDifferencesAgain();
}

void CompareCommands::exportPatch() {
  if (!comparison_ || !comparisonWindow_) return;
  const std::optional<compare::PatchHeader> header = askPatchHeader(comparisonWindow_);
  if (!header) return;
  if (const std::optional<QString> path = window_.dialogs().chooseDocumentToWrite(
          comparisonWindow_, Text::tr("导出补丁"), Text::tr("补丁 (*.json)"), QStringLiteral("patch.json")))
    exportPatchTo(*path, *header);
}

void CompareCommands::exportChangelog() {
  if (!comparison_ || !comparisonWindow_) return;
  if (const std::optional<QString> path =
          window_.dialogs().chooseDocumentToWrite(comparisonWindow_, Text::tr("导出更新日志"),
                                                  Text::tr("Markdown 文本 (*.md)"), QStringLiteral("changelog.md")))
    exportChangelogTo(*path);
}

// With nothing selected, or no window, chosen stays empty, and writePatchFile() takes that as
// every difference.
bool CompareCommands::exportPatchTo(const QString& path, const compare::PatchHeader& header) {
  if (!comparison_) return false;
  std::vector<ListedCell> chosen;
  if (comparisonWindow_) {
    for (const QTreeWidgetItem* item : comparisonWindow_->list()->selectedItems()) {
      // Column 0 is let through here, unlike when adopting: writePatchFile() reads it as the whole
      // record.
      if (const std::optional<ListedCell> cell = CellListDialog::cellOf(item); cell && cell->page > 0)
        chosen.push_back(*cell);
    }
  }
  std::optional<QString> failure;
  {
    BusyWork work(window_.windowStatus());
    failure = writePatchFile(path, book_, *comparison_, header, chosen);
  }
  if (failure) showFileMessage(window_.dialogParent(), Text::tr("无法写入“%1”：%2").arg(path, *failure));
  return !failure;
}

// Writes the whole comparison, whatever is selected in the list.
bool CompareCommands::exportChangelogTo(const QString& path) {
  if (!comparison_) return false;
  std::optional<QString> failure;
  {
    BusyWork work(window_.windowStatus());
    failure = writeChangelogFile(path, book_, *comparison_, titleLanguage());
  }
  if (failure) showFileMessage(window_.dialogParent(), Text::tr("无法写入“%1”：%2").arg(path, *failure));
  return !failure;
}

void CompareCommands::endComparison() {
  // With no comparison there is nothing to take down, so the file signals and the window's
  // finished handler may each call this.
  if (!comparison_) return;
  // The models let go of the pointer before reset() destroys what it points to.
  for (GridView* view : window_.builtGridViews()) view->gridModel()->setComparison(nullptr);
  comparison_.reset();
  if (comparisonWindow_) {
    CellListDialog* window = comparisonWindow_;
    // Cleared before close(), which makes the dialog send finished and so enters the handler set
    // up in compareWithPath().
    comparisonWindow_ = nullptr;
    window->close();
  }
}

}  // namespace shell
