#pragma once
// What one change did to a page: the cells whose text it changed, each with
// its text before and after, or the order a sort put the rows in. Undo puts
// the texts before back, redo the texts after, without running any check.
#include <cstdint>
#include <string>
#include <vector>

#include "views/cell_check.h"

namespace workbook {

struct CellEdit {
  int row = 0, column = 0;
  std::string before, after;
};

// A typed text a check did not keep as typed: put back, or normalised.
struct CheckNote {
  int row = 0, column = 0;
  std::string typed;
  views::CheckResult result = views::CheckResult::PutBack;
};

struct EditBatch {
  int page = 0;
  // In the order they were written; a cell written twice appears twice.
  std::vector<CellEdit> cells;
  // A sort: data row k + 1 received the row that stood at rowOrder[k] + 1.
  std::vector<int> rowOrder;
  // The texts the checks did not keep as typed, to tell the user why; they
  // play no part in undo and redo.
  std::vector<CheckNote> notes;
  // The workbook's state of cells before and after the change (see
  // Workbook::modified): an undo returns to the first, a redo to the second.
  std::uint64_t stateBefore = 0, stateAfter = 0;
  bool empty() const { return cells.empty() && rowOrder.empty(); }
};

// Adds the cells of `more` (a later change of the same page) to `batch`, so
// that several edits undo as one step.
inline void append(EditBatch& batch, const EditBatch& more) {
  if (more.cells.empty()) return;
  if (batch.cells.empty()) batch.stateBefore = more.stateBefore;
  batch.stateAfter = more.stateAfter;
  batch.cells.insert(batch.cells.end(), more.cells.begin(), more.cells.end());
}

// An edit's check outcome, and what the edit changed (nothing for a
// put-back edit or a text equal to the cell's).
struct EditOutcome : views::CheckOutcome {
  EditBatch batch;
};

}  // namespace workbook
