#include "views/cell_check.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "text/gbk.h"
#include "text/hex.h"
#include "views/cell_number.h"

namespace views {

namespace {

constexpr double kRealTolerance = 0.0000001;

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
  // Only the first eight digits count.
  const std::uint32_t value = ::text::leadingHexDigits(text, 8).value;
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

bool acceptsHeldNumber(CellKind kind, CellFormat format, std::uint32_t bits, long long maximum, long long minimum) {
  // A held number's text is its canonical one, so each rule above reads it
  // back as the number itself and writes it out again unchanged; only the
  // bounds remain.
  if (kind == CellKind::Integer && format == CellFormat::Integer) {
    const auto n = static_cast<long long>(static_cast<std::int32_t>(bits));
    return n >= minimum && n <= maximum;
  }
  if (kind == CellKind::Colour && format == CellFormat::Hex) return bits >= 0xFF000000U;
  if (format != CellFormat::Single) return false;
  const auto x = static_cast<double>(std::bit_cast<float>(bits));
  // "inf" and "nan" read as no number at all: their text decides.
  if (!std::isfinite(x)) return false;
  if (kind == CellKind::PositiveReal) return bits == 0 || x > kRealTolerance;
  if (kind == CellKind::BoundedReal) {
    return !(x - static_cast<double>(maximum) > kRealTolerance) &&
           !(x - static_cast<double>(minimum) < -kRealTolerance);
  }
  return false;
}

CheckOutcome keepCellText(const std::string& text) { return {text, CheckResult::Accepted}; }

}  // namespace views
