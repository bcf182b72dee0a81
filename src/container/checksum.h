#pragma once
// The leading CRC-32 some saves carry: bytes 0-3 hold, little-endian, the
// CRC-32 (zlib polynomial) of every byte from offset 4 to the end. The game
// rejects a file whose checksum no longer matches.
#include <cstdint>

#include "container/codec.h"

namespace container {

std::uint32_t crc32(ByteSpan bytes);
// True when bytes 0-3 are the CRC-32 of the rest of the file.
bool hasLeadingChecksum(ByteSpan image);
// Stores the CRC-32 of bytes 4..end in bytes 0-3 (files of 4 bytes or more).
void storeLeadingChecksum(Bytes& image);

}  // namespace container
