/*
 * Turns the 32-bit values of number cells into text and back. formatStored() defines the one text
 * of a value, and parseCanonical() accepts a text only if formatting the parsed value reproduces
 * it. A change to the formatting therefore also changes which texts can be held as numbers.
 */
#include "views/cell_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "views/cell_number.h"

namespace views {

namespace {

bool isUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

}  // namespace

// The returned view points into `buffer`, without a terminator, so it lasts only as long as the
// buffer's contents. Text has no number to show and gives an empty view.
std::string_view formatStored(CellFormat format, std::uint32_t bits, char* buffer) {
  switch (format) {
    case CellFormat::Integer: {
      const auto end = std::to_chars(buffer, buffer + kCellTextBuffer, static_cast<std::int32_t>(bits)).ptr;
      return {buffer, static_cast<std::size_t>(end - buffer)};
    }
    case CellFormat::Single: {
      const auto end =
          std::to_chars(buffer, buffer + kCellTextBuffer, std::bit_cast<float>(bits), std::chars_format::general, 6)
              .ptr;
      return {buffer, static_cast<std::size_t>(end - buffer)};
    }
    case CellFormat::Hex: {
      constexpr char kDigits[] = "0123456789ABCDEF";
      // Takes the highest four bits first, shifting by 28, 24 and so on down to 0, so leading
      // zeros are kept.
      for (int i = 0; i < 8; ++i) buffer[i] = kDigits[(bits >> (28 - 4 * i)) & 0xFU];
      return {buffer, 8};
    }
    case CellFormat::Text:
      break;
  }
  return {};
}

std::optional<std::uint32_t> parseCanonical(CellFormat format, std::string_view text) {
  if (text.empty() || text.size() >= kCellTextBuffer) return std::nullopt;
  std::uint32_t bits = 0;
  switch (format) {
    case CellFormat::Integer: {
      const std::optional<std::int32_t> value = exactInteger<std::int32_t>(text);
      if (!value) return std::nullopt;
      bits = static_cast<std::uint32_t>(*value);
      break;
    }
    case CellFormat::Single: {
      float value = 0;
      const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
      if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
      bits = std::bit_cast<std::uint32_t>(value);
      break;
    }
    case CellFormat::Hex:
      if (text.size() != 8) return std::nullopt;
      for (char c : text) {
        if (!isUpperHexDigit(c)) return std::nullopt;
        bits = (bits << 4) | static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
      }
      break;
    case CellFormat::Text:
      return std::nullopt;
  }
  // The marker for "no number" can't double as a value: "-2147483648" parses to 0x80000000 and so
  // has to stay a text.
  if (bits == noNumber(format)) return std::nullopt;
  // "007", "+5", "1.50" read as a number but are not its text.
  char buffer[kCellTextBuffer];
  // Digits beyond the sixth are caught here too: as a Single, "0.1234567" would show as
  // "0.123457".
  if (formatStored(format, bits, buffer) != text) return std::nullopt;
  return bits;
}

float canonicalSingle(float value) {
  // A whole number below a million is its own six-digit text ("-0" too),
  // which reads back as itself: no text needs to be made.
  if (std::fabs(value) < 1e6F && std::trunc(value) == value) return value;
  // Other values may lose digits on the way through the text: 1234567 shows as "1.23457e+06" and
  // comes back as 1234570.
  return cellSingle(formatSingle(value));
}

}  // namespace views
