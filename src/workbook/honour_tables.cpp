#include "workbook/table_handler.h"

namespace workbook {

// Forced lineups, records, awards, draft plan, team-versus-team records,
// hall of fame and playoff matchups.
std::vector<TableHandler> honourTableHandlers() { return {}; }

}  // namespace workbook
