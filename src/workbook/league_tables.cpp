/*
 * Joins the season handlers and the honour handlers into one list by value, season tables first.
 */
#include "workbook/table_handler.h"

namespace workbook {

std::vector<TableHandler> seasonTableHandlers();
std::vector<TableHandler> honourTableHandlers();

std::vector<TableHandler> leagueTableHandlers() {
  std::vector<TableHandler> all = seasonTableHandlers();
  for (const TableHandler& h : honourTableHandlers()) all.push_back(h);
  return all;
}

}  // namespace workbook
