/*
 * Turns a patch file into a tick list and types the ticked cells into the open workbook. The menu
 * action runs patchChosen, which hands the chosen path to prepare; prepare goes from file to
 * lines, from lines to a plan and from the plan to dialog entries, and returns null after a
 * message at the first step that fails. An entry that can be ticked carries its index in the
 * plan's cells, and apply uses that index to find the cell again. So the plan moves into the
 * dialog and has to stay unchanged there between the two calls.
 */
#include "shell/compare/patch_commands.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <map>

#include "container/save_kind.h"
#include "container/table_directory.h"
#include "shell/frame/busy_work.h"
#include "shell/frame/file_dialogs.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/message_boxes.h"
#include "shell/frame/one_step_edits.h"
#include "shell/frame/window_status.h"
#include "shell/grid/record_names.h"
#include "shell/grid/typing_preview.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"

namespace shell {

namespace {

// A patch of a whole roster is a few hundred megabytes at the most.
constexpr qint64 kPatchByteLimit = qint64{256} << 20;

QString problemText(const compare::PatchProblem& problem) {
  switch (problem.refusal) {
    case compare::PatchRefusal::NoTable:
      return Text::tr("第 %1 条差异：没有带列的表“%2”").arg(problem.line).arg(QString::fromStdString(problem.table));
    case compare::PatchRefusal::UnknownTitle:
      // The two texts go into one arg call, which fills both markers in a single pass, so a
      // percent sign in a table or column name is not taken for a marker.
      return Text::tr("第 %1 条差异：表 %2 没有列“%3”")
          .arg(problem.line)
          .arg(QString::fromStdString(problem.table), QString::fromStdString(problem.title));
    // Both places are named, the earlier one first, since either of the two differences may be the
    // one to remove from the patch.
    case compare::PatchRefusal::TwoTexts:
      return Text::tr("第 %1 条和第 %2 条差异都修改表 %3 序号 %4 的“%5”")
          .arg(problem.firstLine)
          .arg(problem.line)
          .arg(QString::fromStdString(problem.table), QString::fromStdString(problem.record),
               QString::fromStdString(problem.title));
  }
  // Reached only by a refusal outside the cases above; the message then ends without a reason.
  return {};
}

// A slug that no table answers to is shown as it stands, so the entry of an unmatched record still
// says which table the patch meant.
QString tabOfSlug(const std::string& slug) {
  const auto table = container::findTable(slug);
  return table ? tabCaptionOf(container::pageOf(*table)) : QString::fromStdString(slug);
}

}  // namespace

PatchCommands::PatchCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window) {
  // The macro only marks the text for the translators; the untranslated text is what addCommand
  // receives.
  action_ = addCommand(menus.listTools, QT_TRANSLATE_NOOP("shell::Text", "应用补丁…"));
  menus.enableWithFile(action_);
  connect(action_, &QAction::triggered, this, &PatchCommands::patchChosen);
}

void PatchCommands::patchChosen() {
  // The method is public and can be called without the menu action, so it tests for an open file
  // itself.
  if (!window_.book().fileOpen()) return;
  const std::optional<QString> path = window_.dialogs().chooseDocumentToRead(
      window_.dialogParent(), Text::tr("应用补丁"), Text::tr("补丁 (*.json);;所有文件 (*)"));
  if (!path) return;
  std::unique_ptr<PatchDialog> dialog = prepare(*path);
  if (dialog && dialog->exec() == QDialog::Accepted) apply(*dialog);
}

