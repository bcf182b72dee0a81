#include "workbook/table_handler.h"

namespace workbook {

std::vector<TableHandler> playerTableHandlers() { return {}; }

}  // namespace workbook
