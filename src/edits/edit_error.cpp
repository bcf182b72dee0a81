/*
 * Builds the error value shared by the readers of expressions and rules, turning a byte offset
 * into a character position, and words it in English for the command line.
 */
#include "edits/edit_error.h"

namespace edits {

// In "位 = 5" the "=" is at byte 4, because the first character takes three bytes; two characters
// start before it, so the position is 3. An offset past the end counts the whole expression and
// gives the position just after it.
EditError errorAt(EditErrorKind kind, std::string_view expression, std::size_t offset, std::string subject) {
  // Continuation bytes of UTF-8 do not start a character.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < offset && i < expression.size(); ++i) {
    if ((static_cast<unsigned char>(expression[i]) & 0xC0) != 0x80) ++characters;
  }
  return {kind, characters + 1, std::move(subject)};
}

// The subject is quoted up front, and kinds without one simply leave it out. The switch has no
// default, so a new kind needs its own case here, or the message ends after the position.
std::string describeInEnglish(const EditError& error) {
  const std::string quoted = "\"" + error.subject + "\"";
  std::string what;
  switch (error.kind) {
    case EditErrorKind::ExpectedTitle:
      what = "expected a column title";
      break;
    case EditErrorKind::UnknownTitle:
      what = "unknown column title " + quoted;
      break;
    case EditErrorKind::ExpectedOperator:
      what = "expected an operator after the column title";
      break;
    case EditErrorKind::ExpectedValue:
      what = "expected a value after the operator";
      break;
    case EditErrorKind::UnclosedQuote:
      what = "the quote or bracket opened here is not closed";
      break;
    case EditErrorKind::UnclosedParenthesis:
      what = "the parenthesis opened here is not closed";
      break;
    case EditErrorKind::UnexpectedText:
      what = "unexpected " + quoted + " (expected and, or, ) or the end)";
      break;
    case EditErrorKind::NotANumber:
      what = quoted + " is not a number, and the column holds numbers";
      break;
    case EditErrorKind::TextColumn:
      what = "the column " + quoted + " holds text; only = and a copy can change it";
      break;
    case EditErrorKind::DivisionByZero:
      what = "division by zero";
      break;
    case EditErrorKind::BadRandomBounds:
      what = "rand(a, b) needs a <= b";
      break;
    case EditErrorKind::RandomNotWhole:
      what = "the column " + quoted + " holds whole numbers; rand(a, b) needs whole bounds";
      break;
    case EditErrorKind::ReadOnlyColumn:
      what = "the column " + quoted + " cannot be changed";
      break;
    case EditErrorKind::NestedTooDeep:
      // Taken from the constant, so the message follows the limit when it changes.
      what = "parentheses nested more than " + std::to_string(kMaxNesting) + " deep";
      break;
  }
  return "at character " + std::to_string(error.position) + ": " + what;
}

}  // namespace edits
