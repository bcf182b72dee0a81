/*
 * Translates between record numbers, grid rows and readable names. Names are joined from the
 * primary columns of the page's record key, read either from a grid row or from a key text, so
 * both routes follow the same column order.
 */
#include "shell/record_names.h"

#include <QStringList>
#include <string>

#include "compare/record_match.h"
#include "shell/ui_text.h"

namespace shell {

int rowOfRecord(const views::Grid& grid, long long record) {
  const std::string wanted = std::to_string(record);
  // Row 0 is the header, so record 5 of an unsorted page stands in row 6. If another record is
  // there, the loop searches all rows.
  const long long direct = record + 1;
  if (direct >= 1 && direct < grid.rowCount() && grid.cell(static_cast<int>(direct), 0) == wanted)
    return static_cast<int>(direct);
  for (int row = 1; row < grid.rowCount(); ++row) {
    if (grid.cell(row, 0) == wanted) return row;
  }
  // Row 0 never holds a record, so 0 can mean "not found".
  return 0;
}

bool pageHasRecordNames(int page) { return !compare::recordKeyOf(page).primaryColumns.empty(); }

QString recordNameOf(const workbook::Workbook& book, int page, int row) {
  const views::Grid& grid = book.grid(page);
  QStringList names;
  for (int column : compare::recordKeyOf(page).primaryColumns) {
    if (column < 1 || column >= grid.columnCount()) continue;
    const std::string& text = grid.cell(row, column);
    names << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  return names.join(QLatin1Char(' ')).trimmed();
}

QString recordNameOfKey(int page, const std::string& key) {
  const compare::RecordKey recordKey = compare::recordKeyOf(page);
  const std::vector<std::string> fields = compare::keyFields(key, recordKey);
  QStringList names;
  // Stops at the shorter list, so a key with fewer fields gives a partial name.
  for (std::size_t i = 0; i < recordKey.primaryColumns.size() && i < fields.size(); ++i)
    names << QString::fromStdString(fields[i]);
  return names.join(QLatin1Char(' ')).trimmed();
}

QString recordOfferText(const QString& name, long long record) {
  return Text::tr("%1 — 序号 %2").arg(name.isEmpty() ? QStringLiteral("?") : name).arg(record);
}

}  // namespace shell
