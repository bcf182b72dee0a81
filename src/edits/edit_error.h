#pragma once
// Why a filter expression or a change rule was refused, as a value with its
// facts: the shell says it in the interface language, the CLI in English.
#include <cstddef>
#include <string>
#include <string_view>

namespace edits {

enum class EditErrorKind {
  ExpectedTitle,        // nothing that can be a column title where one belongs
  UnknownTitle,         // `subject` names no column of the page
  ExpectedOperator,     // no comparison (or change operator) after a title
  ExpectedValue,        // an operator with nothing after it
  UnclosedQuote,        // a quoted value or a [title] without its end
  UnclosedParenthesis,  // "(" without ")"
  UnexpectedText,       // `subject` where "and", "or", ")" or the end belongs
  NotANumber,           // `subject` is compared with, or added to, a number column
  TextColumn,           // arithmetic on the text column `subject`
  DivisionByZero,
  BadRandomBounds,  // rand(a, b) with a > b
  RandomNotWhole,   // rand(a, b) with a bound that is not whole, for the integer column `subject`
  ReadOnlyColumn,   // `subject` cannot be edited (the record numbers, a page shown only)
  NestedTooDeep,    // parentheses nested deeper than kMaxNesting
};

// How deep parentheses may nest: far more than anyone writes, far less than
// would exhaust the reader's stack.
inline constexpr int kMaxNesting = 64;

struct EditError {
  EditErrorKind kind = EditErrorKind::ExpectedTitle;
  // 1-based character (not byte) of the expression where the fault starts.
  std::size_t position = 1;
  std::string subject;
};

// The error at byte `offset` of `expression`, its position counted in characters.
EditError errorAt(EditErrorKind kind, std::string_view expression, std::size_t offset, std::string subject = {});

// "at character 7: unknown column title "位"", for the CLI.
std::string describeInEnglish(const EditError& error);

}  // namespace edits
