/*
 * Turns a planned import into the lines of a tick list and changes nothing itself, since the
 * workbook comes in as const. The planned cells are listed first, each run through previewTyping
 * to show what typing it would give, and the rows that found no single record follow. Four
 * counters kept on the way feed the summary sentence. The plan stays in the dialog, so the index
 * given with a line keeps its meaning for whoever reads import() later.
 */
#include "shell/file/import_dialog.h"

#include <QLabel>

#include "shell/grid/record_names.h"
#include "shell/grid/typing_preview.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/ui_text.h"

namespace shell {

ImportDialog::ImportDialog(const workbook::Workbook& book, int page, PageImport import, const QString& fileName,
                           QWidget* parent)
    : TickListDialog(
          Text::tr("导入到当前表"),
          {Text::tr("序号"), Text::tr("名字"), Text::tr("列"), Text::tr("现在"), Text::tr("文件"), Text::tr("结果")},
          parent),
      page_(page),
      import_(std::move(import)) {
  setObjectName(QStringLiteral("导入到当前表"));
  int changing = 0, putBack = 0;
  // Reads the member import_, because the parameter was moved from in the initialiser list and no
  // longer holds the plan.
  for (std::size_t i = 0; i < import_.cells.size(); ++i) {
    const exchange::PlannedCell& cell = import_.cells[i];
    const TypingPreview preview = previewTyping(book, page, cell.row, cell.column, cell.text);
    (preview.changes ? changing : putBack)++;
    // Only a cell whose preview changes something passes its index into import_.cells; one that
    // would be put back is shown with its outcome but carries no index.
    addEntry({QString::fromStdString(cell.recordText), recordNameOf(book, page, cell.row),
              columnTitleOf(book, page, cell.column), preview.now, QString::fromStdString(cell.text), preview.outcome},
             preview.changes ? std::optional<int>(static_cast<int>(i)) : std::nullopt, preview.changes);
  }
  int unmatched = 0, ambiguous = 0;
  for (const exchange::UnplacedRow& row : import_.unplaced) {
    const QString line = QString::number(static_cast<qulonglong>(row.line));
    QStringList records;
    for (const std::string& record : row.records) records << QString::fromStdString(record);
    const QString candidates = records.join(QStringLiteral(", "));
    // No candidates means the row's key found nothing. Otherwise the candidates are listed, so
    // records 3 and 17 read "3, 17".
    const QString result = row.records.empty() ? Text::tr("找不到记录（第 %1 行）").arg(line)
                                               : Text::tr("不唯一（第 %1 行）：序号 %2").arg(line, candidates);
    (row.records.empty() ? unmatched : ambiguous)++;
    addEntry({candidates, QString::fromStdString(row.key), QStringLiteral("—"), QString(), QString(), result},
             std::nullopt, false);
  }
  summary()->setText(
      Text::tr("“%1”：会修改 %2 格；会被退回 %3 格；找不到记录的行 %4 行；不唯一的行 %5 行。应用后不会自动保存。")
          .arg(fileName)
          .arg(changing)
          .arg(putBack)
          .arg(unmatched)
          .arg(ambiguous));
}

}  // namespace shell
