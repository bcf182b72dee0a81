// The playoff matchups: two teams a record.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

// The third word is written as 0.
constexpr tables::Column kColumns[] = {
    teamReferenceColumn("球队1", "Team 1", 0),
    teamReferenceColumn("球队2", "Team 2", 4),
};

}  // namespace

tables::Table matchupTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
