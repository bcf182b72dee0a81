#include "workbook/table_handler.h"

namespace workbook {

std::vector<TableHandler> leagueTableHandlers() { return {}; }

}  // namespace workbook
