/*
 * Keeps a second save beside the open one and tells, cell by cell, what it holds where the two
 * differ. Comparison::of takes over the second save and checks that the pair can be compared;
 * otherText then finds the matching row by the record number in column 0, and adoptOtherValues
 * feeds the texts it returns back into the open save.
 */
#include "compare/comparison.h"

namespace compare {

std::unique_ptr<Comparison> Comparison::of(const workbook::Workbook& book, workbook::LoadedSave other,
                                           std::optional<NotComparable>& whyNot) {
  std::unique_ptr<Comparison> comparison(new Comparison);
  // Copied before the move below, after which other must not be read.
  const std::string otherPath = other.image.fullPath;
  comparison->other_.adopt(std::move(other));
  whyNot = comparable(book, comparison->other_);
  if (whyNot) return nullptr;
  comparison->otherPath_ = otherPath;
  return comparison;
}

int Comparison::otherRow(int page, const std::string& record) const {
  // Pages count from 1, the array from 0; the caller has checked the range. The locator is built
  // on the first question about a page and then reused.
  std::unique_ptr<RowLocator>& rows = rows_[static_cast<std::size_t>(page - 1)];
  if (!rows) rows = std::make_unique<RowLocator>(page, other_.grid(page));
  return rows->byRecord(record);
}

std::optional<std::string> Comparison::otherText(const workbook::Workbook& book, int page, int row, int column) const {
  if (page < 1 || page > container::kPageCount || !book.editable(page)) return std::nullopt;
  const views::Grid& grid = book.grid(page);
  // Row 0 holds the titles and column 0 the record number, so neither is compared.
  if (row < 1 || row >= grid.rowCount() || column < 1 || column >= grid.columnCount()) return std::nullopt;
  const int theirs = otherRow(page, grid.cell(row, 0));
  if (theirs == 0 || column >= other_.grid(page).columnCount()) return std::nullopt;
  // A grid makes a cell's text when asked: the text is returned, not a
  // pointer into the grid.
  std::string text = other_.grid(page).cell(theirs, column);
  if (text == grid.cell(row, column)) return std::nullopt;
  return text;
}

SaveDifference Comparison::differences(const workbook::Workbook& book) const {
  return diffSaves(book, other_, {Match::Row, std::nullopt});
}

std::optional<workbook::EditBatch> adoptOtherValues(workbook::Workbook& book, const Comparison& comparison, int page,
                                                    const std::vector<std::pair<int, int>>& cells) {
  std::vector<workbook::CellText> typed;
  // Cells that agree or have no counterpart drop out here; the rest go to editCells in a single
  // call, so they form one change.
  for (const auto& [row, column] : cells) {
    if (std::optional<std::string> theirs = comparison.otherText(book, page, row, column))
      typed.push_back({row, column, std::move(*theirs)});
  }
  return book.editCells(page, typed);
}

}  // namespace compare
