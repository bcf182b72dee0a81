/*
 * Applies the texts page by page in ascending page order, then records the resulting batches
 * together as one history step.
 */
#include "shell/frame/one_step_edits.h"

namespace shell {

int editAsOneStep(workbook::Workbook& book, EditHistory& history,
                  const std::map<int, std::vector<workbook::CellText>>& textsOfPage) {
  std::vector<workbook::EditBatch> batches;
  int changed = 0;
  for (const auto& [page, texts] : textsOfPage) {
    if (std::optional<workbook::EditBatch> batch = book.editCells(page, texts)) {
      // Counted before the move below, which leaves the batch's cells unspecified.
      changed += static_cast<int>(batch->cells.size());
      batches.push_back(std::move(*batch));
    }
  }
  history.recordAll(std::move(batches));
  return changed;
}

}  // namespace shell
