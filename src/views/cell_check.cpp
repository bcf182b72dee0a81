#include "views/cell_check.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "text/gbk.h"

namespace views {

namespace {

constexpr double kRealTolerance = 0.0000001;

// A full-width digit (U+FF10..U+FF19) is three UTF-8 bytes EF BC 90..99.
// Returns the digit value and its byte length, or length 0 for no digit.
struct DigitAt {
  int value = 0;
  std::size_t length = 0;
};

DigitAt digitAt(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] >= '0' && text[at] <= '9') return {text[at] - '0', 1};
  if (at + 2 < text.size() && static_cast<unsigned char>(text[at]) == 0xEF &&
      static_cast<unsigned char>(text[at + 1]) == 0xBC) {
    const auto third = static_cast<unsigned char>(text[at + 2]);
    if (third >= 0x90 && third <= 0x99) return {third - 0x90, 3};
  }
  return {};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The leading integer of a text the way users type it: blanks skipped, an
// optional sign, then decimal digits (full-width ones too). No digits give
// 0; a value too large for 64 bits sticks at the largest one, which can
// never match its own canonical text and so is refused like any overflow.
long long leadingInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  constexpr auto kLimit = std::numeric_limits<long long>::max();
  long long magnitude = 0;
  bool saturated = false;
  for (DigitAt digit = digitAt(text, at); digit.length != 0; digit = digitAt(text, at)) {
    if (!saturated && magnitude > (kLimit - digit.value) / 10) saturated = true;
    magnitude = saturated ? kLimit : magnitude * 10 + digit.value;
    at += digit.length;
  }
  return negative ? -magnitude : magnitude;
}

// The leading decimal number of a text (blanks, sign, digits, point,
// exponent). Words such as "inf" or "nan" and hexadecimal floats are not
// numbers a cell can hold, so they count as no number.
float leadingReal(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  const std::size_t start = at;
  auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  bool anyDigit = false;
  while (isDigit(at)) ++at, anyDigit = true;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (isDigit(at)) ++at, anyDigit = true;
  }
  if (!anyDigit) return 0.0F;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    if (isDigit(exponent)) {
      while (isDigit(exponent)) ++exponent;
      at = exponent;
    }
  }
  // from_chars reads the C locale's form whatever locale the program runs in.
  std::size_t from = start;
  if (text[from] == '+') ++from;
  float value = 0.0F;
  const auto result = std::from_chars(text.data() + from, text.data() + at, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large for a single is not a cell value; too small is as good as
    // zero. The double tells which (and is infinite itself when huge).
    const std::string_view number = text.substr(from, at - from);
    double wide = 0.0;
    bool tiny = false;
    if (std::from_chars(number.data(), number.data() + number.size(), wide).ec == std::errc()) {
      tiny = std::fabs(wide) < 1.0;
    } else {
      tiny = number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
    }
    return tiny ? 0.0F : std::numeric_limits<float>::infinity();
  }
  return value;
}

// "%.6g" in the C locale.
std::string formatReal(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

// The colour text's leading hexadecimal digits (at most eight, since only
// the first eight bytes count), as a 32-bit value.
std::uint32_t leadingHex(std::string_view text) {
  std::uint32_t value = 0;
  for (std::size_t at = 0; at < text.size() && at < 8; ++at) {
    const char c = text[at];
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    if (digit < 0) break;
    value = value * 16U + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The text a check decided on, or nothing when it puts the old text back.
struct Decision {
  bool putBack = false;
  std::string text;
};

Decision putBack() { return {true, {}}; }
Decision keep(std::string text) { return {false, std::move(text)}; }

Decision checkInteger(const std::string& text, long long maximum, long long minimum) {
  const long long n = leadingInteger(text);
  if (n > maximum || n < minimum || std::to_string(n) != text) return putBack();
  return keep(text);
}

Decision checkText(const std::string& text, long long maximum) {
  if (maximum < 0) return keep(text);
  return keep(text::cutToGbkBytes(text, static_cast<std::size_t>(maximum)));
}

Decision checkColour(const std::string& text) {
  const std::uint32_t value = leadingHex(text);
  if (value < 0xFF000000U) return putBack();
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%08X", static_cast<unsigned>(value));
  return keep(buffer);
}

Decision checkPositiveReal(const std::string& text) {
  if (text == "0") return keep(text);
  const float x = leadingReal(text);
  // An overflowing value would be stored as "inf", which no save can hold.
  if (!std::isfinite(x) || !(static_cast<double>(x) > kRealTolerance)) return putBack();
  return keep(formatReal(x));
}

Decision checkBoundedReal(const std::string& text, long long maximum, long long minimum) {
  const float x = leadingReal(text);
  if (!std::isfinite(x)) return putBack();
  std::string normalised = formatReal(x);
  const double y = static_cast<double>(leadingReal(normalised));
  if (y - static_cast<double>(maximum) > kRealTolerance || y - static_cast<double>(minimum) < -kRealTolerance) {
    return putBack();
  }
  return keep(std::move(normalised));
}

Decision decide(CellKind kind, const std::string& text, long long maximum, long long minimum) {
  switch (kind) {
    case CellKind::Integer:
      return checkInteger(text, maximum, minimum);
    case CellKind::Text:
      return checkText(text, maximum);
    case CellKind::Colour:
      return checkColour(text);
    case CellKind::PositiveReal:
      return checkPositiveReal(text);
    case CellKind::BoundedReal:
      return checkBoundedReal(text, maximum, minimum);
  }
  return keep(text);
}

}  // namespace

CheckOutcome checkCellValue(Grid& grid, int row, int column, CellKind kind, const std::string& text, long long maximum,
                            long long minimum) {
  Decision decision = decide(kind, text, maximum, minimum);
  CheckOutcome outcome;
  if (decision.putBack) {
    outcome = {grid.textBeforeEdit, CheckResult::PutBack};
  } else {
    const bool same = decision.text == text;
    outcome = {std::move(decision.text), same ? CheckResult::Accepted : CheckResult::Normalised};
  }
  grid.setCell(row, column, outcome.text);
  return outcome;
}

CheckOutcome keepCellText(Grid& grid, int row, int column, const std::string& text) {
  grid.setCell(row, column, text);
  return {text, CheckResult::Accepted};
}

std::vector<long long> parseColumnLimits(const std::string& limitsText) {
  std::vector<long long> limits;
  if (limitsText.empty()) return limits;
  std::string_view rest(limitsText);
  while (true) {
    const std::size_t end = rest.find("\r\n");
    limits.push_back(leadingInteger(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 2);
  }
  return limits;
}

}  // namespace views
