/*
 * Reads an expression piece by piece from a single cursor, at_, which the take and read methods
 * move forward. The take methods try one expected character, sign or word and report whether it
 * was there; readTitle and readValue return what they read or an error. When a piece does not
 * match, at most the blanks before it are consumed, so a caller can try alternatives in turn and
 * errorHere points at the piece itself. Nothing is copied from the text until a piece is returned.
 */
#include "edits/expression_reader.h"

#include <charconv>
#include <cmath>

namespace edits {

namespace {

// Plain comparisons, so no byte of a multi-byte UTF-8 character matches, whatever the locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The signs that may follow a title directly, with no blank between.
bool startsOperator(std::string_view rest) {
  // The end of the text counts as a boundary, so a title standing alone is recognised and the
  // caller can report the missing operator instead.
  if (rest.empty()) return true;
  static constexpr std::string_view kSigns[] = {"=", "!", "<", ">", "+", "-", "*", "/", "≠", "≤", "≥"};
  for (std::string_view sign : kSigns) {
    if (rest.substr(0, sign.size()) == sign) return true;
  }
  return isBlank(rest.front());
}

// Where a bare word ends: at a blank, a parenthesis or an operator sign.
std::size_t bareWordEnd(std::string_view text, std::size_t from) {
  // A sign at the very first byte does not end the word: "-5" stays whole, while "a>=3" gives "a".
  // A parenthesis there gives an empty word, which callers must handle.
  std::size_t end = from;
  while (end < text.size() && !isBlank(text[end]) && text[end] != '(' && text[end] != ')' &&
         !(end > from && startsOperator(text.substr(end)))) {
    ++end;
  }
  return end;
}

}  // namespace

void ExpressionReader::skipBlanks() {
  while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
}

bool ExpressionReader::take(char c) {
  skipBlanks();
  if (at_ < text_.size() && text_[at_] == c) {
    ++at_;
    return true;
  }
  return false;
}

// Matches a mere prefix, so where one sign begins another the longer must be tried first: "<"
// would also succeed on "<=".
bool ExpressionReader::takeSign(std::string_view sign) {
  skipBlanks();
  if (text_.substr(at_, sign.size()) != sign) return false;
  at_ += sign.size();
  return true;
}

// The word must be passed in lower case, since only the text is folded. A following ASCII letter
// refuses the match, but a digit or parenthesis does not: "rand(" is taken, "random" is not.
bool ExpressionReader::takeWord(std::string_view word) {
  skipBlanks();
  if (text_.size() - at_ < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lower(text_[at_ + i]) != word[i]) return false;
  }
  const std::size_t end = at_ + word.size();
  if (end < text_.size() && isAsciiLetter(text_[end])) return false;
  at_ = end;
  return true;
}

// Gives the piece for an error message and leaves the cursor in front of it.
std::string ExpressionReader::nextPiece() {
  skipBlanks();
  if (at_ >= text_.size()) return {};
  const std::size_t end = bareWordEnd(text_, at_);
  if (end > at_) return std::string(text_.substr(at_, end - at_));
  // A lone sign: one whole UTF-8 character.
  std::size_t next = at_ + 1;
  while (next < text_.size() && (static_cast<unsigned char>(text_[next]) & 0xC0) == 0x80) ++next;
  return std::string(text_.substr(at_, next - at_));
}

ExpressionReader::Title ExpressionReader::readTitle(const PageColumns& columns) {
  skipBlanks();
  const std::size_t start = at_;
  if (at_ >= text_.size()) return {nullptr, errorHere(EditErrorKind::ExpectedTitle)};
  if (text_[at_] == '[') {
    const std::size_t close = text_.find(']', at_ + 1);
    // The first closing bracket ends the title, so a title that contains one cannot be written in
    // brackets.
    if (close == std::string_view::npos) return {nullptr, errorHere(EditErrorKind::UnclosedQuote)};
    const std::string title(text_.substr(at_ + 1, close - at_ - 1));
    const ColumnInfo* column = columns.find(title);
    if (!column) return {nullptr, errorAtOffset(EditErrorKind::UnknownTitle, start, title)};
    at_ = close + 1;
    return {column, std::nullopt};
  }
  // Titles may hold "/", "(" and ")" ("能.上篮/扣篮.转身"): the longest title
  // the text starts with wins, when an operator or a blank follows it.
  const std::string_view rest = text_.substr(at_);
  // Either language's title will do.
  std::string_view best;
  for (const ColumnInfo& c : columns.columns) {
    for (std::string_view name : {std::string_view(c.title), std::string_view(c.titleEn)}) {
      if (name.empty() || rest.substr(0, name.size()) != name) continue;
      if (!startsOperator(rest.substr(name.size()))) continue;
      // With the titles "A" and "A/B", the text "A/B = 1" passes the test for both, as "/" may
      // start an operator; the length decides for "A/B".
      if (name.size() > best.size()) best = name;
    }
  }
  if (!best.empty()) {
    // The first column of a title shown twice.
    const ColumnInfo* column = columns.find(best);
    at_ += best.size();
    return {column, std::nullopt};
  }
  const std::size_t end = bareWordEnd(text_, at_);
  // No title fits and the text starts with a parenthesis, so there is no word to name as unknown.
  if (end == at_) return {nullptr, errorHere(EditErrorKind::ExpectedTitle)};
  return {nullptr, errorHere(EditErrorKind::UnknownTitle, std::string(text_.substr(at_, end - at_)))};
}

// With untilWord a bare value stops at a blank or ")", so more of the expression can follow;
// without it the value runs to the end, less trailing blanks. Quoted values end at their closing
// quote in both modes.
ExpressionReader::Value ExpressionReader::readValue(bool untilWord) {
  skipBlanks();
  Value value;
  value.offset = at_;
  if (at_ < text_.size() && text_[at_] == '"') {
    value.quoted = true;
    for (std::size_t i = at_ + 1; i < text_.size(); ++i) {
      if (text_[i] != '"') {
        value.text += text_[i];
      } else if (i + 1 < text_.size() && text_[i + 1] == '"') {
        // A doubled quote stands for one: "a""b" in the text gives a"b.
        value.text += '"';
        ++i;
      } else {
        at_ = i + 1;
        return value;
      }
    }
    // The cursor has not moved, so the error points at the opening quote.
    value.error = errorHere(EditErrorKind::UnclosedQuote);
    return value;
  }
  std::size_t end = at_;
  if (untilWord) {
    while (end < text_.size() && !isBlank(text_[end]) && text_[end] != ')') ++end;
  } else {
    end = text_.size();
    while (end > at_ && isBlank(text_[end - 1])) --end;
  }
  // A quoted empty value returned earlier, so this is a value that is really absent.
  if (end == at_) {
    value.error = errorHere(EditErrorKind::ExpectedValue);
    return value;
  }
  value.text = std::string(text_.substr(at_, end - at_));
  at_ = end;
  return value;
}

std::optional<double> readNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // from_chars takes no "+"; a typed "+5" is still five.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Only one "+" is dropped, so "++5" is refused.
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  // Reads a decimal point in every locale and stops at the first character that does not fit, so
  // "1,5" ends early and is refused, as is a value too large for a double.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Words such as "inf" and "nan" are no number a cell can hold.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace edits
