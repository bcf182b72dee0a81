// The forced lineups: a team and its twelve players.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

// Player slot s (1..12) is the word at 4 × s; the last word is written as 0.
constexpr tables::Column kColumns[] = {
    teamReferenceColumn("球队", "Team", 0),
    playerReferenceColumn("首发PG", "Starting PG", 4),
    playerReferenceColumn("首发SG", "Starting SG", 8),
    playerReferenceColumn("首发SF", "Starting SF", 12),
    playerReferenceColumn("首发PF", "Starting PF", 16),
    playerReferenceColumn("首发C", "Starting C", 20),
    playerReferenceColumn("替补1", "Bench 1", 24),
    playerReferenceColumn("替补2", "Bench 2", 28),
    playerReferenceColumn("替补3", "Bench 3", 32),
    playerReferenceColumn("替补4", "Bench 4", 36),
    playerReferenceColumn("替补5", "Bench 5", 40),
    playerReferenceColumn("替补6", "Bench 6", 44),
    playerReferenceColumn("替补7", "Bench 7", 48),
};

}  // namespace

tables::Table lineupTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
