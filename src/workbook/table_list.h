#pragma once
// The one list of table pages the workbook walks: the six player tables
// and every league table, each a value of the shared engine.
#include <span>

#include "tables/table.h"

namespace workbook {

std::span<const tables::Table> allTables();
// The table shown on page 1..29; null for any other number.
const tables::Table* tableOfPage(int page);

}  // namespace workbook
