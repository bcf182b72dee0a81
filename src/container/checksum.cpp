/*
 * Computes the CRC-32 of everything after an image's first four bytes, and either compares it with
 * those bytes or stores it there. The order leadingChecksumOrder finds can be passed to
 * storeLeadingChecksum, which then keeps the image's byte order. Storing has to come after the
 * last change to the image, or the checksum no longer matches.
 */
#include "container/checksum.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace container {

namespace {

std::uint32_t bigEndianWord(ByteSpan image) {
  return static_cast<std::uint32_t>(image[0]) << 24 | static_cast<std::uint32_t>(image[1]) << 16 |
         static_cast<std::uint32_t>(image[2]) << 8 | static_cast<std::uint32_t>(image[3]);
}

}  // namespace

std::uint32_t crc32(ByteSpan bytes) {
  // Called with a null buffer, zlib returns its starting value, 0, which is also the result for
  // empty input.
  uLong crc = ::crc32(0L, Z_NULL, 0);
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  // zlib takes lengths as uInt; feed very large inputs in pieces.
  while (left > 0) {
    const auto piece = static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
    crc = ::crc32(crc, data, piece);
    data += piece;
    left -= piece;
  }
  return static_cast<std::uint32_t>(crc);
}

ChecksumOrder leadingChecksumOrder(ByteSpan image) {
  if (image.size() < 4) return ChecksumOrder::None;
  const std::uint32_t crc = crc32(image.subspan(4));
  // Little is tried first, so a checksum that reads the same both ways counts as Little.
  if (readWord(image, 0) == crc) return ChecksumOrder::Little;
  if (bigEndianWord(image) == crc) return ChecksumOrder::Big;
  return ChecksumOrder::None;
}

bool hasLeadingChecksum(ByteSpan image) { return leadingChecksumOrder(image) != ChecksumOrder::None; }

void storeLeadingChecksum(Bytes& image, ChecksumOrder order) {
  if (image.size() < 4 || order == ChecksumOrder::None) return;
  const std::uint32_t crc = crc32(ByteSpan(image).subspan(4));
  if (order == ChecksumOrder::Little) {
    writeLeUint(image, 0, 4, crc);
    return;
  }
  // The shifts run 24, 16, 8, 0: 0x12345678 is stored as 12 34 56 78.
  for (int i = 0; i < 4; ++i) image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

std::string_view checksumOrderName(ChecksumOrder order) {
  switch (order) {
    case ChecksumOrder::Little:
      return "little";
    case ChecksumOrder::Big:
      return "big";
    case ChecksumOrder::None:
      break;
  }
  return "";
}

}  // namespace container
