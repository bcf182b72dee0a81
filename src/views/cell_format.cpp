#include "views/cell_format.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "views/cell_number.h"

namespace views {

namespace {

// Integer: the most negative value is the one few cells hold. Single: a
// signalling NaN, which no text reads as. Hex: a colour with an
// all-but-transparent alpha that no colour check accepts.
constexpr std::uint32_t kNoInteger = 0x80000000U;
constexpr std::uint32_t kNoSingle = 0x7FA5A5A5U;
constexpr std::uint32_t kNoHex = 0x00A5A5A5U;

bool isUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::uint32_t noNumber(CellFormat format) {
  switch (format) {
    case CellFormat::Integer:
      return kNoInteger;
    case CellFormat::Single:
      return kNoSingle;
    case CellFormat::Hex:
      return kNoHex;
    case CellFormat::Text:
      break;
  }
  return 0;
}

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
      std::int32_t value = 0;
      const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
      if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
      bits = static_cast<std::uint32_t>(value);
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
  if (bits == noNumber(format)) return std::nullopt;
  // "007", "+5", "1.50" read as a number but are not its text.
  char buffer[kCellTextBuffer];
  if (formatStored(format, bits, buffer) != text) return std::nullopt;
  return bits;
}

float canonicalSingle(float value) { return cellSingle(formatSingle(value)); }

}  // namespace views
