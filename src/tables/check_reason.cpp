/*
 * Works out, after a check has given its result, which rule to name for it; it does not decide
 * whether a text is accepted. checkReasonOf branches on the result: a text put back is examined
 * again against the cell kind and bounds, while a normalised one needs only the cell kind.
 * describeInEnglish then words the reason, quoting the bounds where they matter.
 */
#include "tables/check_reason.h"

#include <cmath>

#include "views/cell_number.h"

namespace tables {

namespace {

// Holds only if the number prints back exactly as typed, so "12" passes while "012", "+5" and "7 "
// do not.
bool isInteger(const std::string& typed) { return std::to_string(views::cellInteger(typed)) == typed; }

bool isNumber(const std::string& typed) {
  // The digit test refuses texts such as "-" whatever value cellSingle reads from them.
  return std::isfinite(views::cellSingle(typed, views::OutOfRange::Typed)) && !typed.empty() &&
         typed.find_first_of("0123456789") != std::string::npos;
}

CheckReason putBackReason(const Column& column, const ColumnBounds& bounds, const std::string& typed) {
  switch (column.cell) {
    case views::CellKind::Integer:
      // Tested first, because an empty text would also fail isInteger and be reported as
      // NotInteger.
      if (typed.empty()) return CheckReason::EmptyNumber;
      if (!isInteger(typed)) return CheckReason::NotInteger;
      // Both bounds are allowed values. With 0 to 99, "150" is OutOfRange, whereas "50" put back
      // falls through to ColumnRule.
      if (views::cellInteger(typed) < bounds.minimum || views::cellInteger(typed) > bounds.maximum)
        return CheckReason::OutOfRange;
      return CheckReason::ColumnRule;
    case views::CellKind::Colour:
      return CheckReason::ColourForm;
    case views::CellKind::PositiveReal:
      // Covers texts that are no number as well as zero and negatives; the wording fits both.
      return CheckReason::NotPositive;
    case views::CellKind::BoundedReal:
      // The bounds are not compared here: a number that was put back is taken to have missed them.
      return isNumber(typed) ? CheckReason::OutOfRange : CheckReason::NotNumber;
    case views::CellKind::Text:
      break;
  }
  return CheckReason::ColumnRule;
}

CheckReason normalisedReason(const Column& column) {
  switch (column.cell) {
    case views::CellKind::Text:
      return CheckReason::TextTooLong;
    case views::CellKind::Colour:
      return CheckReason::ColourWritten;
    case views::CellKind::PositiveReal:
    case views::CellKind::BoundedReal:
      return CheckReason::SixDigits;
    case views::CellKind::Integer:
      break;
  }
  return CheckReason::ColumnRule;
}

}  // namespace

// Pass the bounds the check itself used, or the reason and the range quoted from it may not match
// the result.
CheckReason checkReasonOf(const Column& column, const ColumnBounds& bounds, const std::string& typed,
                          views::CheckResult result) {
  switch (result) {
    case views::CheckResult::PutBack:
      return putBackReason(column, bounds, typed);
    case views::CheckResult::Normalised:
      return normalisedReason(column);
    case views::CheckResult::Accepted:
      break;
  }
  return CheckReason::None;
}

std::string describeInEnglish(CheckReason reason, const ColumnBounds& bounds) {
  switch (reason) {
    case CheckReason::None:
      return {};
    case CheckReason::EmptyNumber:
      return "a number cell cannot be empty";
    case CheckReason::NotInteger:
      return "not a whole number";
    case CheckReason::NotNumber:
      return "not a number";
    case CheckReason::OutOfRange:
      return "out of range " + std::to_string(bounds.minimum) + "…" + std::to_string(bounds.maximum);
    case CheckReason::ColourForm:
      return "a colour is eight hexadecimal digits FF000000…FFFFFFFF";
    case CheckReason::NotPositive:
      return "must be a number above 0";
    case CheckReason::TextTooLong:
      // For a text column the maximum counts bytes, not characters: a Chinese character takes two
      // in GBK, so a maximum of 15 holds seven of them.
      return "longer than " + std::to_string(bounds.maximum) + " bytes (GBK)";
    case CheckReason::ColourWritten:
      return "colours are written as eight upper-case hexadecimal digits";
    case CheckReason::SixDigits:
      return "reals keep six significant digits";
    case CheckReason::ColumnRule:
      break;
  }
  return "against this column's rule";
}

}  // namespace tables
