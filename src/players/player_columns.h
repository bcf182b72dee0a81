#pragma once
// The 464-byte player record as 388 grid columns. One static table drives
// the column setup, the loader, the writer, the edit check and the sample
// filler: every column is a row of data (title, group, kind, field, edit
// limits, multiplier), never code of its own.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "container/codec.h"
#include "container/table_directory.h"

namespace players {

inline constexpr int kPlayerColumnCount = 388;
inline constexpr int kPlayerGridColumns = kPlayerColumnCount + 1;              // with "序号"
inline constexpr std::size_t kRecordWords = container::kPlayerRecordSize / 4;  // 116

// How a column's value is stored in the record and shown in its cell.
enum class FieldKind : std::uint8_t {
  BitField,     // bits of a 1, 2 or 4 byte little-endian read, clamped when a clamp is set
  InvertedBit,  // one bit shown as 1 - bit
  Unsigned16,   // a 16-bit bit field written back as the low 16 bits of the cell
  Byte,         // tendencies and hot spots: written back as the low 8 bits
  Text,         // pointer into the string pool
  TeamRef,      // self-relative pointers to a record of another table,
  CollegeRef,   //   shown as the record's index, -1 for none
  HeadShapeRef,
  Float,      // IEEE single, shown "%.6g"
  DraftYear,  // one byte: 1900 + b, or 2000 + b for bytes 0-46
  Signed16,
  Photo,    // signed 16-bit, anything below -1 shown as -1
  StatRef,  // signed 16-bit index into the player statistics, -1 beyond them
  Rating,   // one byte b shown as b / 3 + 25 to one decimal
  Int32,
  HexColour,  // 32-bit value shown as eight upper-case hexadecimal digits
  FreeAgent,  // no storage: the category-1 free-agent pointer list
};

struct PlayerColumn {
  int number = 0;  // 1..388, also its grid column
  std::string_view title;
  int group = 0;  // 1..13
  FieldKind kind = FieldKind::BitField;
  container::FieldSpec field;
  long long maximum = 0;  // edit limits; -1 as maximum: a text without limit
  long long minimum = 0;
  std::uint32_t multiplier = 1;  // 2^shift, applied when a bit field is written back

  std::size_t word() const { return field.offset / 4; }
  // Bits of its word the column shows (0 for the free-agent flag).
  std::uint32_t wordMask() const;
};

// A named run of columns that one filter check box shows or hides.
struct ColumnGroup {
  int number = 0;              // 1..13
  std::string_view name;       // check box text
  std::string_view boxSuffix;  // check box name after "球员N_"
  int firstColumn = 0;
  int count = 0;
};

// The six player tables and the names of their grid and filter controls.
struct PlayerCategoryInfo {
  container::TableId table;
  std::string_view tab;
  std::string_view gridName;
  std::string_view groupBoxName;
  std::string_view labelName;
};

// Columns 1..388 in order: playerColumns()[n - 1] is column n.
std::span<const PlayerColumn> playerColumns();
const PlayerColumn& playerColumn(int number);
std::span<const ColumnGroup> playerColumnGroups();
std::span<const PlayerCategoryInfo> playerCategories();
// Check box name of a group's filter above the grid of category 1..6,
// e.g. "球员6_护具".
std::string playerFilterBoxName(int category, int group);

// The 39 animation fields as the program keeps them: one line per column
// from 283 on, "offset,shift,width,clamp" with the offset in hexadecimal.
extern const std::string_view kAnimationFieldText;

// Bits of the record that no column shows and that a save keeps as loaded.
// A whole word is kept verbatim; otherwise the masked bits are added back
// to the word the columns compose.
struct KeptPart {
  std::size_t word = 0;
  std::uint32_t mask = 0;
  bool whole = false;
};
std::span<const KeptPart> playerKeptParts();

// Names the column(s) that show a byte of the record, or "kept bits" when
// none does; for messages such as verify's.
std::string describePlayerByte(std::size_t offsetInRecord);

}  // namespace players
