/*
 * Reads a JSON document by recursive descent over the caller's bytes. parseJson resets the result
 * and runs one Parser, whose value() picks a routine by the next character, while object() and
 * array() call back into value() one level deeper. They share one read position, at_, and the
 * first failure ends the parse with its message in error_. The top-level array a sink asks for
 * goes through sunkArray(), which hands items on instead of storing them.
 */
#include <cctype>
#include <set>

#include "compare/json.h"

namespace compare {

namespace {

// Each level of nesting is a level of recursion, so this also bounds the stack a document can use.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  Parser(std::string_view text, const JsonItemSink* sink) : text_(text), sink_(sink) {}

  std::optional<std::string> document(JsonValue& out) {
    if (!value(out, 0)) return error_;
    skipBlanks();
    // A document is one value: anything but blanks after it is refused, as the second value in "{}
    // {}".
    if (at_ != text_.size()) return failure("text after the end of the document");
    return std::nullopt;
  }

 private:
  // Returns a filled optional, so the many "return !failure(...)" lines record the message and
  // yield false in one step. Bytes are counted from 1.
  std::optional<std::string> failure(const std::string& what) {
    return error_ = what + " at byte " + std::to_string(at_ + 1);
  }
  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool take(char c) {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Moves on only when all of w is there. substr stops at the end of the text, so a cut-off "nul"
  // just compares unequal. What follows the word is left to the caller: in "nullx" the x fails
  // there.
  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }

  bool value(JsonValue& out, int depth) {
    if (depth >= kMaxDepth) return !failure("nesting too deep");
    skipBlanks();
    if (at_ >= text_.size()) return !failure("unexpected end");
    const char c = text_[at_];
    if (c == '{') return object(out, depth);
    if (c == '[') return array(out, depth);
    if (c == '"') {
      out.type = JsonValue::Type::String;
      return string(out.text);
    }
    if (word("null")) {
      out.type = JsonValue::Type::Null;
      return true;
    }
    if (word("true") || word("false")) {
      out.type = JsonValue::Type::Bool;
      // word() has moved at_ on by now, but c still holds the first letter and tells the two
      // apart.
      out.text = c == 't' ? "true" : "false";
      return true;
    }
    // A minus or a digit is all that can still start a value; number() relies on this, as it reads
    // text_[at_] without a range check.
    if (c != '-' && !digit(at_)) return !failure("unexpected character");
    return number(out);
  }

