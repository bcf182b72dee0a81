/*
 * Carries the edits between two save files, BASE and MINE, over into the open save, THEIRS. The
 * menu action asks for both files, prepare() loads them and turns the merge plan into a tick list,
 * and apply() writes MINE's text for the ticked cells as one step of the history. BASE and MINE
 * live only while prepare() runs, so what the list shows of them is copied into strings first. One
 * index ties an entry of the plan to its caption, its uncarried edits and its tick, so the entries
 * must keep their order from planning to applying.
 */
#include "shell/merge_command.h"

#include <QAction>
#include <QLabel>
#include <algorithm>
#include <map>

#include "compare/record_match.h"
#include "shell/background_open.h"
#include "shell/busy_work.h"
#include "shell/compare_lists.h"
#include "shell/core_texts.h"
#include "shell/error_texts.h"
#include "shell/file_dialogs.h"
#include "shell/main_menus.h"
#include "shell/message_boxes.h"
#include "shell/one_step_edits.h"
#include "shell/page_catalog.h"
#include "shell/ui_text.h"
#include "shell/window_status.h"

namespace shell {

namespace {

QString stateText(compare::MergeState state) {
  switch (state) {
    case compare::MergeState::Applies:
      return Text::tr("可应用");
    case compare::MergeState::Conflict:
      return Text::tr("冲突");
    case compare::MergeState::Unmatched:
      return Text::tr("找不到记录");
  }
  // Reached only by a value outside the three states; with no default case a compiler can warn
  // when a state is added.
  return {};
}

// A record as people know it: its name where the page has names, else its
// record number.
QString recordCaption(const views::Grid& grid, int row, int page) {
  // Records run from row 1 to rowCount() - 1, so a grid with a rowCount() of 5 accepts 1 to 4; for
  // any other row the caption stays empty.
  if (row < 1 || row >= grid.rowCount()) return {};
  const std::string name = compare::recordName(grid, row, compare::recordKeyOf(page));
  if (!name.empty()) return QString::fromStdString(name);
  return Text::tr("序号 %1").arg(QString::fromStdString(grid.cell(row, 0)));
}

// The names of the records, read while BASE and MINE are still at hand.
std::vector<QString> recordCaptions(const compare::MergePlan& plan, const workbook::Workbook& base,
                                    const workbook::Workbook& mine) {
  std::vector<QString> captions;
  captions.reserve(plan.entries.size());
  for (const compare::MergeEntry& entry : plan.entries) {
    // A record that MINE added has no row in BASE, so its caption is read from MINE.
    captions.push_back(entry.rowBase > 0 ? recordCaption(base.grid(entry.page), entry.rowBase, entry.page)
                                         : recordCaption(mine.grid(entry.page), entry.rowMine, entry.page));
  }
  return captions;
}

// What an unmatched entry cannot carry over: the columns MINE changed in a
// record the open save lacks, or the whole record MINE added.
std::vector<QString> uncarriedEdits(const compare::MergePlan& plan, const workbook::Workbook& base,
                                    const workbook::Workbook& mine) {
  // One slot for each entry of the plan, left empty for cells that can be merged, so that
  // prepare() can look it up with the entry's own index.
  std::vector<QString> edits(plan.entries.size());
  for (std::size_t i = 0; i < plan.entries.size(); ++i) {
    const compare::MergeEntry& entry = plan.entries[i];
    if (entry.state != compare::MergeState::Unmatched) continue;
    // Without a row in BASE there is nothing to compare column by column.
    if (entry.rowBase < 1) {
      edits[i] = Text::tr("新增的整条记录");
      continue;
    }
    const views::Grid& before = base.grid(entry.page);
    const views::Grid& after = mine.grid(entry.page);
    QStringList columns;
    // Column 0 is left out because it holds the record number. The smaller column count keeps both
    // reads in range: with 12 and 10 columns, columns 1 to 9 are compared.
    for (int c = 1; c < std::min(before.columnCount(), after.columnCount()); ++c)
      if (before.cell(entry.rowBase, c) != after.cell(entry.rowMine, c)) columns << columnTitleOf(mine, entry.page, c);
    edits[i] = columns.join(Text::tr("、"));
  }
  return edits;
}

// In the interface language of the moment: each merge makes its window anew.
QStringList mergeHeaders() {
  return {Text::tr("表"),   Text::tr("记录"), Text::tr("列"),  Text::tr("原来"),
          Text::tr("我的"), Text::tr("对方"), Text::tr("状态")};
}

}  // namespace

// The dialog takes the plan over and keeps it for as long as it lives, since its ticks are indexes
// into that plan and apply() reads the entries back from here.
MergeDialog::MergeDialog(compare::MergePlan plan, QWidget* parent)
    : TickListDialog(Text::tr("合并修改"), mergeHeaders(), parent), plan_(std::move(plan)) {
  setObjectName(QStringLiteral("合并修改"));
}

MergeCommand::MergeCommand(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window) {
  // QT_TRANSLATE_NOOP only marks the text for the translation tools; what addCommand receives is
  // the untranslated source text.
  action_ = addCommand(menus.listTools, QT_TRANSLATE_NOOP("shell::Text", "合并修改…"));
  menus.enableWithFile(action_);
  connect(action_, &QAction::triggered, this, &MergeCommand::mergeChosen);
}

void MergeCommand::mergeChosen() {
  // prepare() reads the open book as THEIRS, so nothing is asked for without one.
  if (!window_.book().fileOpen()) return;
  const QString filter = saveFileFilters().join(QStringLiteral(";;"));
  const std::optional<QString> base =
      window_.dialogs().chooseDocumentToRead(window_.dialogParent(), Text::tr("合并修改：选择修改前的存档"), filter);
  if (!base) return;
  const std::optional<QString> mine =
      window_.dialogs().chooseDocumentToRead(window_.dialogParent(), Text::tr("合并修改：选择修改后的存档"), filter);
  if (!mine) return;
  std::unique_ptr<MergeDialog> dialog = prepare(*base, *mine);
  // A null dialog means that the merge ended early, with the user already told or having cancelled
  // the read. The dialog outlives exec(), so apply() can still read its ticks.
  if (dialog && dialog->exec() == QDialog::Accepted) apply(*dialog);
}

// Returns null when a file can't be read, the read is cancelled or the three saves can't be
// merged. The caller owns the dialog even though it has a parent widget: a QObject deleted first
// takes itself off its parent, so it isn't deleted twice.
std::unique_ptr<MergeDialog> MergeCommand::prepare(const QString& basePath, const QString& minePath) {
  workbook::Workbook& theirs = window_.book();
  workbook::Workbook base, mine;
  // BASE is read before MINE, and a failure on BASE returns before MINE is touched. The pairs hold
  // pointers so that the loop fills the two local workbooks themselves.
  for (auto [book, path] : {std::pair{&base, &basePath}, std::pair{&mine, &minePath}}) {
    workbook::LoadedSave loaded;
    const container::Status read =
        readSaveInBackground(saveReadPath(*path), container::OpenAccess::ReadOnly, loaded, window_.dialogParent());
    // A cancelled read needs no message: the user stopped it.
    if (!read && read.error().kind == container::ErrorKind::OpenCancelled) return nullptr;
    if (!read) {
      showFileMessage(window_.dialogParent(), Text::tr("无法合并：%1").arg(errorText(read.error()).summary));
      return nullptr;
    }
    book->adopt(std::move(loaded));
  }
  if (const auto why = compare::mergeable(base, mine, theirs)) {
    showFileMessage(window_.dialogParent(), Text::tr("无法合并：%1").arg(comparisonErrorText(*why)));
    return nullptr;
  }
  compare::MergePlan plan;
  std::vector<QString> captions;
  std::vector<QString> uncarried;
  {
    // The inner scope ends the busy state before the dialog is built. The results are declared
    // outside it because they are needed afterwards.
    BusyWork work(window_.windowStatus());
    work.wait([&] {
      plan = compare::planMerge(base, mine, theirs, {compare::Match::Name, std::nullopt});
      // Both lists are built from the finished plan, so they have to follow planMerge.
      captions = recordCaptions(plan, base, mine);
      uncarried = uncarriedEdits(plan, base, mine);
    });
  }
  auto dialog = std::make_unique<MergeDialog>(std::move(plan), window_.dialogParent());
  // The plan was moved into the dialog, so from here on it is read through the dialog and no
  // longer from the local variable.
  const compare::MergePlan& shown = dialog->plan();
  for (std::size_t i = 0; i < shown.entries.size(); ++i) {
    const compare::MergeEntry& entry = shown.entries[i];
    // An unmatched entry has no cell to write to: its column text lists the uncarried edits and it
    // gets no index. Entries 0 Applies, 1 Conflict and 2 Unmatched are thus added as index 0
    // ticked, index 1 unticked, and no index.
    const bool cell = entry.state != compare::MergeState::Unmatched;
    const QString column = cell ? columnTitleOf(theirs, entry.page, entry.column) : uncarried[i];
    // A conflict starts as THEIRS: a tick takes MINE's value instead.
    dialog->addEntry({tabCaptionOf(entry.page), captions[i], column, QString::fromStdString(entry.base),
                      QString::fromStdString(entry.mine), QString::fromStdString(entry.theirs), stateText(entry.state)},
                     cell ? std::optional<int>(static_cast<int>(i)) : std::nullopt,
                     entry.state == compare::MergeState::Applies);
  }
  dialog->summary()->setText(
      Text::tr("可应用 %1 处；冲突 %2 处（勾选取我的值，不勾选保留对方的值）；找不到的记录 %3 条。应用后不会自动保存。")
          .arg(shown.count(compare::MergeState::Applies))
          .arg(shown.count(compare::MergeState::Conflict))
          .arg(shown.count(compare::MergeState::Unmatched)));
  return dialog;
}

// Gathers the ticked cells by page and hands them over in a single call, so that one undo takes
// the whole merge back. The result is that of editAsOneStep.
int MergeCommand::apply(const MergeDialog& dialog) {
  workbook::Workbook& book = window_.book();
  std::map<int, std::vector<workbook::CellText>> textsOfPage;
  // Rows are found again by record number: the list is the plan of a
  // moment ago.
  std::map<int, compare::RowLocator> rowsOfPage;
  for (const int index : dialog.tickedEntries()) {
    const compare::MergeEntry& entry = dialog.plan().entries[static_cast<std::size_t>(index)];
    if (entry.state == compare::MergeState::Unmatched) continue;
    // try_emplace builds a page's locator only at the first tick on that page: ticks on pages 1, 1
    // and 8 build two. The first argument is the map key, the other two go to the locator.
    const compare::RowLocator& rows =
        rowsOfPage.try_emplace(entry.page, entry.page, book.grid(entry.page)).first->second;
    // A record that is no longer found gives no positive row, and its tick is passed over without
    // a message.
    if (const int row = rows.byRecord(entry.recordTheirs); row > 0)
      textsOfPage[entry.page].push_back({row, entry.column, entry.mine});
  }
  // Lives until the function returns, so it spans the edit itself.
  BusyWork work(window_.windowStatus());
  return editAsOneStep(book, window_.history(), textsOfPage);
}

}  // namespace shell
