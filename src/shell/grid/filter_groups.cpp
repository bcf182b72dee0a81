/*
 * Copies the column groups of a page's table, in table order, into filter-box entries; a page
 * without a table gives an empty list.
 */
#include "shell/grid/filter_groups.h"

#include "shell/texts/page_catalog.h"
#include "workbook/table_list.h"

namespace shell {

std::vector<FilterGroup> filterGroupsOf(int page) {
  std::vector<FilterGroup> groups;
  const tables::Table* table = workbook::tableOfPage(page);
  if (!table) return groups;
  for (const tables::ColumnGroup& group : table->columnGroups) {
    // Counted from 0, the group's place in the returned list.
    const int index = static_cast<int>(groups.size());
    groups.push_back({groupBoxNameOf(page, index),
                      QString::fromUtf8(group.caption.data(), static_cast<qsizetype>(group.caption.size())),
                      group.firstColumn, group.count});
  }
  return groups;
}

}  // namespace shell
