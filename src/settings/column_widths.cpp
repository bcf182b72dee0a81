/*
 * Keeps column widths as one list of strings per page, each page under its own settings key.
 * Loading parses and checks each string and drops those that fail. Storing loads the page's list
 * first, lays the new widths over it and writes the whole list back. Both work through a map keyed
 * by column, which leaves one entry per column in ascending order.
 */
#include "settings/column_widths.h"

#include <QStringList>
#include <map>
#include <optional>

#include "settings/directory_settings.h"

namespace settings {

namespace {

constexpr int kLastPage = 99;
const QChar kSeparator = QLatin1Char(':');

QString keyOf(int page) { return QStringLiteral("ColumnWidths/Page%1").arg(page); }

bool validPage(int page) { return page >= 1 && page <= kLastPage; }

bool valid(const ColumnWidth& entry) {
  return entry.column >= 1 && entry.width >= 1 && entry.width <= kWidestStoredColumn;
}

// "column:width:title"; the title comes last, so that it may hold the
// separator itself.
QString written(const ColumnWidth& entry) {
  return QString::number(entry.column) + kSeparator + QString::number(entry.width) + kSeparator + entry.title;
}

std::optional<ColumnWidth> read(const QString& text) {
  // Only the first two separators split the text: "3:120:A:B" gives column 3, width 120 and title
  // "A:B".
  const qsizetype first = text.indexOf(kSeparator);
  const qsizetype second = first < 0 ? -1 : text.indexOf(kSeparator, first + 1);
  if (second < 0) return std::nullopt;
  bool columnRead = false, widthRead = false;
  ColumnWidth entry;
  entry.column = text.left(first).toInt(&columnRead);
  entry.width = text.mid(first + 1, second - first - 1).toInt(&widthRead);
  entry.title = text.mid(second + 1);
  if (!columnRead || !widthRead || !valid(entry)) return std::nullopt;
  return entry;
}

}  // namespace

QList<ColumnWidth> storedColumnWidths(int page) {
  if (!validPage(page)) return {};
  // A value edited by hand into something that is not a list reads as a
  // list of one text, which then does not parse.
  const QStringList texts = gameSettings().value(keyOf(page)).toStringList();
  std::map<int, ColumnWidth> byColumn;
  for (const QString& text : texts) {
    // When a column is listed twice, the later text wins.
    if (const std::optional<ColumnWidth> entry = read(text)) byColumn[entry->column] = *entry;
  }
  QList<ColumnWidth> widths;
  for (const auto& [column, entry] : byColumn) widths.push_back(entry);
  return widths;
}

void storeColumnWidths(int page, const QList<ColumnWidth>& widths) {
  if (!validPage(page)) return;
  std::map<int, ColumnWidth> byColumn;
  // Starting from the stored entries keeps the widths of columns that the caller did not pass.
  for (const ColumnWidth& entry : storedColumnWidths(page)) byColumn[entry.column] = entry;
  for (const ColumnWidth& entry : widths) {
    // An invalid new entry leaves the stored one for its column in place.
    if (valid(entry)) byColumn[entry.column] = entry;
  }
  QStringList texts;
  for (const auto& [column, entry] : byColumn) texts << written(entry);
  gameSettings().setValue(keyOf(page), texts);
}

}  // namespace settings
