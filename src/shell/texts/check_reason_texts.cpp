#include "shell/texts/check_reason_texts.h"

#include <cmath>
#include <string>

#include "shell/texts/core_texts.h"
#include "shell/texts/ui_text.h"
#include "tables/table_engine.h"
#include "views/cell_number.h"

namespace shell {

namespace {

QString range(const tables::ColumnBounds& bounds) {
  return Text::tr("超出范围 %1…%2").arg(bounds.minimum).arg(bounds.maximum);
}

bool isInteger(const std::string& typed) { return std::to_string(views::cellInteger(typed)) == typed; }

bool isNumber(const std::string& typed) {
  return std::isfinite(views::cellSingle(typed, views::OutOfRange::Typed)) && !typed.empty() &&
         typed.find_first_of("0123456789") != std::string::npos;
}

QString putBackReason(const tables::Column& column, const tables::ColumnBounds& bounds, const std::string& typed) {
  switch (column.cell) {
    case views::CellKind::Integer:
      if (typed.empty()) return Text::tr("数字单元格不能为空");
      if (!isInteger(typed)) return Text::tr("不是整数");
      if (views::cellInteger(typed) < bounds.minimum || views::cellInteger(typed) > bounds.maximum) {
        return range(bounds);
      }
      return Text::tr("不符合此列的规则");
    case views::CellKind::Colour:
      return Text::tr("颜色须为 FF000000…FFFFFFFF 的八位十六进制数");
    case views::CellKind::PositiveReal:
      return Text::tr("须为大于 0 的数");
    case views::CellKind::BoundedReal:
      if (!isNumber(typed)) return Text::tr("不是数字");
      return range(bounds);
    case views::CellKind::Text:
      break;
  }
  return Text::tr("不符合此列的规则");
}

QString normalisedReason(const tables::Column& column, const tables::ColumnBounds& bounds) {
  switch (column.cell) {
    case views::CellKind::Text:
      return Text::tr("超过 %1 字节（GBK）").arg(bounds.maximum);
    case views::CellKind::Colour:
      return Text::tr("颜色写作八位大写十六进制数");
    case views::CellKind::PositiveReal:
    case views::CellKind::BoundedReal:
      return Text::tr("小数保留六位有效数字");
    case views::CellKind::Integer:
      break;
  }
  return Text::tr("不符合此列的规则");
}

}  // namespace

QString checkReason(const tables::Column& column, const tables::ColumnBounds& bounds, const std::string& typed,
                    views::CheckResult result) {
  switch (result) {
    case views::CheckResult::PutBack:
      return putBackReason(column, bounds, typed);
    case views::CheckResult::Normalised:
      return normalisedReason(column, bounds);
    case views::CheckResult::Accepted:
      break;
  }
  return {};
}

QStringList checkLines(const workbook::Workbook& book, int page, const std::vector<workbook::CheckNote>& notes) {
  QStringList lines;
  const tables::Table* table = book.tableOf(page);
  if (!table || !table->decoded()) return lines;
  const views::Grid& grid = book.grid(page);
  for (const workbook::CheckNote& note : notes) {
    if (note.column < 1 || static_cast<std::size_t>(note.column) > table->columns.size()) continue;
    const tables::Column& column = table->columns[static_cast<std::size_t>(note.column - 1)];
    const QString reason =
        checkReason(column, tables::boundsOf(*table, note.column, book.checkContext()), note.typed, note.result);
    const QString typed = note.typed.empty() ? Text::tr("（空）") : QString::fromStdString(note.typed);
    const QString line = note.result == views::CheckResult::PutBack ? Text::tr("(%1,%2) %3: %4 %5，已恢复为 %6")
                                                                    : Text::tr("(%1,%2) %3: %4 %5，已改为 %6");
    lines << line.arg(note.row)
                 .arg(note.column)
                 .arg(columnTitleOf(book, page, note.column), typed, reason,
                      QString::fromStdString(grid.cell(note.row, note.column)));
  }
  return lines;
}

}  // namespace shell
