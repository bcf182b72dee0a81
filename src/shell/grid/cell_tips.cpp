/*
 * Composes the tip texts of the grids: what a column holds and accepts, and which record a
 * reference cell points to. Both public functions start with columnOf and return an empty string
 * when it finds no usable column. columnTip then joins title, group, kind and allowed values, one
 * per line. cellTip reads the cell's number, finds that record on the target page and lets
 * describeRecord put a name to it.
 */
#include "shell/grid/cell_tips.h"

#include <optional>
#include <string>
#include <string_view>

#include "compare/record_match.h"
#include "shell/grid/filter_groups.h"
#include "shell/grid/record_names.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"
#include "tables/table_engine.h"
#include "tables/titles.h"
#include "views/cell_number.h"

namespace shell {

namespace {

using container::TableId;
using tables::FieldKind;

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Grid columns count from 1 here while the table's vector counts from 0, so column 3 is
// columns[2]. Column 0 and numbers past the end give null, as does a table that is absent or not
// decoded; a non-null result therefore also tells callers that tableOf(page) can be dereferenced.
const tables::Column* columnOf(const workbook::Workbook& book, int page, int column) {
  const tables::Table* table = book.tableOf(page);
  if (!table || !table->decoded() || column < 1 || static_cast<std::size_t>(column) > table->columns.size())
    return nullptr;
  return &table->columns[static_cast<std::size_t>(column - 1)];
}

QString groupOf(int page, int column) {
  for (const FilterGroup& group : filterGroupsOf(page)) {
    // The end is exclusive: a group starting at column 5 with 3 columns covers 5, 6 and 7.
    if (column >= group.firstColumn && column < group.firstColumn + group.columnCount)
      return Text::tr(group.text.toUtf8().constData());
  }
  return {};
}

QString kindOf(const tables::Column& column) {
  switch (column.kind) {
    case FieldKind::Integer:
      return Text::tr("整数");
    case FieldKind::Text:
      return Text::tr("文本");
    case FieldKind::Reference:
      return Text::tr("指向“%1”的序号").arg(tabCaptionOf(container::pageOf(column.target)));
    case FieldKind::StatIndex:
      return Text::tr("指向“%1”的序号").arg(tabCaptionOf(container::pageOf(TableId::PlayerStats)));
    case FieldKind::Real:
      return column.truncated ? Text::tr("小数（显示整数部分）") : Text::tr("小数");
    case FieldKind::Rating:
      return Text::tr("评分（一位小数）");
    case FieldKind::DraftYear:
      return Text::tr("年份");
    case FieldKind::Colour:
      return Text::tr("颜色（ARGB）");
    case FieldKind::Detached:
      return Text::tr("标记（存于记录之外）");
  }
  return {};
}

QString allowedOf(const tables::Column& column, const tables::ColumnBounds& bounds) {
  if (!column.checked) return Text::tr("任意");
  // A fixed range of a single value leaves nothing to type. Text is excluded because its maximum
  // is a length in bytes, not a value.
  if (column.limit == tables::RecordLimit::Fixed && column.minimum == column.maximum &&
      column.cell != views::CellKind::Text)
    return Text::tr("不可修改");
  switch (column.cell) {
    case views::CellKind::Integer:
    case views::CellKind::BoundedReal: {
      QString range = QStringLiteral("%1…%2").arg(bounds.minimum).arg(bounds.maximum);
      // Bounds of −1 and 250 give "-1…250，−1 = 无", so the lowest number is not mistaken for a
      // record.
      if (column.kind == FieldKind::Reference && bounds.minimum < 0) range += Text::tr("，−1 = 无");
      return range;
    }
    case views::CellKind::Text:
      return bounds.maximum < 0 ? Text::tr("任意文本") : Text::tr("最多 %1 字节（GBK）").arg(bounds.maximum);
    case views::CellKind::Colour:
      return QStringLiteral("FF000000…FFFFFFFF");
    case views::CellKind::PositiveReal:
      return Text::tr("大于 0 的数");
  }
  return {};
}

// What names a record of a page: the columns that pair records of two saves
// (a person's family and given name, a college's name), else the first few
// cells with their titles.
QString describeRecord(const workbook::Workbook& book, int page, int row) {
  const views::Grid& grid = book.grid(page);
  // Dereferenced without a check: the caller must have made sure that the page's table exists and
  // is decoded.
  const tables::Table& table = *book.tableOf(page);
  QStringList names;
  for (std::string_view title : compare::recordKeyOf(page).primary) {
    if (const auto column = tables::columnTitled(table, title)) names << fromUtf8(grid.cell(row, *column));
  }
  // The fallback depends on whether a key column was found, not on whether its cells hold text.
  if (!names.isEmpty()) return names.join(QLatin1Char(' ')).trimmed();
  QStringList cells;
  // Starts at 1 to leave out column 0, the record number, which the caller's tip already states,
  // and stops after three cells.
  for (int column = 1; column < grid.columnCount() && cells.size() < 3; ++column) {
    cells << columnTitleOf(book, page, column) + QLatin1Char(' ') + fromUtf8(grid.cell(row, column));
  }
  return cells.join(Text::tr("，"));
}

}  // namespace

QString columnTip(const workbook::Workbook& book, int page, int column) {
  const tables::Column* c = columnOf(book, page, column);
  if (!c) return {};
  QStringList lines{columnTitleOf(book, page, column)};
  if (const QString group = groupOf(page, column); !group.isEmpty()) lines << Text::tr("分组：%1").arg(group);
  lines << Text::tr("类型：%1").arg(kindOf(*c));
  const tables::ColumnBounds bounds = tables::boundsOf(*book.tableOf(page), column, book.checkContext());
  lines << Text::tr("允许：%1").arg(allowedOf(*c, bounds));
  return lines.join(QLatin1Char('\n'));
}

QString cellTip(const workbook::Workbook& book, int page, int row, int column) {
  const tables::Column* c = columnOf(book, page, column);
  if (!c || (c->kind != FieldKind::Reference && c->kind != FieldKind::StatIndex)) return {};
  const std::optional<long long> index = views::exactInteger<long long>(book.grid(page).cell(row, column));
  if (!index) return {};
  // Tested before any lookup, since −1 marks "no record" and is not a number to search for.
  if (*index == -1) return Text::tr("−1 = 无");
  // A StatIndex column points to the player statistics whatever its own target field says.
  const TableId target = c->kind == FieldKind::StatIndex ? TableId::PlayerStats : c->target;
  const int targetPage = container::pageOf(target);
  const QString where = Text::tr("%1 第 %2 条").arg(tabCaptionOf(targetPage)).arg(*index);
  const tables::Table* table = book.tableOf(targetPage);
  // Without a decoded target table nobody can tell whether the record exists, so the tip gives
  // only the page and number.
  if (!table || !table->decoded()) return where;
  const int targetRow = rowOfRecord(book.grid(targetPage), *index);
  // Row 0 is the "not found" result, so the number is reported as having no record in the file.
  if (targetRow == 0) return Text::tr("%1：文件中没有这条记录").arg(where);
  return Text::tr("%1：%2").arg(where, describeRecord(book, targetPage, targetRow));
}

}  // namespace shell
