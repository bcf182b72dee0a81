#pragma once
// Column titles in the two languages of the interface. The grid's header
// row holds the Chinese titles; the English ones stand beside them in the
// column tables. Whatever reads a title typed by a user (a CSV header, a
// diff, a mass-edit rule) takes either language through columnsTitled().
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "container/table_directory.h"
#include "tables/table.h"

namespace tables {

enum class TitleLanguage : std::uint8_t { Chinese, English };

// The title of the row-number column, which every page has first.
inline constexpr std::string_view kRowNumberTitle = "序号";
inline constexpr std::string_view kRowNumberTitleEn = "Index";

std::string_view titleOf(const Column& column, TitleLanguage language);
std::string_view rowNumberTitle(TitleLanguage language);
bool isRowNumberTitle(std::string_view title);
// The page's tab text.
std::string_view tabOf(const container::TableInfo& info, TitleLanguage language);

// Grid columns (1 = the first after the row numbers) that `title` names in
// either language, in column order: more than one where a table shows a
// title twice.
std::vector<int> columnsTitled(const Table& table, std::string_view title);
// The first of them.
std::optional<int> columnTitled(const Table& table, std::string_view title);

}  // namespace tables
