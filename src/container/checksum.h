#pragma once
// The leading CRC-32 some saves carry: bytes 0-3 hold the CRC-32 (zlib
// polynomial) of every byte from offset 4 to the end. The game rejects a
// file whose checksum no longer matches. The game's own files store it
// little-endian; the tools of the sibling games write it big-endian, so
// either order is recognised and a file keeps the order it came with.
#include <cstdint>
#include <string_view>

#include "container/codec.h"

namespace container {

enum class ChecksumOrder { None, Little, Big };

std::uint32_t crc32(ByteSpan bytes);
// The order in which bytes 0-3 hold the CRC-32 of the rest of the file;
// None when they hold it in neither (little wins when both read alike).
ChecksumOrder leadingChecksumOrder(ByteSpan image);
// True when bytes 0-3 are the CRC-32 of the rest of the file, in either order.
bool hasLeadingChecksum(ByteSpan image);
// Stores the CRC-32 of bytes 4..end in bytes 0-3 in the order given (files
// of 4 bytes or more; None stores nothing).
void storeLeadingChecksum(Bytes& image, ChecksumOrder order = ChecksumOrder::Little);
// "little", "big", or "" for None.
std::string_view checksumOrderName(ChecksumOrder order);

}  // namespace container
