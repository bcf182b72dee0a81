/*
 * Builds one handler per player category, in the order playerCategories() gives. The entries
 * differ only in their table id; all of them point at the same five functions.
 */
#include "players/player_columns.h"
#include "players/player_table.h"
#include "workbook/table_handler.h"

namespace workbook {

std::vector<TableHandler> playerTableHandlers() {
  std::vector<TableHandler> handlers;
  for (const players::PlayerCategoryInfo& category : players::playerCategories()) {
    TableHandler h;
    h.table = category.table;
    h.setupColumns = players::setupPlayerColumns;
    h.load = players::loadPlayerTable;
    h.store = players::storePlayerTable;
    h.check = players::checkPlayerCell;
    h.describeByte = players::describePlayerByte;
    handlers.push_back(h);
  }
  return handlers;
}

}  // namespace workbook