  bool digit(std::size_t at) const { return at < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at])); }
  std::size_t digitsFrom(std::size_t at) const {
    while (digit(at)) ++at;
    return at;
  }

  // Exactly JSON's grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  // A token outside it ("-+-.eE", "01", "1.") is refused at its first
  // byte that does not fit, never read as some number.
  bool number(JsonValue& out) {
    const std::size_t start = at_;
    if (text_[at_] == '-') ++at_;
    if (!digit(at_)) return !failure("a number needs a digit");
    // A leading 0 stands alone, so "01" stops after the 0 and the next check refuses it at the 1.
    at_ = text_[at_] == '0' ? at_ + 1 : digitsFrom(at_);
    if (digit(at_)) return !failure("a number has no leading zero");
    if (at_ < text_.size() && text_[at_] == '.') {
      if (!digit(++at_)) return !failure("a number needs a digit after '.'");
      at_ = digitsFrom(at_);
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digit(at_)) return !failure("a number needs a digit in its exponent");
      at_ = digitsFrom(at_);
    }
    out.type = JsonValue::Type::Number;
    out.text = std::string(text_.substr(start, at_ - start));
    return true;
  }

  bool object(JsonValue& out, int depth) {
    out.type = JsonValue::Type::Object;
    ++at_;
    // The empty object is settled here because the loop below demands a name each time round; that
    // also refuses a trailing comma, as in {"a":1,}.
    if (take('}')) return true;
    std::set<std::string> names;
    do {
      skipBlanks();
      std::string name;
      const std::size_t nameAt = at_;
      if (at_ >= text_.size() || text_[at_] != '"') return !failure("expected a member name");
      if (!string(name)) return false;
      // Readers differ on which of two equal keys counts: neither does here.
      if (!names.insert(name).second) {
        // Back to the key's opening quote, so that the message points at the repeated key and not
        // past it.
        at_ = nameAt;
        return !failure("repeated key " + jsonString(name));
      }
      if (!take(':')) return !failure("expected ':'");
      JsonValue member;
      // The sink's list goes to it item by item; the member stays an empty list.
      const bool sunk = sink_ && depth == 0 && name == sink_->member;
      if (!(sunk ? sunkArray(member, depth + 1) : value(member, depth + 1))) return false;
      out.memberNames.push_back(std::move(name));
      out.memberValues.push_back(std::move(member));
    } while (take(','));
    return take('}') || !failure("expected ',' or '}'");
  }

  bool array(JsonValue& out, int depth) {
    out.type = JsonValue::Type::Array;
    ++at_;
    if (take(']')) return true;
    do {
      JsonValue item;
      // After a comma a value must follow, so "[1,]" fails on the bracket as an unexpected
      // character.
      if (!value(item, depth + 1)) return false;
      out.items.push_back(std::move(item));
    } while (take(','));
    return take(']') || !failure("expected ',' or ']'");
  }

  bool sunkArray(JsonValue& out, int depth) {
    skipBlanks();
    // A member of the sink's name that is no array is kept as an ordinary value, so the caller can
    // still see its type and refuse it.
    if (at_ >= text_.size() || text_[at_] != '[') return value(out, depth);
    out.type = JsonValue::Type::Array;
    ++at_;
    if (take(']')) return true;
    JsonValue item;
    do {
      // The sink gets the item by reference and may move its texts out; the reset gives the next
      // element a fresh value.
      item = {};
      if (!value(item, depth + 1)) return false;
      sink_->take(item);
    } while (take(','));
    return take(']') || !failure("expected ',' or ']'");
  }

  // Reads four hex digits and leaves at_ after them; on a bad digit at_ is just past that digit,
  // which is where the message then points.
  bool hex4(std::uint32_t& unit) {
    if (at_ + 4 > text_.size()) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      unit <<= 4;
      if (h >= '0' && h <= '9')
        unit |= static_cast<std::uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        unit |= static_cast<std::uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        unit |= static_cast<std::uint32_t>(h - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  static void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Expects at_ on the opening quote and appends the unescaped text to out, so out must come in
  // empty. Bytes from 0x80 up are copied as they stand.
  bool string(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) {
        --at_;  // named at its own byte
        return !failure("control character in a string");
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last byte leaves the loop and is told as an unterminated string.
      if (at_ >= text_.size()) break;
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t unit = 0;
          if (!hex4(unit)) return !failure("bad \\u escape");
          // A surrogate pair makes one character; a lone half is refused.
          if (unit >= 0xD800 && unit < 0xDC00) {
            std::uint32_t low = 0;
            if (!word("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000) return !failure("lone surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else if (unit >= 0xDC00 && unit < 0xE000) {
            return !failure("lone surrogate");
          }
          appendUtf8(out, unit);
          break;
        }
        default:
          return !failure("bad escape");
      }
    }
    return !failure("unterminated string");
  }

  // A view only: the document must stay in place until the parse is over.
  std::string_view text_;
  const JsonItemSink* sink_ = nullptr;
  std::size_t at_ = 0;
  std::optional<std::string> error_;
};

}  // namespace

// Names are searched in order. The pointer leads into this value's own memberValues, so it lasts
// only while those stay unchanged.
const JsonValue* JsonValue::member(std::string_view name) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    if (memberNames[i] == name) return &memberValues[i];
  }
  return nullptr;
}

std::optional<std::string> parseJson(std::string_view document, JsonValue& out, const JsonItemSink* sink) {
  // A UTF-8 byte order mark is no part of JSON and is dropped first; byte numbers in messages
  // count from after it.
  if (document.substr(0, 3) == "\xEF\xBB\xBF") document.remove_prefix(3);
  out = {};
  return Parser(document, sink).document(out);
}

}  // namespace compare
