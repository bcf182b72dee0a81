// The JSON reader behind patch --diff, called directly: each case a
// document and the text it reads to or the error it gives.
#include <gtest/gtest.h>

#include <string>

#include "compare/json.h"

namespace {

// The error flag picks which half of the test runs, so expected holds either the text read or the
// opening words of the error.
struct JsonCase {
  const char* name;
  std::string document;
  // The first string found (the document itself, or the value of "s"), or
  // the start of the error.
  std::string expected;
  // True when the document must be refused; the parsed value is then left unread.
  bool error;
};

void PrintTo(const JsonCase& c, std::ostream* out) { *out << c.name; }

// Builds balanced brackets, so depth is the one thing that can be wrong: nested(2) gives [[]]. The
// cases put the limit between 64 levels, which read, and 65, which fail at the 65th bracket.
std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

class JsonReader : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonReader, ReadsTheValueOrNamesTheFault) {
  compare::JsonValue value;
  const auto error = compare::parseJson(GetParam().document, value);
  if (GetParam().error) {
    // An assertion that stops the test, because the next line dereferences the error.
    ASSERT_TRUE(error) << GetParam().document;
    // Compares just as many characters as the case gives, so a case may leave out the byte
    // position, as "lone surrogate" does. An error shorter than expected still fails, since substr
    // then returns the whole of it.
    EXPECT_EQ(error->substr(0, GetParam().expected.size()), GetParam().expected) << *error;
    return;
  }
  ASSERT_FALSE(error) << *error;
  // Numbers and strings stand either alone or under "s". An object without "s" must stop at the
  // assertion below, before the pointer is used.
  const compare::JsonValue* text = value.type == compare::JsonValue::Type::Object ? value.member("s") : &value;
  ASSERT_TRUE(text);
  // Numbers are compared as written, not by value: -10.25e+3 must keep its sign, fraction and
  // exponent form.
  EXPECT_EQ(text->text, GetParam().expected);
}

// Byte positions count from one: in {"s": +1} the plus sign is the seventh byte. The name
// generator at the end makes each name part of a test name, so names must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReader,
    ::testing::Values(
        JsonCase{"trailing_text", "{\"s\": \"x\"} x", "text after the end of the document at byte 12", true},
        JsonCase{"nesting_at_the_limit", nested(64), "", false},
        JsonCase{"nesting_one_past_the_limit", nested(65), "nesting too deep at byte 65", true},
        JsonCase{"missing_brace", "{\"s\": \"x\"", "expected ',' or '}'", true},
        JsonCase{"escape_cut_short", "\"\\u00\"", "bad \\u escape", true},
        JsonCase{"escape_u00ff", "\"\\u00ff\"", "\xC3\xBF", false},
        JsonCase{"escape_u0080", "\"\\u0080\"", "\xC2\x80", false},
        JsonCase{"raw_control_character", "\"a\x01z\"", "control character in a string at byte 3", true},
        JsonCase{"surrogate_pair", "{\"s\": \"\\ud83d\\ude00\"}", "\xF0\x9F\x98\x80", false},
        JsonCase{"lone_low_surrogate", "\"\\ude00\"", "lone surrogate", true},
        JsonCase{"lone_high_surrogate", "\"\\ud83dx\"", "lone surrogate", true},
        JsonCase{"leading_byte_order_mark", "\xEF\xBB\xBF{\"s\": \"\\\"q\\\"\\n\"}", "\"q\"\n", false},
        JsonCase{"number_every_part", "{\"s\": -10.25e+3}", "-10.25e+3", false},
        JsonCase{"number_zero_with_exponent", "{\"s\": 0E-0}", "0E-0", false},
        JsonCase{"number_signs_and_marks_only", "{\"s\": -+-.eE}", "a number needs a digit at byte 8", true},
        JsonCase{"number_plus_sign", "{\"s\": +1}", "unexpected character at byte 7", true},
        JsonCase{"number_leading_zero", "{\"s\": 01}", "a number has no leading zero at byte 8", true},
        JsonCase{"number_without_integer_part", "{\"s\": .5}", "unexpected character at byte 7", true},
        JsonCase{"number_ending_in_a_point", "{\"s\": 1.}", "a number needs a digit after '.' at byte 9", true},
        JsonCase{"number_empty_exponent", "{\"s\": 1e+}", "a number needs a digit in its exponent at byte 10", true},
        JsonCase{"number_two_points", "{\"s\": 1.2.3}", "expected ',' or '}' at byte 10", true},
        JsonCase{"crlf_line_ends", "{\r\n  \"s\": \"x\",\r\n  \"t\": [1, 2]\r\n}\r\n", "x", false},
        JsonCase{"missing_bracket", "{\"s\": \"x\", \"t\": [1, 2}", "expected ',' or ']' at byte 22", true},
        JsonCase{"repeated_key", "{\"s\": \"a\", \"s\": \"b\"}", "repeated key \"s\" at byte 12", true}),
    [](const ::testing::TestParamInfo<JsonCase>& c) { return std::string(c.param.name); });

}  // namespace
