#pragma once
// How a grid column holds its cells. A number column keeps each value in 32
// bits and makes its text when asked; the text is the one the value's
// column has always shown, so a cell holds a number only when its text is
// exactly that number's canonical form. Every other text (one a user typed
// and the check kept as typed, an empty cell) is kept as text beside it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace views {

enum class CellFormat : std::uint8_t {
  Text,     // any text, kept in the grid's text arena
  Integer,  // a 32-bit signed integer in decimal ("-12")
  Single,   // an IEEE single as formatSingle shows it ("%.6g")
  Hex,      // a 32-bit word as eight upper-case hexadecimal digits
};

// The bit pattern of a number column's slot that holds no number: the
// cell's text is kept aside (or the cell is empty). Each is a value no
// common cell has, so the texts kept aside stay few. Integer: the most
// negative value. Single: a signalling NaN, which no text reads as. Hex: a
// colour with an all-but-transparent alpha that no colour check accepts.
// Asked for every cell a loader writes, so it is a table, not a call.
inline constexpr std::uint32_t kNoNumber[] = {0, 0x80000000U, 0x7FA5A5A5U, 0x00A5A5A5U};
static_assert(static_cast<int>(CellFormat::Hex) == 3, "kNoNumber follows the order of CellFormat");
constexpr std::uint32_t noNumber(CellFormat format) { return kNoNumber[static_cast<std::uint8_t>(format)]; }

// Writes the text of a stored number into `buffer` (at least
// kCellTextBuffer bytes) and returns it.
inline constexpr std::size_t kCellTextBuffer = 32;
std::string_view formatStored(CellFormat format, std::uint32_t bits, char* buffer);

// The stored number whose text is exactly `text`; nothing when no number
// of the format shows as `text` (or only noNumber would).
std::optional<std::uint32_t> parseCanonical(CellFormat format, std::string_view text);

// The number a real cell's text stands for, the way every reader of a cell
// reads it back: the single that formatSingle's text of `value` reads as.
float canonicalSingle(float value);

}  // namespace views
