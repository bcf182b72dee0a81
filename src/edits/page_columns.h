#pragma once
// What filters and change rules need to know of a page's columns: the title
// shown, whether the cells hold text, whole numbers or reals, and whether
// an edit may change them.
#include <string>
#include <string_view>
#include <vector>

#include "workbook/workbook.h"

namespace edits {

enum class ValueKind { Text, Integer, Real };

struct ColumnInfo {
  int column = 0;       // grid column; 0 is "序号"
  std::string title;    // as the grid's header row shows it (Chinese)
  std::string titleEn;  // the same column's English title
  ValueKind kind = ValueKind::Text;
  bool editable = false;
  bool number() const { return kind != ValueKind::Text; }
};

struct PageColumns {
  int page = 0;
  const tables::Table* table = nullptr;  // the page's table, which knows its titles
  std::vector<ColumnInfo> columns;       // grid column order, "序号" first
  // The column a title names in either language; a title shown twice names
  // its first column.
  const ColumnInfo* find(std::string_view title) const;
  const ColumnInfo& at(int column) const { return columns.at(static_cast<std::size_t>(column)); }
};

// The columns of page 1..29 as the open workbook shows them.
PageColumns pageColumns(const workbook::Workbook& book, int page);

}  // namespace edits
