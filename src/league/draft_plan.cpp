// The draft plan: a team and the player it picks.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

// The third word is written as 0.
constexpr tables::Column kColumns[] = {
    teamReferenceColumn("球队", "Team", 0),
    playerReferenceColumn("球员", "Player", 4),
};

}  // namespace

tables::Table draftPlanTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
