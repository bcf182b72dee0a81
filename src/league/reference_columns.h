#pragma once
// Reference columns of the lineups, draft plan, team-versus-team records
// and matchups. A stored 0 there cannot aim at a record (its target would
// lie inside the referring record itself), so it is read as "no record":
// shown as -1, written back as 0, and -1 is a value the check accepts.
#include <string_view>

#include "league/league_table.h"

namespace league {

constexpr LeagueColumn teamReferenceColumn(std::string_view title, std::uint32_t offset) {
  return {.title = title,
          .kind = FieldKind::TeamRef,
          .field = container::FieldSpec{.offset = offset},
          .zeroIsNone = true,
          .minimum = -1,
          .limit = RecordLimit::Teams};
}

// Counted from the first record of player category 1; the check keeps the
// index inside that category.
constexpr LeagueColumn playerReferenceColumn(std::string_view title, std::uint32_t offset) {
  return {.title = title,
          .kind = FieldKind::PlayerRef,
          .field = container::FieldSpec{.offset = offset},
          .zeroIsNone = true,
          .minimum = -1,
          .limit = RecordLimit::Players};
}

}  // namespace league
