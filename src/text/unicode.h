#pragma once
// UTF-16LE <-> UTF-8 for the texts of a save file.
//
// Cell texts are UTF-8; the file holds UTF-16LE. The conversion is lossless
// in both directions for everything a save can hold: an unpaired surrogate
// is carried through UTF-8 as its three-byte form, so a name with a broken
// surrogate pair is written back exactly as it was read.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Decodes UTF-16LE code units (an odd trailing byte is ignored).
std::string utf16leToUtf8(std::span<const std::uint8_t> bytes);

// Encodes a UTF-8 text as UTF-16LE units, without a terminator. Malformed
// UTF-8 becomes U+FFFD.
std::vector<std::uint8_t> utf8ToUtf16le(std::string_view utf8);

// Splits UTF-8 into code points; malformed bytes give U+FFFD.
std::vector<char32_t> codePoints(std::string_view utf8);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace text