std::unique_ptr<PatchDialog> PatchCommands::prepare(const QString& path) {
  QWidget* parent = window_.dialogParent();
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  // The size is tested before readAll brings the whole file into memory; a file of exactly
  // 268435456 bytes still passes. A missing file has size 0, so it gets past the first test and
  // fails at open, with the same message.
  if (file.size() > kPatchByteLimit || !file.open(QIODevice::ReadOnly)) {
    showFileMessage(parent, Text::tr("无法读取补丁“%1”。").arg(name));
    return nullptr;
  }
  const QByteArray bytes = file.readAll();
  compare::DiffLines lines;
  compare::DiffDocumentHead head;
  // The view points into bytes, which must outlive the call. The head is looked at even after an
  // error: if the header was read and names a newer format, that explains the failure better than
  // the reader's own error.
  if (const auto error = compare::readDiffJson(std::string_view(bytes.constData(), bytes.size()), lines, &head)) {
    if (head.header && head.header->version > compare::kPatchFormatVersion) {
      showFileMessage(parent,
                      Text::tr("补丁“%1”由更新版本的 Corvane 制作（补丁格式 %2），本程序只能读取格式 %3 及以前的补丁。")
                          .arg(name)
                          .arg(head.header->version)
                          .arg(compare::kPatchFormatVersion));
    } else {
      // Name and error are filled in together: with two chained calls, a file called "a%2.json"
      // would get the error text inside its name.
      showFileMessage(parent, Text::tr("补丁“%1”无法读取：%2").arg(name, QString::fromStdString(*error)));
    }
    return nullptr;
  }
  workbook::Workbook& book = window_.book();
  // The kind is compared before planning, so a patch for another kind is refused as such and not
  // for some table or column it lacks. A diff without a header skips this test.
  if (head.header && compare::kindMismatch(*head.header, book)) {
    showFileMessage(parent, Text::tr("补丁“%1”是为 %2 存档制作的，不能用于 %3 存档。")
                                .arg(name, QString::fromStdString(head.header->kind),
                                     coreText(container::kindExtension(book.image().kind))));
    return nullptr;
  }
  // A patch file names its match; a diff without that header pairs by row,
  // as the command line's patch does.
  const compare::Match match = head.header && head.match ? *head.match : compare::Match::Row;
  compare::PatchPlan plan;
  // One problem refuses the whole patch; a plan filled in part is dropped and never shown.
  if (const auto problem = compare::planPatch(book, lines, match, plan)) {
    showFileMessage(parent, Text::tr("补丁“%1”无法应用：%2").arg(name, problemText(*problem)));
    return nullptr;
  }

  // From here on the plan belongs to the dialog and the local one is moved from, so the loops read
  // it through the dialog. The reference stays good on return, because only the pointer to the
  // dialog moves.
  auto dialog = std::make_unique<PatchDialog>(std::move(plan), parent);
  int changing = 0, putBack = 0, conflicts = 0;
  const compare::PatchPlan& shown = dialog->plan();
  for (std::size_t i = 0; i < shown.cells.size(); ++i) {
    const compare::PatchCell& cell = shown.cells[i];
    const TypingPreview preview = previewTyping(book, cell.page, cell.row, cell.column, cell.text);
    const bool changes = preview.changes;
    // The save changed the cell since the patch was made: the patch's text
    // is offered, not ticked, as a merge offers MINE's side of a conflict.
    const bool conflict = changes && cell.conflict();
    // The conflict text takes the place of the outcome. Reading the expected text relies on
    // conflict() being true only for a cell that has one.
    QString result = preview.outcome;
    if (conflict) result = Text::tr("冲突：补丁制作时为“%1”").arg(QString::fromStdString(*cell.expected));
    (conflict ? conflicts : changes ? changing : putBack)++;
    // The index is the cell's place in the plan, and a cell that would not change gets none. Say
    // the first of three cells changes, the second conflicts and the third stays as it is: they
    // get 0, 1 and no index, only the first starts ticked, and each counter stands at 1.
    dialog->addEntry(
        {tabCaptionOf(cell.page), QString::fromStdString(cell.recordText), recordNameOf(book, cell.page, cell.row),
         columnTitleOf(book, cell.page, cell.column), preview.now, QString::fromStdString(cell.text), result},
        changes ? std::optional<int>(static_cast<int>(i)) : std::nullopt, changes && !conflict);
  }
  // These records have no row in the open save, so a name can only come from the key, and stays
  // empty without one. They carry no index, as there is no cell to type into.
  for (const compare::UnmatchedRecord& record : shown.unmatched) {
    const auto table = container::findTable(record.table);
    const QString name = table && record.key ? recordNameOfKey(container::pageOf(*table), *record.key) : QString();
    dialog->addEntry({tabOfSlug(record.table), QString::fromStdString(record.record), name, QStringLiteral("—"),
                      QString(), QString(), Text::tr("找不到记录")},
                     std::nullopt, false);
  }
  QString summary;
  if (head.header && !head.header->title.empty())
    summary += QString::fromStdString(head.header->title) + QLatin1Char('\n');
  if (head.header && !head.header->description.empty())
    summary += QString::fromStdString(head.header->description) + QLatin1Char('\n');
  summary += Text::tr("会修改 %1 格；会被退回 %2 格；找不到的记录 %3 条。应用后不会自动保存。")
                 .arg(changing)
                 .arg(putBack)
                 .arg(shown.unmatched.size());
  if (conflicts > 0)
    summary +=
        QLatin1Char('\n') +
        Text::tr("另有 %1 格冲突：存档里的值已不是补丁制作时的值，未勾选，勾选后才会采用补丁的值。").arg(conflicts);
  dialog->summary()->setText(summary);
  return dialog;
}

int PatchCommands::apply(const PatchDialog& dialog) {
  workbook::Workbook& book = window_.book();
  // Cells are grouped by page, pages in rising order, and within a page they keep the order of the
  // ticked entries.
  std::map<int, std::vector<workbook::CellText>> textsOfPage;
  for (const int index : dialog.tickedEntries()) {
    // Row and column were found when the plan was made, so the same save must still be open with
    // its rows in the same places.
    const compare::PatchCell& cell = dialog.plan().cells[static_cast<std::size_t>(index)];
    textsOfPage[cell.page].push_back({cell.row, cell.column, cell.text});
  }
  // Lives until the edits have returned, so it covers all of the typing.
  BusyWork work(window_.windowStatus());
  return editAsOneStep(book, window_.history(), textsOfPage);
}

}  // namespace shell
