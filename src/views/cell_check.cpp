#include "views/cell_check.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "text/gbk.h"
#include "views/cell_number.h"

namespace views {

namespace {

constexpr double kRealTolerance = 0.0000001;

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
  const long long n = cellInteger(text);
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
  const float x = cellSingle(text, OutOfRange::Typed);
  // An overflowing value would be stored as "inf", which no save can hold.
  if (!std::isfinite(x) || !(static_cast<double>(x) > kRealTolerance)) return putBack();
  return keep(formatSingle(x));
}

Decision checkBoundedReal(const std::string& text, long long maximum, long long minimum) {
  const float x = cellSingle(text, OutOfRange::Typed);
  if (!std::isfinite(x)) return putBack();
  std::string normalised = formatSingle(x);
  const double y = static_cast<double>(cellSingle(normalised, OutOfRange::Typed));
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

CheckOutcome checkCellValue(const std::string& before, CellKind kind, const std::string& text, long long maximum,
                            long long minimum) {
  Decision decision = decide(kind, text, maximum, minimum);
  if (decision.putBack) return {before, CheckResult::PutBack};
  const bool same = decision.text == text;
  return {std::move(decision.text), same ? CheckResult::Accepted : CheckResult::Normalised};
}

CheckOutcome keepCellText(const std::string& text) { return {text, CheckResult::Accepted}; }

std::vector<long long> parseColumnLimits(const std::string& limitsText) {
  std::vector<long long> limits;
  if (limitsText.empty()) return limits;
  std::string_view rest(limitsText);
  while (true) {
    const std::size_t end = rest.find("\r\n");
    limits.push_back(cellInteger(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 2);
  }
  return limits;
}

}  // namespace views
