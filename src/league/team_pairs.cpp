// Team-versus-team records: two teams and their wins.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;

// Bytes 10 and 11 are written as 0.
constexpr tables::Column kColumns[] = {
    teamReferenceColumn("主队", "Home team", 0),
    teamReferenceColumn("客队", "Away team", 4),
    {.title = "主队胜场",
     .titleEn = "Home wins",
     .field = FieldSpec{.offset = 8, .width = 1, .bits = 8},
     .minimum = 0,
     .maximum = 255},
    {.title = "客队胜场",
     .titleEn = "Away wins",
     .field = FieldSpec{.offset = 9, .width = 1, .bits = 8},
     .minimum = 0,
     .maximum = 255},
};

}  // namespace

tables::Table teamPairTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
