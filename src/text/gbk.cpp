/*
 * Converts, measures and cuts UTF-8 texts by their GBK bytes. Each operation first splits the text
 * with codePoints(), so malformed bytes take part as U+FFFD. Conversion looks codes up in a table,
 * while measuring and cutting share the plain rule of gbkLengthOf().
 */
#include "text/gbk.h"

#include <cstdint>

#include "text/gbk_table.h"
#include "text/unicode.h"

namespace text {

namespace {

// The GBK code of a code point above ASCII, 0 when GBK lacks it.
std::uint16_t gbkCodeOf(char32_t cp) {
  // Keeps the block index cp >> 8 at 0xFF or below.
  if (cp > 0xFFFF) return 0;
  const GbkBlock& block = kGbkBlocks[cp >> 8];
  const auto low = static_cast<std::uint8_t>(cp & 0xFF);
  if (low < block.first || low > block.last) return 0;
  return kGbkCodes[block.start + (low - block.first)];
}

}  // namespace

std::string toGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t cp : codePoints(utf8)) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    const std::uint16_t code = gbkCodeOf(cp);
    if (code == 0) {
      out.append("\xFF\xFF");
    } else if (code < 0x100) {
      out.push_back(static_cast<char>(code));
    } else {
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    }
  }
  return out;
}

std::size_t gbkLengthOf(char32_t codePoint) {
  // Code page 936 has one single-byte character beyond ASCII: the euro sign
  // at 0x80.
  return codePoint < 0x80 || codePoint == 0x20AC ? 1 : 2;
}

std::size_t gbkLength(std::string_view utf8) {
  std::size_t n = 0;
  for (char32_t cp : codePoints(utf8)) n += gbkLengthOf(cp);
  return n;
}

std::string cutToGbkBytes(std::string_view utf8, std::size_t maxBytes) {
  std::string out;
  std::size_t used = 0;
  for (char32_t cp : codePoints(utf8)) {
    const std::size_t len = gbkLengthOf(cp);
    // Stops here instead of trying later characters, so the result stays a prefix: with a limit of
    // 2, "a中b" gives "a", as 中 would make 3 bytes.
    if (used + len > maxBytes) break;
    used += len;
    appendUtf8(out, cp);
  }
  return out;
}

}  // namespace text
