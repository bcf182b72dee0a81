/*
 * Picks the Chinese or English form of a title, and turns a typed title into grid column numbers.
 * The searches take no language: both titles of a column are compared.
 */
#include "tables/titles.h"

namespace tables {

std::string_view titleOf(const Column& column, TitleLanguage language) {
  return language == TitleLanguage::English ? column.titleEn : column.title;
}

std::string_view rowNumberTitle(TitleLanguage language) {
  return language == TitleLanguage::English ? kRowNumberTitleEn : kRowNumberTitle;
}

bool isRowNumberTitle(std::string_view title) { return title == kRowNumberTitle || title == kRowNumberTitleEn; }

std::string_view tabOf(const container::TableInfo& info, TitleLanguage language) {
  return language == TitleLanguage::English ? info.tabEn : info.tab;
}

std::vector<int> columnsTitled(const Table& table, std::string_view title) {
  std::vector<int> columns;
  // Without this, an empty title would match each column that has no title in one of the
  // languages.
  if (title.empty()) return columns;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const Column& column = table.columns[i];
    // Grid column 0 holds the row numbers, so table column i is grid column i + 1.
    if (column.title == title || column.titleEn == title) columns.push_back(static_cast<int>(i) + 1);
  }
  return columns;
}

std::optional<int> columnTitled(const Table& table, std::string_view title) {
  const std::vector<int> columns = columnsTitled(table, title);
  if (columns.empty()) return std::nullopt;
  return columns.front();
}

}  // namespace tables
