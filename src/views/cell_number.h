#pragma once
// Numbers in cell texts, one rule for the whole program: how a cell's text
// reads as an integer, a real or a record number, and how a real is shown.
// The checks, the writers and the sort all read cells through here.
#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace views {

// The leading integer of a text the way users type it: blanks skipped, an
// optional sign, then decimal digits (full-width ones too). No digits give
// 0; a magnitude too large for 64 bits sticks at the largest one, which can
// never match its own canonical text and so is refused like any overflow.
long long cellInteger(std::string_view text);

// A text that is a whole number and nothing else, in the C locale: decimal
// digits, a minus sign first where the type is signed, no blanks, no plus
// sign, no full-width digits, and a value the type holds. What reads a
// stored number, a record number or a seed reads it through here; a cell
// as users type it goes through cellInteger instead.
template <std::integral Number>
std::optional<Number> exactInteger(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A text that is a decimal real and nothing else, in the C locale whatever
// the program's: a rating as a cell shows it, a number of seconds given in
// the environment. A cell as users type it goes through cellSingle instead.
std::optional<double> exactReal(std::string_view text);

// The record index a row-number cell names: decimal digits only, nothing
// before or after them. Anything else names no record.
std::optional<std::size_t> recordNumber(std::string_view text);

// How a real that a single cannot hold is read.
enum class OutOfRange {
  // As a typed value: too small is zero, too large is infinite (a check
  // then refuses it); words such as "inf" or "nan" are no number (0).
  Typed,
  // As a value loaded from a file and shown: the nearest single, a zero or
  // an infinity of its sign, and the words a non-finite single shows read
  // back as that value, so that it is written back as it was.
  Stored,
};

// The leading decimal real of a text (blanks, sign, digits, point,
// exponent; "5.", ".5" and "5" alike) as a single; 0 without one.
float cellSingle(std::string_view text, OutOfRange rule = OutOfRange::Stored);

// The leading decimal real of a text as a double, for ordering: no digits
// give 0, a value too large for a double the largest one.
double cellDouble(std::string_view text);

// A single as every cell shows it: "%.6g" in the C locale.
std::string formatSingle(float value);

// The shortest text that reads back as the same double ("0.1", "1e-05").
std::string shortestText(double value);

}  // namespace views
