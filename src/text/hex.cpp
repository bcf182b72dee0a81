/*
 * Reads the hexadecimal digits at the front of a text into a 32-bit value and counts them.
 */
#include "text/hex.h"

namespace text {

HexDigits leadingHexDigits(std::string_view text, std::size_t maxDigits) {
  HexDigits read;
  for (const char c : text) {
    if (read.digits >= maxDigits) break;
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    if (digit < 0) break;
    // Beyond eight digits the oldest fall off the top: "123456789" leaves 0x23456789, with nine
    // digits counted.
    read.value = (read.value << 4) | static_cast<std::uint32_t>(digit);
    ++read.digits;
  }
  return read;
}

}  // namespace text
