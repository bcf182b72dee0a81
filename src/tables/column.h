#pragma once
// One column of a table page: its title, where its bits sit in the record,
// how the stored value is shown and read back, and the edit rule of its
// cells. Every table, the 388 player columns and each league table alike,
// is a list of these, written with designated initialisers so that each
// number says what it is.
#include <cstdint>
#include <limits>
#include <string_view>

#include "container/codec.h"
#include "container/table_directory.h"
#include "views/cell_check.h"

namespace tables {

// How a column's value is stored in the record.
enum class FieldKind : std::uint8_t {
  // `field.width` bytes at `field.offset` (which need not be aligned), then
  // `field.bits` bits from `field.shift`, shown through the integer rules
  // below. Written into the aligned 32-bit word that holds the offset.
  Integer,
  Text,       // a 32-bit self-relative pointer into the string pool
  Reference,  // a 32-bit self-relative pointer at a record of `target`, shown as its index
  StatIndex,  // a signed 16-bit index into the player statistics; one past them or more shows -1
  Real,       // an IEEE single
  Rating,     // one byte b shown as b / 3 + 25 to one decimal
  DraftYear,  // one byte b shown as 1900 + b, or 2000 + b for bytes 0-46
  Colour,     // a 32-bit value shown as eight upper-case hexadecimal digits
  Detached,   // kept outside the record (the free-agent flag): no bits of its own
};

// A text or colour column counts as text: its cells sort, filter and read
// as texts, never as numbers. Written once, without a default, so that a
// new kind is placed here (the compiler names this switch) and nowhere
// else.
constexpr bool isTextual(FieldKind kind) {
  switch (kind) {
    case FieldKind::Text:
    case FieldKind::Colour:
      return true;
    case FieldKind::Integer:
    case FieldKind::Reference:
    case FieldKind::StatIndex:
    case FieldKind::Real:
    case FieldKind::Rating:
    case FieldKind::DraftYear:
    case FieldKind::Detached:
      return false;
  }
  return false;
}

// The same for the kind of a cell's edit rule.
constexpr bool isTextual(views::CellKind kind) {
  switch (kind) {
    case views::CellKind::Text:
    case views::CellKind::Colour:
      return true;
    case views::CellKind::Integer:
    case views::CellKind::PositiveReal:
    case views::CellKind::BoundedReal:
      return false;
  }
  return false;
}

// How the bits of an integer field read as a number.
enum class Sign : std::uint8_t {
  Unsigned,
  TwosComplement,  // the top bit makes it negative
  NegativeIsNone,  // two's complement, and any negative value shows as -1
};

// How a value that does not fit its bits is written.
enum class Overflow : std::uint8_t {
  Carries,        // added to the word as it is: excess bits land above the field
  Masked,         // cut to the field's bits
  NegativeWraps,  // a negative value is written as its two's complement in the field
};

// Which stored pointer of a reference column means "no record" (-1).
enum class NoneRule : std::uint8_t {
  ZeroIsNone,         // a stored 0; any other value is an index, whatever it aims at
  BeforeTableIsNone,  // any target before the referenced table; -1 is written as 0
};

// Where the maximum of a column comes from.
enum class RecordLimit : std::uint8_t { Fixed, Teams, Players };

inline constexpr std::int64_t kNoNoneCode = std::numeric_limits<std::int64_t>::min();

struct Column {
  std::string_view title;    // the Chinese title, the one the grid's header row holds
  std::string_view titleEn;  // the same title for an English interface
  FieldKind kind = FieldKind::Integer;
  container::FieldSpec field{};  // `field.clamp` caps the value an integer shows

  // Integer display: shown = rule(raw) + bias.
  Sign sign = Sign::Unsigned;
  bool inverted = false;                // a one-bit field shown as 1 - bit
  std::int64_t noneCode = kNoNoneCode;  // a stored code shown as -1 and written back for -1
  std::int64_t bias = 0;
  Overflow overflow = Overflow::Carries;
  // A table's own rule in place of the standard reading or writing of the raw bits.
  std::int64_t (*decode)(std::uint32_t raw) = nullptr;
  std::int64_t (*encode)(std::int64_t shown) = nullptr;

  // References.
  container::TableId target = container::TableId::Teams;
  NoneRule none = NoneRule::ZeroIsNone;

  // Reals: shown truncated to a whole number instead of six digits.
  bool truncated = false;

  // Edit rule: the cell kind within [minimum, maximum]; `limit` ties the
  // maximum to a record count of the open file. `checked = false` leaves
  // the column without a rule.
  bool checked = true;
  views::CellKind cell = views::CellKind::Integer;
  std::int64_t minimum = 0;
  std::int64_t maximum = 0;
  RecordLimit limit = RecordLimit::Fixed;

  // Column width set at setup; 0 takes the table's width.
  int width = 0;
};

// The aligned 32-bit word of the record that holds a column's bits.
constexpr std::size_t wordIndex(const container::FieldSpec& field) { return field.offset / 4; }
// Bit position of a field inside that word.
constexpr int wordShift(const container::FieldSpec& field) {
  return static_cast<int>(8 * (field.offset % 4) + field.shift);
}
// The bits of its word a column shows (none for a detached column).
std::uint32_t wordMask(const Column& column);

}  // namespace tables
