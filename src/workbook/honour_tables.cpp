/*
 * Builds the list that ties each of seven table ids to the league functions working on that table,
 * so that code holding a handler can set up, load, store, check and describe a table without
 * naming its module. It keeps no state: every call returns a fresh vector.
 */
#include "league/awards.h"
#include "league/draft_plan.h"
#include "league/hall_of_fame.h"
#include "league/lineups.h"
#include "league/matchups.h"
#include "league/records.h"
#include "league/team_pairs.h"
#include "workbook/table_handler.h"

namespace workbook {

using container::TableId;

// Forced lineups, records, awards, draft plan, team-versus-team records,
// hall of fame and playoff matchups.
std::vector<TableHandler> honourTableHandlers() {
  // Entries are positional: id, column setup, load, store, cell check, byte description.
  // TeamRecords takes the TeamPair functions, while Records takes the Record ones, so match by
  // table and not by similar name.
  return {
      {TableId::Lineups, league::setupLineupColumns, league::loadLineups, league::storeLineups, league::checkLineupCell,
       league::describeLineupByte},
      {TableId::Records, league::setupRecordColumns, league::loadRecords, league::storeRecords, league::checkRecordCell,
       league::describeRecordByte},
      {TableId::Awards, league::setupAwardColumns, league::loadAwards, league::storeAwards, league::checkAwardCell,
       league::describeAwardByte},
      {TableId::DraftPlan, league::setupDraftPlanColumns, league::loadDraftPlan, league::storeDraftPlan,
       league::checkDraftPlanCell, league::describeDraftPlanByte},
      {TableId::TeamRecords, league::setupTeamPairColumns, league::loadTeamPairs, league::storeTeamPairs,
       league::checkTeamPairCell, league::describeTeamPairByte},
      {TableId::HallOfFame, league::setupHallOfFameColumns, league::loadHallOfFame, league::storeHallOfFame,
       league::checkHallOfFameCell, league::describeHallOfFameByte},
      {TableId::Matchups, league::setupMatchupColumns, league::loadMatchups, league::storeMatchups,
       league::checkMatchupCell, league::describeMatchupByte},
  };
}

}  // namespace workbook
