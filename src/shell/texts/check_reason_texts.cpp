/*
 * Turns the outcome of cell checks into sentences for the user. checkLines walks the notes of a
 * change, looks up each note's column and bounds, asks checkReason for the rule that was broken
 * and joins it with position, title, typed text and the cell's present text. The rule itself is
 * decided in the tables code; here it is only put into words.
 */
#include "shell/texts/check_reason_texts.h"

#include <string>

#include "shell/texts/core_texts.h"
#include "shell/texts/ui_text.h"
#include "tables/check_reason.h"
#include "tables/table_engine.h"

namespace shell {

QString checkReason(const tables::Column& column, const tables::ColumnBounds& bounds, const std::string& typed,
                    views::CheckResult result) {
  // With bounds 0 and 99 this gives "超出范围 0…99".
  const auto range = [&] { return Text::tr("超出范围 %1…%2").arg(bounds.minimum).arg(bounds.maximum); };
  switch (tables::checkReasonOf(column, bounds, typed, result)) {
    case tables::CheckReason::None:
      return {};
    case tables::CheckReason::EmptyNumber:
      return Text::tr("数字单元格不能为空");
    case tables::CheckReason::NotInteger:
      return Text::tr("不是整数");
    case tables::CheckReason::NotNumber:
      return Text::tr("不是数字");
    case tables::CheckReason::OutOfRange:
      return range();
    case tables::CheckReason::ColourForm:
      return Text::tr("颜色须为 FF000000…FFFFFFFF 的八位十六进制数");
    case tables::CheckReason::NotPositive:
      return Text::tr("须为大于 0 的数");
    case tables::CheckReason::TextTooLong:
      // For a text column the maximum is a length in bytes, not a value.
      return Text::tr("超过 %1 字节（GBK）").arg(bounds.maximum);
    case tables::CheckReason::ColourWritten:
      return Text::tr("颜色写作八位大写十六进制数");
    case tables::CheckReason::SixDigits:
      return Text::tr("小数保留六位有效数字");
    case tables::CheckReason::ColumnRule:
      // Leaves the switch for the general sentence below, which names no particular rule.
      break;
  }
  return Text::tr("不符合此列的规则");
}

QStringList checkLines(const workbook::Workbook& book, int page, const std::vector<workbook::CheckNote>& notes) {
  QStringList lines;
  const tables::Table* table = book.tableOf(page);
  // Without a decoded table there are no columns to explain, so the list stays empty.
  if (!table || !table->decoded()) return lines;
  const views::Grid& grid = book.grid(page);
  for (const workbook::CheckNote& note : notes) {
    // Columns count from 1: column 7 is columns[6], and column 0 or one past the end is skipped.
    // Testing for less than 1 first keeps a negative number from turning into a huge size_t.
    if (note.column < 1 || static_cast<std::size_t>(note.column) > table->columns.size()) continue;
    const tables::Column& column = table->columns[static_cast<std::size_t>(note.column - 1)];
    const QString reason =
        checkReason(column, tables::boundsOf(*table, note.column, book.checkContext()), note.typed, note.result);
    const QString typed = note.typed.empty() ? Text::tr("（空）") : QString::fromStdString(note.typed);
    const QString line = note.result == views::CheckResult::PutBack ? Text::tr("(%1,%2) %3: %4 %5，已恢复为 %6")
                                                                    : Text::tr("(%1,%2) %3: %4 %5，已改为 %6");
    // The numbers fill %1 and %2 first; the four texts then fill %3 to %6 in a single call, so a
    // "%5" typed by the user stays as typed. The last text is read from the grid now, so the
    // change must already be in the workbook.
    lines << line.arg(note.row)
                 .arg(note.column)
                 .arg(columnTitleOf(book, page, note.column), typed, reason,
                      QString::fromStdString(grid.cell(note.row, note.column)));
  }
  return lines;
}

}  // namespace shell
