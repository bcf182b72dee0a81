#pragma once
// The one list of table pages the workbook walks: the six player tables
// and every league table, each a value of the shared engine.
#include <span>

#include "tables/table.h"

namespace workbook {

std::span<const tables::Table> allTables();
// The table a page (1..29) shows; nothing for a page without one or a
// number that names no page.
const tables::Table* tableOfPage(int page);

}  // namespace workbook
