#include "workbook/table_handler.h"

namespace workbook {

// Colleges, schedules, player statistics, first and last names, and the
// tables that are only located.
std::vector<TableHandler> seasonTableHandlers() { return {}; }

}  // namespace workbook
