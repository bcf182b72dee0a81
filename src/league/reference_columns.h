#pragma once
// Reference columns of the lineups, draft plan, team-versus-team records
// and matchups. A stored 0 there cannot aim at a record (its target would
// lie inside the referring record itself), so it is read as "no record":
// shown as -1, written back as 0, and -1 is a value the check accepts.
#include <string_view>

#include "tables/column.h"

namespace league {

constexpr tables::Column teamReferenceColumn(std::string_view title, std::uint32_t offset) {
  return {.title = title,
          .kind = tables::FieldKind::Reference,
          .field = container::FieldSpec{.offset = offset},
          .target = container::TableId::Teams,
          .minimum = -1,
          .limit = tables::RecordLimit::Teams};
}

// Counted from the first record of player category 1; the check keeps the
// index inside that category.
constexpr tables::Column playerReferenceColumn(std::string_view title, std::uint32_t offset) {
  return {.title = title,
          .kind = tables::FieldKind::Reference,
          .field = container::FieldSpec{.offset = offset},
          .target = container::TableId::Players,
          .minimum = -1,
          .limit = tables::RecordLimit::Players};
}

}  // namespace league
