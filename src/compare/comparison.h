#pragma once
// The open save compared with a second save of the same kind, opened
// read-only: which cells differ, what the other save holds there, and its
// values taken over one page at a time through the ordinary checks.
// Records pair by their record number ("序号"), whatever order a sort left
// the rows of the open save in.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compare/record_match.h"
#include "compare/save_diff.h"
#include "workbook/workbook.h"

namespace compare {

class Comparison {
 public:
  // Compares with a save read read-only (Workbook::readSave); nothing, and
  // why, when the two cannot be compared.
  static std::unique_ptr<Comparison> of(const workbook::Workbook& book, workbook::LoadedSave other,
                                        std::optional<NotComparable>& whyNot);

  const workbook::Workbook& other() const { return other_; }
  const std::string& otherPath() const { return otherPath_; }

  // The other save's text of a cell of the open save, when it differs from
  // the cell's own; nothing where they agree or the record is only here.
  std::optional<std::string> otherText(const workbook::Workbook& book, int page, int row, int column) const;
  // Every difference, page by page (computed when asked).
  compare::SaveDifference differences(const workbook::Workbook& book) const;

 private:
  Comparison() = default;
  // The other save's grid row of a record number, or 0.
  int otherRow(int page, const std::string& record) const;

  workbook::Workbook other_;
  std::string otherPath_;
  // The records of each page of the other save, found when first asked
  // (the grid tints ask for every cell it paints).
  mutable std::array<std::unique_ptr<RowLocator>, container::kPageCount> rows_;
};

// Takes the other save's texts of the given cells of one page (grid rows
// of the open save) through the checks, as one change; nothing when no
// cell changed.
std::optional<workbook::EditBatch> adoptOtherValues(workbook::Workbook& book, const Comparison& comparison, int page,
                                                    const std::vector<std::pair<int, int>>& cells);

}  // namespace compare
