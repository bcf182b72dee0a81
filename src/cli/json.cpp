/*
 * Builds a JSON string literal byte by byte: quotes, backslashes and control bytes become escapes,
 * and bytes from 0x20 up pass through, so UTF-8 text stays as it is.
 */
#include "cli/json.h"

#include <cstdio>

namespace cli {

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Unsigned, or bytes from 0x80 up could count as negative and be escaped as controls.
    const auto u = static_cast<unsigned char>(c);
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
      default:
        if (u < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace cli
