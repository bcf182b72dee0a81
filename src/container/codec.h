#pragma once
// The field codec: little-endian integers, bit fields in 32-bit words,
// self-relative pointers and UTF-16LE texts. Pure functions, no state.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace container {

// How one grid column is stored inside a record.
struct FieldSpec {
  std::uint32_t offset = 0;  // byte offset inside the record
  std::uint8_t width = 4;    // storage width in bytes: 1, 2 or 4
  std::uint8_t shift = 0;    // lowest bit of the field inside the stored integer
  std::uint8_t bits = 32;    // bit width
  std::int64_t clamp = 0;    // largest value shown; 0 = none
};

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// Little-endian integer of 1, 2 or 4 bytes: 1 byte reads 0..255, 2 bytes
// read as signed 16-bit, 4 bytes as signed 32-bit. Bytes past the end of
// the span read as zero, so a short read never leaves the buffer.
std::int64_t readLeInt(ByteSpan bytes, std::size_t offset, int width);
// The unsigned 32-bit pattern at offset (missing bytes read as zero).
std::uint32_t readWord(ByteSpan bytes, std::size_t offset);
void writeLeUint(std::span<std::uint8_t> bytes, std::size_t offset, int width, std::uint64_t value);
// writeLeUint(bytes, offset + 4 * i, 4, words[i]) for every word in turn,
// the words that lie whole inside the span written at once: a rebuilt
// record goes out as its words, not byte by byte.
void writeLeWords(std::span<std::uint8_t> bytes, std::size_t offset, std::span<const std::uint32_t> words);

std::int64_t unsignedShort(std::int64_t signed16);

// target = P + v - 1 where v is the signed 32-bit value at P.
std::int64_t resolvePointer(ByteSpan image, std::size_t position);
std::int64_t pointerTarget(std::size_t position, std::int32_t value);
// v = target - P + 1, as the 32-bit value stored at P.
std::int32_t encodePointer(std::size_t position, std::int64_t target);

std::int64_t extractBits(std::uint32_t word, int shift, int width, std::int64_t clamp);
// Kept bits plus each value times 2^shift, modulo 2^32.
std::uint32_t composeWord(std::uint32_t keptBits, std::span<const std::pair<std::int64_t, int>> fields);

// UTF-16LE up to the first NUL unit -> cell text.
std::string decodeText(ByteSpan utf16le);
// Cell text -> UTF-16LE followed by one NUL unit.
Bytes encodeText(std::string_view text);

struct Date {
  std::int64_t year = 0, month = 0, day = 0;
};
Date packedDateDecode(std::int64_t v, std::int64_t baseYear, std::int64_t baseMonth, std::int64_t baseDay);
std::int64_t packedDateEncode(const Date& date, std::int64_t baseYear, std::int64_t baseMonth, std::int64_t baseDay);

struct MinutesAndSeconds {
  std::int64_t minutes = 0, seconds = 0;
};
MinutesAndSeconds minutesSecondsDecode(std::int64_t v);
std::int64_t minutesSecondsEncode(std::int64_t minutes, std::int64_t seconds);

// Hexadecimal text without prefix -> integer (unparsable or empty gives 0).
std::uint32_t hexTextParse(std::string_view text);
// Upper-case hexadecimal, padded on the left with "0" to at least minDigits.
std::string hexTextFormat(std::uint32_t value, int minDigits = 0);

}  // namespace container
