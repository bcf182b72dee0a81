/*
 * Turns a change rule into the text each cell should get, then either sends those texts through
 * the workbook's edit check or only shows what the check would answer. planRule does the
 * arithmetic, copying and drawing for both paths and changes no cell itself. applyMassEdit plans
 * and edits one rule at a time, so a later rule reads what earlier ones left, and a single random
 * generator runs through all of them. previewRule starts a new generator from its seed, so for the
 * same grid, rows and seed it draws what the first applied rule draws.
 */
#include "edits/mass_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include "edits/expression_reader.h"
#include "views/cell_number.h"
#include "views/record_order.h"

namespace edits {

namespace {

// A result as the column would show it. A whole number beyond 64 bits keeps
// its digits, and the check refuses it as any value out of range.
PlannedText numberText(double value, ValueKind kind) {
  PlannedText planned;
  // A real result leaves `exact` empty: narrowing to single precision is not reported as a
  // rounding.
  if (kind == ValueKind::Real) {
    planned.typed = views::formatSingle(static_cast<float>(value));
    return planned;
  }
  const double whole = std::round(value);
  // Halves round away from zero: 2.5 is typed as 3 and -2.5 as -3, with the unrounded value kept
  // in `exact` for the report.
  if (whole != value) planned.exact = views::shortestText(value);
  constexpr double kLimit = 9.2e18;
  // The limit lies just under 2^63, past which the cast to a 64-bit integer would be undefined.
  planned.typed =
      std::fabs(whole) < kLimit ? std::to_string(static_cast<long long>(whole)) : views::shortestText(whole);
  return planned;
}

double apply(RuleOperation operation, double value, double operand) {
  switch (operation) {
    case RuleOperation::Add:
      return value + operand;
    case RuleOperation::Subtract:
      return value - operand;
    case RuleOperation::Multiply:
      return value * operand;
    case RuleOperation::Divide:
      return value / operand;
    default:
      return value;
  }
}

// Random whole bounds far past any field's range still draw in 64 bits.
std::int64_t wholeBound(double bound) {
  // Even the distance between two clamped bounds, at most 8e18, fits a signed 64-bit integer.
  constexpr double kLimit = 4.0e18;
  return static_cast<std::int64_t>(std::clamp(bound, -kLimit, kLimit));
}

}  // namespace

// Random draws once for every row, even when the cell turns out unchanged and is left out, so a
// row's value depends on its place in `rows`.
std::vector<PlannedText> planRule(const views::Grid& grid, const PageColumns& columns, const ChangeRule& rule,
                                  std::span<const int> rows, SeededRandom& random) {
  const ValueKind kind = columns.at(rule.column).kind;
  std::vector<PlannedText> planned;
  planned.reserve(rows.size());
  for (int row : rows) {
    PlannedText text;
    switch (rule.operation) {
      case RuleOperation::Set:
        text.typed = rule.text;
        break;
      case RuleOperation::Copy:
        text.typed = grid.cell(row, rule.source);
        break;
      case RuleOperation::Random:
        text = kind == ValueKind::Integer
                   ? numberText(static_cast<double>(random.integer(wholeBound(rule.low), wholeBound(rule.high))), kind)
                   : numberText(random.real(rule.low, rule.high), kind);
        break;
      default: {
        const auto value = readNumber(grid.cell(row, rule.column));
        if (!value) {
          text.typed = grid.cell(row, rule.column);
          // The flag keeps the row in the plan, though its text equals the cell, so that it is
          // reported as put back.
          text.unreadable = true;
        } else {
          text = numberText(apply(rule.operation, *value, rule.operand), kind);
        }
        break;
      }
    }
    // A rounded result differs from the cell even when its rounding does not.
    if (!text.unreadable && text.exact.empty() && text.typed == grid.cell(row, rule.column)) continue;
    text.row = row;
    text.column = rule.column;
    planned.push_back(std::move(text));
  }
  return planned;
}

MassEditResult applyMassEdit(workbook::Workbook& book, int page, const std::vector<int>& rows,
                             std::span<const ChangeRule> rules, std::uint64_t seed) {
  MassEditResult result;
  result.batch.page = page;
  const PageColumns columns = pageColumns(book, page);
  const std::vector<int> ordered = views::inRecordOrder(book.grid(page), rows);
  SeededRandom random(seed);
  for (const ChangeRule& rule : rules) {
    // The whole column is planned before any of it is edited. With 10 in a cell, += 5 followed by
    // *= 2 plans 15, then 30.
    const std::vector<PlannedText> planned = planRule(book.grid(page), columns, rule, ordered, random);
    std::vector<workbook::CellText> texts;
    texts.reserve(planned.size());
    for (const PlannedText& p : planned) {
      if (!p.unreadable) texts.push_back({p.row, p.column, p.typed});
    }
    std::map<std::pair<int, int>, views::CheckResult> checked;
    if (auto batch = book.editCells(page, texts)) {
      for (const workbook::CheckNote& note : batch->notes) checked[{note.row, note.column}] = note.result;
      workbook::append(result.batch, *batch);
      result.batch.notes.insert(result.batch.notes.end(), batch->notes.begin(), batch->notes.end());
    }
    for (const PlannedText& p : planned) {
      // A cell without a note from the check counts as accepted.
      auto found = checked.find({p.row, p.column});
      views::CheckResult outcome = found == checked.end() ? views::CheckResult::Accepted : found->second;
      if (p.unreadable) outcome = views::CheckResult::PutBack;
      // A rounded result the check kept was still not kept as computed.
      if (!p.exact.empty() && outcome == views::CheckResult::Accepted) outcome = views::CheckResult::Normalised;
      switch (outcome) {
        case views::CheckResult::Accepted:
          ++result.applied;
          // Moves on to the next planned cell, so accepted cells are counted but get no note.
          continue;
        case views::CheckResult::Normalised:
          ++result.normalised;
          break;
        case views::CheckResult::PutBack:
          ++result.rejected;
          break;
      }
      result.notes.push_back({p.row, p.column, p.exact.empty() ? p.typed : p.exact, outcome});
    }
  }
  result.batch.cells.shrink_to_fit();
  return result;
}

std::vector<PreviewLine> previewRule(const workbook::Workbook& book, int page, const std::vector<int>& rows,
                                     const ChangeRule& rule, std::uint64_t seed, std::size_t limit) {
  std::vector<PreviewLine> lines;
  const views::Grid& grid = book.grid(page);
  const PageColumns columns = pageColumns(book, page);
  SeededRandom random(seed);
  // All rows are planned whatever `limit` is; it only cuts the lines shown.
  const std::vector<PlannedText> planned = planRule(grid, columns, rule, views::inRecordOrder(grid, rows), random);
  const views::CellCheck check = book.checkFor(page);
  for (const PlannedText& p : planned) {
    if (lines.size() >= limit) break;
    PreviewLine line{p.row, p.column, grid.cell(p.row, p.column), p.exact.empty() ? p.typed : p.exact, {}, {}};
    if (p.unreadable) {
      line.after = line.before;
      line.result = views::CheckResult::PutBack;
    } else {
      // The check sees the rounded text, as in a real edit, while the line shows the unrounded
      // one.
      const views::CheckOutcome outcome = check(grid, p.row, p.column, line.before, p.typed);
      line.after = outcome.text;
      line.result = outcome.result;
      if (!p.exact.empty() && line.result == views::CheckResult::Accepted) line.result = views::CheckResult::Normalised;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace edits
