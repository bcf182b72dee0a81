/*
 * Converts between UTF-8 and UTF-16LE by way of single code points. codePoints() does the strict
 * decoding and appendUtf8() the encoding, which checks nothing. Both let lone surrogates through,
 * and the round trip of a broken pair rests on that.
 */
#include "text/unicode.h"

namespace text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Each failure gives one U+FFFD and moves on by a single byte, so the bytes after a bad lead are
// decoded afresh: E4 41 gives U+FFFD and then "A".
std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes; a smaller result is an overlong form. C0
    // 80 decodes to 0, below 0x80, and is refused.
    char32_t minimum = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The sequence would run past the end of the text; checking first keeps the loop below within
    // bounds.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if (!isContinuation(d)) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok || cp < minimum || cp > 0x10FFFF) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(cp);  // surrogates (ED A0..BF xx) pass through on purpose
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string utf16leToUtf8(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t units = bytes.size() / 2;
  for (std::size_t u = 0; u < units; ++u) {
    char32_t unit = static_cast<char32_t>(bytes[2 * u] | (bytes[2 * u + 1] << 8));
    // A high surrogate in the last unit has no partner to read, so it falls through and is written
    // alone.
    if (unit >= 0xD800 && unit <= 0xDBFF && u + 1 < units) {
      const char32_t next = static_cast<char32_t>(bytes[2 * u + 2] | (bytes[2 * u + 3] << 8));
      if (next >= 0xDC00 && next <= 0xDFFF) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        // Skips the low half, which has been used up here.
        ++u;
        continue;
      }
    }
    appendUtf8(out, unit);
  }
  return out;
}

std::vector<std::uint8_t> utf8ToUtf16le(std::string_view utf8) {
  std::vector<std::uint8_t> out;
  out.reserve(utf8.size() * 2);
  auto put = [&out](char32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
  };
  for (char32_t cp : codePoints(utf8)) {
    if (cp >= 0x10000) {
      // Leaves 20 bits to split in two: 0x1F600 becomes 0xF600, whose halves 0x3D and 0x200 give
      // D83D DE00.
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      // A lone surrogate also comes this way and becomes the same single unit again.
      put(cp);
    }
  }
  return out;
}

}  // namespace text
