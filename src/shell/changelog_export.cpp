#include "shell/changelog_export.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <set>
#include <sstream>
#include <tuple>

#include "compare/changelog.h"
#include "container/save_kind.h"
#include "shell/ui_text.h"

namespace shell {

namespace {

std::optional<QString> writeWhole(const QString& path, const std::string& text) {
  // QSaveFile writes to a temporary file and replaces the target only in commit(). Leaving early,
  // after a failed open or a short write, keeps an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit())
    return file.errorString();
  return std::nullopt;
}

// The compared save's differences from the open one, the open one being B:
// a patch of them carries the open save's texts. Records pair by "序号",
// as the comparison lists them; `keyed` names each by the compared save's
// key as well, for a patch that finds it by name.
compare::SaveDifference towardsOpenSave(const workbook::Workbook& book, const compare::Comparison& comparison,
                                        bool keyed = false) {
  return compare::diffSaves(comparison.other(), book, {compare::Match::Row, std::nullopt, keyed});
}

}  // namespace

std::optional<QString> writePatchFile(const QString& path, const workbook::Workbook& book,
                                      const compare::Comparison& comparison, const compare::PatchHeader& header,
                                      const std::vector<ListedCell>& chosen) {
  // The list names a cell by its page, the open save's record number and
  // its column; a whole record by column 0.
  std::set<std::tuple<std::string, std::string, std::string>> wanted;
  for (const ListedCell& cell : chosen) {
    const std::string slug(container::infoOf(container::tableOfPage(cell.page)).slug);
    wanted.emplace(slug, cell.record.toStdString(),
                   cell.column > 0 ? book.grid(cell.page).cell(0, cell.column) : std::string());
  }
  std::vector<compare::DiffLine> lines;
  // A patch finds its records by name wherever the page has names: the save
  // it is applied to may hold its players in another order than this one.
  compare::forEachDiffLine(
      towardsOpenSave(book, comparison, true), comparison.other(), [&](const compare::DiffLine& line) {
        if (!wanted.empty() &&
            !wanted.count({line.table, line.rowB.value_or(line.rowA.value_or("")), line.title.value_or("")}))
          return;
        lines.push_back(line);
      });
  compare::PatchHeader stamped = header;
  stamped.kind = container::kindExtension(book.image().kind);
  std::ostringstream out;
  compare::writeDiffJson(out, lines, compare::Match::Name, &stamped);
  return writeWhole(path, out.str());
}

std::optional<QString> writeChangelogFile(const QString& path, const workbook::Workbook& book,
                                          const compare::Comparison& comparison, tables::TitleLanguage language) {
  std::ostringstream out;
  compare::writeChangelog(out, towardsOpenSave(book, comparison), comparison.other(), book, language);
  return writeWhole(path, out.str());
}

std::optional<compare::PatchHeader> askPatchHeader(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Text::tr("导出补丁"));
  auto* form = new QFormLayout(&dialog);
  auto* title = new QLineEdit(&dialog);
  auto* description = new QPlainTextEdit(&dialog);
  form->addRow(Text::tr("标题："), title);
  form->addRow(Text::tr("说明："), description);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The dialog lives on the stack and owns its fields, so they can still be read after exec()
  // returns. Empty texts are accepted.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  compare::PatchHeader header;
  header.title = title->text().toStdString();
  header.description = description->toPlainText().toStdString();
  return header;
}

}  // namespace shell
