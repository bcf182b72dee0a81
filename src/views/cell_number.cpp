#include "views/cell_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace views {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipBlanks(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

// A full-width digit (U+FF10..U+FF19) is three UTF-8 bytes EF BC 90..99.
struct DigitAt {
  int value = 0;
  std::size_t length = 0;  // 0: no digit
};

DigitAt digitAt(std::string_view text, std::size_t at) {
  if (at < text.size() && isDigit(text[at])) return {text[at] - '0', 1};
  if (at + 2 < text.size() && static_cast<unsigned char>(text[at]) == 0xEF &&
      static_cast<unsigned char>(text[at + 1]) == 0xBC) {
    const auto third = static_cast<unsigned char>(text[at + 2]);
    if (third >= 0x90 && third <= 0x99) return {third - 0x90, 3};
  }
  return {};
}

// The decimal number at the start of a text, after blanks: where it starts
// (at its sign, '+' left out) and ends; empty when it has no digit.
struct NumberSpan {
  std::string_view number;
  bool negative = false;
  bool negativeExponent = false;
};

NumberSpan leadingNumber(std::string_view text) {
  std::size_t at = skipBlanks(text);
  if (at < text.size() && text[at] == '+') ++at;
  const std::size_t start = at;
  NumberSpan span;
  if (at < text.size() && text[at] == '-') {
    span.negative = true;
    ++at;
  }
  const std::size_t digitsStart = at;
  std::size_t end = skipDigits(text, at);
  bool digits = end > digitsStart;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = skipDigits(text, end + 1);
    digits = digits || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!digits) return {};
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    const bool negativeExponent = exponent < text.size() && text[exponent] == '-';
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = skipDigits(text, exponent);
    if (exponentEnd > exponent) {
      end = exponentEnd;
      span.negativeExponent = negativeExponent;
    }
  }
  span.number = text.substr(start, end - start);
  return span;
}

float signedZero(bool negative) { return negative ? -0.0F : 0.0F; }
float signedInfinity(bool negative) {
  return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// A double as the nearest single, an infinity when beyond a single's range.
float toSingle(double value) {
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// The words a non-finite single shows ("inf", "-inf", "nan", "-nan").
std::optional<float> nonFiniteWord(std::string_view text) {
  std::size_t at = skipBlanks(text);
  if (at < text.size() && text[at] == '+') ++at;
  float value = 0.0F;
  const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (result.ec != std::errc() || std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

long long cellInteger(std::string_view text) {
  std::size_t at = skipBlanks(text);
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  constexpr auto kLimit = std::numeric_limits<long long>::max();
  long long magnitude = 0;
  for (DigitAt digit = digitAt(text, at); digit.length != 0; digit = digitAt(text, at)) {
    magnitude = magnitude > (kLimit - digit.value) / 10 ? kLimit : magnitude * 10 + digit.value;
    at += digit.length;
  }
  return negative ? -magnitude : magnitude;
}

std::optional<std::size_t> recordNumber(std::string_view text) { return exactInteger<std::size_t>(text); }

std::optional<double> exactReal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

float cellSingle(std::string_view text, OutOfRange rule) {
  const NumberSpan span = leadingNumber(text);
  if (span.number.empty()) {
    if (rule == OutOfRange::Stored) {
      if (const std::optional<float> word = nonFiniteWord(text)) return *word;
    }
    return 0.0F;
  }
  // from_chars reads the C locale's form whatever locale the program runs
  // in (a desktop session may set one with a decimal comma).
  const char* first = span.number.data();
  const char* last = first + span.number.size();
  float value = 0.0F;
  if (std::from_chars(first, last, value).ec != std::errc::result_out_of_range) return value;
  // Beyond a single's range: the double tells a tiny value from a huge one
  // (and is out of range itself only past its own limits).
  double wide = 0.0;
  const bool wideRead = std::from_chars(first, last, wide).ec == std::errc();
  if (rule == OutOfRange::Typed) {
    // Too small is as good as zero; too large is no cell value.
    const bool tiny = wideRead ? std::fabs(wide) < 1.0 : span.negativeExponent;
    return tiny ? 0.0F : std::numeric_limits<float>::infinity();
  }
  // Through the double the tiny ones keep their nearest single (or a zero
  // of their sign) and the huge ones become infinite, as a conversion of
  // the number would give.
  if (wideRead) return toSingle(wide);
  return span.negativeExponent ? signedZero(span.negative) : signedInfinity(span.negative);
}

double cellDouble(std::string_view text) {
  const NumberSpan span = leadingNumber(text);
  if (span.number.empty()) return 0;
  double value = 0;
  const auto result = std::from_chars(span.number.data(), span.number.data() + span.number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    value = span.negativeExponent ? 0.0 : std::numeric_limits<double>::max();
    if (span.negative) value = -value;
  }
  return value;
}

std::string formatSingle(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::string shortestText(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace views
