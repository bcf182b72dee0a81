#pragma once
// The code page 936 (GBK) view of a UTF-8 text.
//
// The game's tools count text limits in GBK bytes (a Chinese character is two
// bytes, a Latin letter one) and order texts by their GBK bytes. We keep the
// texts themselves in Unicode; GBK is only used to measure and to compare.
// A character that GBK cannot represent counts as two bytes and sorts after
// every GBK character, instead of being turned into "?".
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The GBK bytes of a text (unrepresentable characters become FF FF).
std::string toGbk(std::string_view utf8);

// Number of GBK bytes of a text.
std::size_t gbkLength(std::string_view utf8);

// The longest prefix of whole characters whose GBK length is at most
// maxBytes. A character the limit cuts through is dropped whole, since a
// half character cannot be stored as Unicode.
std::string cutToGbkBytes(std::string_view utf8, std::size_t maxBytes);

// GBK byte length of one code point: 1 for ASCII and the euro sign (0x80
// in code page 936), 2 otherwise (4-byte
// GB18030 sequences are outside GBK and count as 2 like any other
// unrepresentable character).
std::size_t gbkLengthOf(char32_t codePoint);

}  // namespace text
