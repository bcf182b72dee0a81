/*
 * Turns raw save bytes into numbers, pointers, dates and texts, and back again. The integer
 * readers take bytes past the end of the span as zero and the integer writers drop them, so a
 * short buffer raises no error. extractBits cuts a field out of a word such as readWord returns,
 * and composeWord adds fields into one. Pointers, packed dates and minute counts have a decoder
 * and an encoder that must change together.
 */
#include "container/codec.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "text/hex.h"
#include "text/unicode.h"

namespace container {

std::uint32_t readWord(ByteSpan bytes, std::size_t offset) {
  if constexpr (std::endian::native == std::endian::little) {
    // The offset is compared first because sizes are unsigned: past the end, the subtraction would
    // wrap to a huge number and the copy would read outside the span.
    if (offset < bytes.size() && bytes.size() - offset >= 4) {
      // The whole word lies inside: read it at once.
      std::uint32_t word = 0;
      std::memcpy(&word, bytes.data() + offset, 4);
      return word;
    }
  }
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    if (offset + k < bytes.size()) v |= static_cast<std::uint32_t>(bytes[offset + k]) << (8 * k);
  }
  return v;
}

std::int64_t readLeInt(ByteSpan bytes, std::size_t offset, int width) {
  std::uint32_t v = 0;
  for (int k = 0; k < width && k < 4; ++k) {
    const std::size_t at = offset + static_cast<std::size_t>(k);
    if (at < bytes.size()) v |= static_cast<std::uint32_t>(bytes[at]) << (8 * k);
  }
  switch (width) {
    case 1:
      return v & 0xFF;
    case 2:
      // The 16-bit cast lets the top bit carry the sign: bytes FE FF read as -2, which
      // unsignedShort turns into 65534.
      return static_cast<std::int16_t>(v & 0xFFFF);
    default:
      return static_cast<std::int32_t>(v);
  }
}

void writeLeUint(std::span<std::uint8_t> bytes, std::size_t offset, int width, std::uint64_t value) {
  for (int k = 0; k < width; ++k) {
    const std::size_t at = offset + static_cast<std::size_t>(k);
    if (at < bytes.size()) bytes[at] = static_cast<std::uint8_t>((value >> (8 * k)) & 0xFF);
  }
}

void writeLeWords(std::span<std::uint8_t> bytes, std::size_t offset, std::span<const std::uint32_t> words) {
  std::size_t whole = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // With 10 bytes, offset 0 and 3 words, 2 words are copied at once and the loop below stores
    // the low 2 bytes of the third.
    if (offset < bytes.size()) whole = std::min(words.size(), (bytes.size() - offset) / 4);
    if (whole > 0) std::memcpy(bytes.data() + offset, words.data(), 4 * whole);
  }
  // A word reaching past the end keeps the bytes that fit.
  for (std::size_t i = whole; i < words.size(); ++i) writeLeUint(bytes, offset + 4 * i, 4, words[i]);
}

std::int64_t unsignedShort(std::int64_t signed16) { return signed16 < 0 ? signed16 + 65536 : signed16; }

// At position 100 a stored 21 points at 120. The sum is 64-bit, so a target before the start comes
// out negative instead of wrapping.
std::int64_t pointerTarget(std::size_t position, std::int32_t value) {
  return static_cast<std::int64_t>(position) + value - 1;
}

std::int64_t resolvePointer(ByteSpan image, std::size_t position) {
  return pointerTarget(position, static_cast<std::int32_t>(readWord(image, position)));
}

// Undoes pointerTarget: position 100 and target 120 give 21. The distance must fit 32 signed bits
// to read back unchanged.
std::int32_t encodePointer(std::size_t position, std::int64_t target) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(target - static_cast<std::int64_t>(position) + 1));
}

std::int64_t extractBits(std::uint32_t word, int shift, int width, std::int64_t clamp) {
  // Bits beyond the word are zero (and shifting by 32 or more is undefined).
  if (shift < 0 || shift >= 32 || width <= 0) return 0;
  const std::uint32_t mask = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
  const std::uint32_t raw = (word >> shift) & mask;
  // A 32-bit field is signed: its top bit makes it negative, and a negative
  // value is never clamped.
  const std::int64_t value =
      width >= 32 ? static_cast<std::int64_t>(static_cast<std::int32_t>(raw)) : static_cast<std::int64_t>(raw);
  if (clamp != 0 && value > clamp) return clamp;
  return value;
}

std::uint32_t composeWord(std::uint32_t keptBits, std::span<const std::pair<std::int64_t, int>> fields) {
  std::uint64_t sum = keptBits;
  for (const auto& [value, shift] : fields) {
    // A field shifted past bit 31 adds nothing modulo 2^32.
    if (shift < 0 || shift >= 32) continue;
    // Fields are added, not OR-ed: a negative value borrows from higher bits (kept 0x100 with -1
    // at shift 4 gives 0xF0), and one too wide carries into them.
    sum += static_cast<std::uint64_t>(value) << shift;
  }
  return static_cast<std::uint32_t>(sum & 0xFFFFFFFFu);
}

std::string decodeText(ByteSpan utf16le) {
  // An odd last byte is left out, and without a NUL unit the whole span is text.
  std::size_t units = utf16le.size() / 2;
  for (std::size_t u = 0; u < units; ++u) {
    if (utf16le[2 * u] == 0 && utf16le[2 * u + 1] == 0) {
      units = u;
      break;
    }
  }
  return text::utf16leToUtf8(utf16le.first(units * 2));
}

Bytes encodeText(std::string_view textUtf8) {
  Bytes out = text::utf8ToUtf16le(textUtf8);
  out.push_back(0);
  out.push_back(0);
  return out;
}

// The day offset takes 5 bits and the month offset the next 4: 1125 with bases 2000, 1, 1 is 2
// years, 3 months and 5 days on, so 2002, 4, 6.
Date packedDateDecode(std::int64_t v, std::int64_t baseYear, std::int64_t baseMonth, std::int64_t baseDay) {
  return Date{v / 512 + baseYear, (v % 512) / 32 + baseMonth, v % 32 + baseDay};
}

// Reads back unchanged only with a month offset of 0 to 15, a day offset of 0 to 31 and no year
// before the base.
std::int64_t packedDateEncode(const Date& d, std::int64_t baseYear, std::int64_t baseMonth, std::int64_t baseDay) {
  return 512 * (d.year - baseYear) + 32 * (d.month - baseMonth) + (d.day - baseDay);
}

MinutesAndSeconds minutesSecondsDecode(std::int64_t v) { return {v / 60, v % 60}; }

std::int64_t minutesSecondsEncode(std::int64_t minutes, std::int64_t seconds) { return minutes * 60 + seconds; }

std::uint32_t hexTextParse(std::string_view t) {
  // Not hexadecimal as a whole (or empty): 0.
  const text::HexDigits read = text::leadingHexDigits(t);
  // One stray character voids the whole text: "12G" has 2 leading digits but 3 characters, so it
  // gives 0.
  return read.digits == t.size() ? read.value : 0;
}

std::string hexTextFormat(std::uint32_t value, int minDigits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", minDigits, value);
  return buffer;
}

}  // namespace container
