/*
 * Joins the player and league tables into one list and indexes it by page; both are built once, on
 * first use.
 */
#include "workbook/table_list.h"

#include <array>
#include <vector>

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
  using ByPage = std::array<const tables::Table*, container::kPageCount>;
  static const ByPage byPage = [] {
    ByPage pages{};
    // Page 1 goes to slot 0. The pointers stay valid because the static list is never changed once
    // built.
    for (const tables::Table& t : allTables()) pages[static_cast<std::size_t>(container::pageOf(t.id) - 1)] = &t;
    return pages;
  }();
  // Tested before the cast, which would turn page 0 into a huge index.
  if (page < 1 || page > container::kPageCount) return nullptr;
  return byPage[static_cast<std::size_t>(page - 1)];
}

}  // namespace workbook
