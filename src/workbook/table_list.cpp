#include "workbook/table_list.h"

#include <vector>

#include "container/table_directory.h"
#include "league/league_tables.h"
#include "players/player_columns.h"

namespace workbook {

std::span<const tables::Table> allTables() {
  static const std::vector<tables::Table> all = [] {
    std::vector<tables::Table> list(players::playerTables().begin(), players::playerTables().end());
    list.insert(list.end(), league::leagueTables().begin(), league::leagueTables().end());
    return list;
  }();
  return all;
}

const tables::Table* tableOfPage(int page) {
  for (const tables::Table& table : allTables()) {
    if (container::pageOf(table.id) == page) return &table;
  }
  return nullptr;
}

}  // namespace workbook
