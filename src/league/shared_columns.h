#pragma once
// Column shapes several league tables share.
#include <cstdint>
#include <string_view>

#include "tables/column.h"

namespace league {

// A name or other text, 120 wide unless the table says otherwise.
constexpr tables::Column textColumn(std::string_view title, std::string_view titleEn, std::uint32_t offset,
                                    int width = 120) {
  return {.title = title,
          .titleEn = titleEn,
          .kind = tables::FieldKind::Text,
          .field = container::FieldSpec{.offset = offset},
          .cell = views::CellKind::Text,
          .maximum = -1,
          .width = width};
}

// A 16-bit identifier where a negative value means none: shown as -1 and
// written as 0xFFFF.
constexpr tables::Column identifierColumn(std::string_view title, std::string_view titleEn, std::uint32_t offset) {
  return {.title = title,
          .titleEn = titleEn,
          .field = container::FieldSpec{.offset = offset, .width = 2, .bits = 16},
          .sign = tables::Sign::NegativeIsNone,
          .overflow = tables::Overflow::NegativeWraps,
          .minimum = -1,
          .maximum = 32767};
}

// A count in `bits` bits from bit `shift` of the 32-bit value at `offset`
// (which need not be aligned); it takes any value its bits hold.
constexpr tables::Column countColumn(std::string_view title, std::string_view titleEn, std::uint32_t offset,
                                     std::uint8_t shift, std::uint8_t bits) {
  return {.title = title,
          .titleEn = titleEn,
          .field = container::FieldSpec{.offset = offset, .width = 4, .shift = shift, .bits = bits},
          .minimum = 0,
          .maximum = (std::int64_t{1} << bits) - 1};
}

// Reference columns of the lineups, draft plan, team-versus-team records
// and matchups. A stored 0 there cannot aim at a record (its target would
// lie inside the referring record itself), so it is read as "no record":
// shown as -1, written back as 0, and -1 is a value the check accepts.
constexpr tables::Column teamReferenceColumn(std::string_view title, std::string_view titleEn, std::uint32_t offset) {
  return {.title = title,
          .titleEn = titleEn,
          .kind = tables::FieldKind::Reference,
          .field = container::FieldSpec{.offset = offset},
          .target = container::TableId::Teams,
          .minimum = -1,
          .limit = tables::RecordLimit::Teams};
}

// Counted from the first record of player category 1; the check keeps the
// index inside that category.
constexpr tables::Column playerReferenceColumn(std::string_view title, std::string_view titleEn, std::uint32_t offset) {
  return {.title = title,
          .titleEn = titleEn,
          .kind = tables::FieldKind::Reference,
          .field = container::FieldSpec{.offset = offset},
          .target = container::TableId::Players,
          .minimum = -1,
          .limit = tables::RecordLimit::Players};
}

}  // namespace league
