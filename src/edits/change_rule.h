#pragma once
// A change rule "TITLE OP VALUE" for one column: = v, += v, -= v, *= v,
// /= v, = rand(a, b), = [TITLE] (the text of another column of the same
// row). Arithmetic and rand need a number column; rand draws whole numbers
// for an integer column and reals for a real column.
#include <optional>
#include <string>
#include <string_view>

#include "edits/edit_error.h"
#include "edits/page_columns.h"

namespace edits {

enum class RuleOperation { Set, Add, Subtract, Multiply, Divide, Random, Copy };

struct ChangeRule {
  int column = 0;  // grid column changed
  RuleOperation operation = RuleOperation::Set;
  std::string text;          // Set: the text written
  double operand = 0;        // Add .. Divide
  double low = 0, high = 0;  // Random, both included
  int source = 0;            // Copy: grid column read
  bool usesRandom() const { return operation == RuleOperation::Random; }
};

struct RuleParse {
  std::optional<ChangeRule> rule;
  std::optional<EditError> error;
};

RuleParse parseRule(std::string_view text, const PageColumns& columns);

// A rule built another way (the window's dialog), checked as a parsed
// one is: the column may be changed, arithmetic only on numbers, no
// division by zero, rand bounds in order. `position` is what an error names.
std::optional<EditError> checkRule(const ChangeRule& rule, const PageColumns& columns);

}  // namespace edits
