#pragma once
// JSON as the commands write it (string literals) and read it (a diff).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// A JSON string literal, quotes included.
std::string jsonString(std::string_view text);

// A parsed JSON value; numbers keep their text.
struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  std::string text;  // a string's text, a number's digits, "true"/"false"
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;
  // The member of an object, or nullptr.
  const JsonValue* member(std::string_view name) const;
};

// Parses a whole document (nesting at most 64 deep); on failure, what is
// wrong and at which byte.
std::optional<std::string> parseJson(std::string_view document, JsonValue& out);

}  // namespace cli
