#pragma once
// Why a check did not keep a typed text as typed, as a fact the window and
// the command line word in their own language: a user whose value changed
// or vanished deserves the rule, not only the result.
#include <string>

#include "tables/column.h"
#include "tables/table_engine.h"
#include "views/cell_check.h"

namespace tables {

enum class CheckReason {
  None,           // the text was kept as typed
  EmptyNumber,    // a number cell cannot be empty
  NotInteger,     // the text is no whole number
  NotNumber,      // the text is no number
  OutOfRange,     // outside the column's bounds
  ColourForm,     // a colour is eight hexadecimal digits FF000000…FFFFFFFF
  NotPositive,    // the column takes only numbers above 0
  TextTooLong,    // shortened to the column's GBK byte limit
  ColourWritten,  // a colour is written as eight upper-case hexadecimal digits
  SixDigits,      // a real keeps six significant digits
  ColumnRule,     // the table's own rule for the column
};

// The rule that made `result` of `typed` in a column with these bounds.
CheckReason checkReasonOf(const Column& column, const ColumnBounds& bounds, const std::string& typed,
                          views::CheckResult result);

// "out of range 0…99", "not a whole number"; empty for None.
std::string describeInEnglish(CheckReason reason, const ColumnBounds& bounds);

}  // namespace tables
