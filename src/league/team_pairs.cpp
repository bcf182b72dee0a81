// Team-versus-team records: two teams and their wins.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;

// Bytes 10 and 11 are written as 0.
constexpr tables::Column kColumns[] = {
    teamReferenceColumn("主队", 0),
    teamReferenceColumn("客队", 4),
    {.title = "主队胜场", .field = FieldSpec{.offset = 8, .width = 1, .bits = 8}, .minimum = 0, .maximum = 255},
    {.title = "客队胜场", .field = FieldSpec{.offset = 9, .width = 1, .bits = 8}, .minimum = 0, .maximum = 255},
};

}  // namespace

tables::Table teamPairTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
