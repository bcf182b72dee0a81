#pragma once
// A mass edit: change rules applied, one after the other, to chosen rows of
// a page. Every result is typed into its cell through the workbook's door,
// so the column's own check decides as for a typed edit, and the whole
// edit comes back as one EditBatch, one step of undo.
//
// Rows are taken in record order ("序号"), not in the order a sort left
// them: with the same seed each record draws the same random value, in the
// window and in the CLI alike. Each rule sees what the rules before it
// wrote. The rows are chosen before any rule runs.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "edits/change_rule.h"
#include "edits/page_columns.h"
#include "edits/seeded_random.h"
#include "workbook/workbook.h"

namespace edits {

// One cell a rule would change, before its check.
struct PlannedText {
  int row = 0, column = 0;
  std::string typed;
  // An integer column given a result with a fraction: `typed` is the
  // rounded result and `exact` the result itself. Empty otherwise.
  std::string exact;
  // The cell holds no number to compute with: it is left as it is.
  bool unreadable = false;
};

// The texts `rule` gives `rows` of the grid as it stands. A cell whose text
// would not change is left out (a result rounded to the cell's text is not); a rule drawing random values draws one for
// every row, left out or not, so that the values do not depend on the cells.
std::vector<PlannedText> planRule(const views::Grid& grid, const PageColumns& columns, const ChangeRule& rule,
                                  std::span<const int> rows, SeededRandom& random);

// A cell whose result was not kept exactly: its check put it back or
// normalised it, the result was rounded to a whole number, or the cell held
// no number to compute with (put back).
struct MassEditNote {
  int row = 0, column = 0;
  std::string typed;
  views::CheckResult result = views::CheckResult::PutBack;
};

struct MassEditResult {
  workbook::EditBatch batch;  // every cell changed; empty when none
  int applied = 0, normalised = 0, rejected = 0;
  std::vector<MassEditNote> notes;
};

MassEditResult applyMassEdit(workbook::Workbook& book, int page, const std::vector<int>& rows,
                             std::span<const ChangeRule> rules, std::uint64_t seed);

// What the first `limit` cells of one rule would become, without writing
// anything: the cell's text now, what the rule types, and what its check
// keeps.
struct PreviewLine {
  int row = 0, column = 0;
  std::string before, typed, after;
  views::CheckResult result = views::CheckResult::Accepted;
};
std::vector<PreviewLine> previewRule(const workbook::Workbook& book, int page, const std::vector<int>& rows,
                                     const ChangeRule& rule, std::uint64_t seed, std::size_t limit);

}  // namespace edits
