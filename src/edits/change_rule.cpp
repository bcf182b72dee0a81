/*
 * Turns the text of a change rule into a ChangeRule, or checks one that was built without text.
 * parseRule reads from left to right through one ExpressionReader: title, operator, value, then
 * the end of the text. The syntax is settled first, and checkTarget then decides whether the
 * column allows the operation. checkRule ends in the same checkTarget, so both ways into a rule
 * obey the same limits. Parsing stops at the first error, and a result holds either a rule or an
 * error.
 */
#include "edits/change_rule.h"

#include <cmath>

#include "edits/expression_reader.h"

namespace edits {

namespace {

struct OperatorSpelling {
  std::string_view sign;
  RuleOperation operation;
};

// No spelling is the start of another, so the order here does not matter. Random and Copy have no
// sign of their own: parseRule derives them from what follows "=".
constexpr OperatorSpelling kOperators[] = {
    {"+=", RuleOperation::Add},    {"-=", RuleOperation::Subtract}, {"*=", RuleOperation::Multiply},
    {"/=", RuleOperation::Divide}, {"=", RuleOperation::Set},
};

// Tests the value, not its spelling: 2.0 is whole, 2.5 is not.
bool whole(double x) { return std::floor(x) == x; }

// Faults of the column are reported at titleOffset, faults of the value at valueOffset. A
// read-only column is refused before anything else is looked at.
std::optional<EditError> checkTarget(const ChangeRule& rule, const ColumnInfo& target, const ExpressionReader& reader,
                                     std::size_t titleOffset, std::size_t valueOffset) {
  if (!target.editable) return reader.errorAtOffset(EditErrorKind::ReadOnlyColumn, titleOffset, target.title);
  // Random counts as arithmetic here, so rand on a text column is refused as well.
  const bool arithmetic = rule.operation != RuleOperation::Set && rule.operation != RuleOperation::Copy;
  if (arithmetic && !target.number()) return reader.errorAtOffset(EditErrorKind::TextColumn, titleOffset, target.title);
  if (rule.operation == RuleOperation::Divide && rule.operand == 0)
    return reader.errorAtOffset(EditErrorKind::DivisionByZero, valueOffset);
  if (rule.operation == RuleOperation::Random) {
    // Wholeness comes before order, so rand(2.5, 1) on an integer column reports RandomNotWhole.
    // Equal bounds pass: rand(3, 3) has one possible result.
    if (target.kind == ValueKind::Integer && (!whole(rule.low) || !whole(rule.high)))
      return reader.errorAtOffset(EditErrorKind::RandomNotWhole, valueOffset, target.title);
    if (rule.low > rule.high) return reader.errorAtOffset(EditErrorKind::BadRandomBounds, valueOffset);
  }
  return std::nullopt;
}

// "rand(a, b)" after the operator, the reader past "rand".
std::optional<EditError> readRandomBounds(ExpressionReader& reader, ChangeRule& rule, std::size_t valueOffset) {
  if (!reader.take('(')) return reader.errorHere(EditErrorKind::ExpectedValue);
  const std::string_view text = reader.text();
  const std::size_t first = reader.offset();
  const std::size_t close = text.find(')', first);
  if (close == std::string_view::npos) return reader.errorAtOffset(EditErrorKind::UnclosedParenthesis, valueOffset);
  // The search covers the text from its start up to the parenthesis, so the comma's offset counts
  // from the start of the whole text, like the others. In rand(1,2,3) the first comma splits, and
  // the second bound "2,3" is then refused as not a number.
  const std::size_t comma = text.substr(0, close).find(',', first);
  if (comma == std::string_view::npos) return reader.errorAtOffset(EditErrorKind::ExpectedValue, close);
  const std::size_t starts[] = {first, comma + 1};
  const std::size_t ends[] = {comma, close};
  double* bounds[] = {&rule.low, &rule.high};
  for (int i = 0; i < 2; ++i) {
    const std::string_view part = text.substr(starts[i], ends[i] - starts[i]);
    const auto number = readNumber(part);
    if (!number) return reader.errorAtOffset(EditErrorKind::NotANumber, starts[i], std::string(part));
    *bounds[i] = *number;
  }
  reader.moveTo(close + 1);
  rule.operation = RuleOperation::Random;
  return std::nullopt;
}

}  // namespace

RuleParse parseRule(std::string_view text, const PageColumns& columns) {
  ExpressionReader reader(text);
  reader.atEnd();  // past leading blanks, so that an error points at the title
  const std::size_t titleOffset = reader.offset();
  const ExpressionReader::Title title = reader.readTitle(columns);
  if (title.error) return {std::nullopt, title.error};
  ChangeRule rule;
  rule.column = title.column->column;
  bool found = false;
  for (const OperatorSpelling& spelling : kOperators) {
    if (reader.takeSign(spelling.sign)) {
      rule.operation = spelling.operation;
      found = true;
      break;
    }
  }
  if (!found) return {std::nullopt, reader.errorHere(EditErrorKind::ExpectedOperator)};
  // Called for its skipping of blanks, so that valueOffset is the first byte of the value.
  reader.atEnd();
  const std::size_t valueOffset = reader.offset();
  // takeWord refuses "random", which stays plain text, but a bare "rand" is taken and then needs
  // its parenthesis. To store that word in a text cell it must be quoted.
  if (rule.operation == RuleOperation::Set && reader.takeWord("rand")) {
    if (auto error = readRandomBounds(reader, rule, valueOffset)) return {std::nullopt, error};
  } else if (rule.operation == RuleOperation::Set && reader.text().substr(valueOffset, 1) == "[") {
    // A bare value that begins with a bracket is read as a title, so such a text must be quoted to
    // be stored.
    const ExpressionReader::Title source = reader.readTitle(columns);
    if (source.error) return {std::nullopt, source.error};
    rule.operation = RuleOperation::Copy;
    rule.source = source.column->column;
  } else {
    const ExpressionReader::Value value = reader.readValue(false);
    // A bare value runs to the end; `= ""` empties a text cell.
    if (value.error) return {std::nullopt, value.error};
    // For a number column the text is only tested and then kept as typed: "= +5" stores "+5". An
    // empty quoted value fails this test, so it can empty text cells only.
    if (rule.operation == RuleOperation::Set) {
      if (title.column->number() && !readNumber(value.text))
        return {std::nullopt, reader.errorAtOffset(EditErrorKind::NotANumber, value.offset, value.text)};
      rule.text = value.text;
    } else if (title.column->number()) {
      // On a text column this branch is skipped and operand stays 0; checkTarget then reports
      // TextColumn, whatever the value was.
      const auto number = readNumber(value.text);
      if (!number) return {std::nullopt, reader.errorAtOffset(EditErrorKind::NotANumber, value.offset, value.text)};
      rule.operand = *number;
    }
  }
  // A bare value has already used up the text; leftovers come after a quoted value, a copied title
  // or rand(a, b), as in `= "a" b`.
  if (!reader.atEnd()) return {std::nullopt, reader.errorHere(EditErrorKind::UnexpectedText, reader.nextPiece())};
  if (auto error = checkTarget(rule, *title.column, reader, titleOffset, valueOffset)) return {std::nullopt, error};
  return {rule, std::nullopt};
}

// The indexes are tested before columns.at uses the target. With no text to point into, errors
// made here carry position 1.
std::optional<EditError> checkRule(const ChangeRule& rule, const PageColumns& columns) {
  if (rule.column < 0 || static_cast<std::size_t>(rule.column) >= columns.columns.size())
    return EditError{EditErrorKind::UnknownTitle, 1, {}};
  const ColumnInfo& target = columns.at(rule.column);
  if (rule.operation == RuleOperation::Set && target.number() && !readNumber(rule.text))
    return EditError{EditErrorKind::NotANumber, 1, rule.text};
  if (rule.operation == RuleOperation::Copy &&
      (rule.source < 0 || static_cast<std::size_t>(rule.source) >= columns.columns.size()))
    return EditError{EditErrorKind::UnknownTitle, 1, {}};
  // The reader over an empty text serves only to build errors: offset 0 in it becomes character 1.
  const ExpressionReader none("");
  return checkTarget(rule, target, none, 0, 0);
}

}  // namespace edits
