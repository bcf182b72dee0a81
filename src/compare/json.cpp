/*
 * Writes JSON string literals by copying runs of plain bytes whole and stopping only at bytes that
 * need an escape; jsonString does the same into a new string.
 */
#include "compare/json.h"

#include <cstdio>

namespace compare {

namespace {

bool needsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t plain = 0;  // start of the run not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!needsEscape(c)) continue;
    // For ab"c the quote at index 2 first copies "ab" and moves plain to 3; the "c" follows after
    // the loop.
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
        out += buffer;
      }
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

std::string jsonString(std::string_view text) {
  std::string out;
  // Room for the text and its two quotes; escapes make the string grow further.
  out.reserve(text.size() + 2);
  appendJsonString(out, text);
  return out;
}

}  // namespace compare
