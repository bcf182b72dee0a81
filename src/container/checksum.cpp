#include "container/checksum.h"

#include <zlib.h>

#include <limits>

namespace container {

std::uint32_t crc32(ByteSpan bytes) {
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

bool hasLeadingChecksum(ByteSpan image) {
  if (image.size() < 4) return false;
  return readWord(image, 0) == crc32(image.subspan(4));
}

void storeLeadingChecksum(Bytes& image) {
  if (image.size() < 4) return;
  writeLeUint(image, 0, 4, crc32(ByteSpan(image).subspan(4)));
}

}  // namespace container
