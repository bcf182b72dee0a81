#pragma once
// Hexadecimal digits in a text, read one way for the whole program: the
// field codec's hexadecimal texts and the colour cells alike.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace text {

struct HexDigits {
  std::uint32_t value = 0;  // the digits read, modulo 2^32
  std::size_t digits = 0;   // how many were read
};

// The leading hexadecimal digits of a text (either letter case), at most
// `maxDigits` of them; reading stops at the first other character.
HexDigits leadingHexDigits(std::string_view text, std::size_t maxDigits = std::string_view::npos);

}  // namespace text
