/*
 * Holds a second save beside the open one and answers what it has in the place of a given cell.
 * Cells are matched by the record number in column 0, not by their row, so the open book may be
 * sorted differently. The list of differences and the adopting of values both start from the two
 * books as they are at the time of the call.
 */
#include "shell/comparison.h"

#include "views/cell_number.h"

namespace shell {

// Returns null and fills whyNot when the two saves cannot be compared; whyNot is left alone on
// success. The path is copied first because adopt takes the save over by move.
std::unique_ptr<Comparison> Comparison::of(const workbook::Workbook& book, workbook::LoadedSave other,
                                           std::string& whyNot) {
  std::unique_ptr<Comparison> comparison(new Comparison);
  const std::string otherPath = other.image.fullPath;
  comparison->other_.adopt(std::move(other));
  if (const std::optional<std::string> why = compare::comparable(book, comparison->other_)) {
    whyNot = *why;
    return nullptr;
  }
  comparison->otherPath_ = otherPath;
  return comparison;
}

// Returns 0 for a record the other save lacks, which is free for this use because row 0 is the
// header. With 11 grid rows, record 9 is in row 10 and record 10 gives 0. The last test makes sure
// the row found really carries that number.
int Comparison::otherRow(int page, const std::string& record) const {
  // The other save is never sorted: record r stands in row r + 1.
  const std::optional<std::size_t> number = views::recordNumber(record);
  const views::Grid& grid = other_.grid(page);
  if (!number || *number >= static_cast<std::size_t>(grid.rowCount() - 1)) return 0;
  const int row = static_cast<int>(*number) + 1;
  return grid.cell(row, 0) == record ? row : 0;
}

// Gives a text only where the other save differs, so an empty result means an equal cell as well
// as one outside either grid, on a page that cannot be edited, or of a record missing there.
std::optional<std::string> Comparison::otherText(const workbook::Workbook& book, int page, int row, int column) const {
  if (page < 1 || page > container::kPageCount || !book.editable(page)) return std::nullopt;
  const views::Grid& grid = book.grid(page);
  if (row < 1 || row >= grid.rowCount() || column < 1 || column >= grid.columnCount()) return std::nullopt;
  const int theirs = otherRow(page, grid.cell(row, 0));
  if (theirs == 0 || column >= other_.grid(page).columnCount()) return std::nullopt;
  // A grid makes a cell's text when asked: the text is returned, not a
  // pointer into the grid.
  std::string text = other_.grid(page).cell(theirs, column);
  if (text == grid.cell(row, column)) return std::nullopt;
  return text;
}

compare::SaveDifference Comparison::differences(const workbook::Workbook& book) const {
  return compare::diffSaves(book, other_, {compare::Match::Row, std::nullopt});
}

// Gathers the other save's texts first and passes them to editCells in one call, so they form a
// single batch. Cells with nothing to take over are dropped on the way.
std::optional<workbook::EditBatch> adoptOtherValues(workbook::Workbook& book, const Comparison& comparison, int page,
                                                    const std::vector<std::pair<int, int>>& cells) {
  std::vector<workbook::CellText> typed;
  for (const auto& [row, column] : cells) {
    if (std::optional<std::string> theirs = comparison.otherText(book, page, row, column))
      typed.push_back({row, column, std::move(*theirs)});
  }
  return book.editCells(page, typed);
}

}  // namespace shell
