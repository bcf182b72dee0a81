#pragma once
// JSON as the commands write it (string literals) and read it (a diff).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compare {

// A JSON string literal, quotes included.
std::string jsonString(std::string_view text);
// The same, appended to `out`: a long report makes no string per field.
void appendJsonString(std::string& out, std::string_view text);

// A parsed JSON value; numbers keep their text.
struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  std::string text;  // a string's text, a number's digits, "true"/"false"
  std::vector<JsonValue> items;
  // An object's members, names and values side by side: a pair holding the
  // type being defined is not allowed, a vector of it is.
  std::vector<std::string> memberNames;
  std::vector<JsonValue> memberValues;
  // The member of an object, or nullptr.
  const JsonValue* member(std::string_view name) const;
};

// Takes the elements of one array member of the top-level object as they
// are read, in place of keeping them: a list of millions of items is never
// held as values all at once.
struct JsonItemSink {
  std::string_view member;
  std::function<void(JsonValue& item)> take;
};

// Parses a whole document (nesting at most 64 deep); on failure, what is
// wrong and at which byte. With a sink, that member's array is left empty.
std::optional<std::string> parseJson(std::string_view document, JsonValue& out, const JsonItemSink* sink = nullptr);

}  // namespace compare
