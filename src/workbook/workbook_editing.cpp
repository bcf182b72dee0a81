// The grid commands that write many cells: pastes, Del and sorting.
#include "tables/table_engine.h"
#include "views/clipboard_format.h"
#include "views/clipboard_paste.h"
#include "views/sort.h"
#include "workbook/workbook.h"

namespace workbook {

namespace {

bool validPage(int page) { return page >= 1 && page <= container::kPageCount; }

}  // namespace

// Every written cell went through a table check; the cells whose text it
// changed move the workbook to a new state, just as a typed edit does.
std::optional<EditBatch> Workbook::announce(int page, const views::WrittenCells& written, EditBatch batch) {
  if (written.empty()) return std::nullopt;
  noteState(batch);
  // The batch may be kept for undo a long time: no spare room.
  batch.cells.shrink_to_fit();
  notifyChanged(
      {page, written.bounds.firstRow, written.bounds.firstColumn, written.bounds.lastRow, written.bounds.lastColumn});
  return batch;
}

std::optional<EditBatch> Workbook::pasteClipboard(int page, const std::string& clipboardText) {
  if (!editable(page)) return std::nullopt;
  EditBatch batch;
  const views::WrittenCells written =
      views::pasteClipboard(mutableGrid(page), clipboardText, recordingCheck(page, batch));
  return announce(page, written, std::move(batch));
}

// A row paste writes whole rows, often copied from another page or another
// program. Unchecked, a word in a number column or an out-of-range value
// would overflow its field into its neighbours at the next save, and the
// pasted rows would be lost on close without a question; so it goes through
// the same checks as Ctrl+V.
std::optional<EditBatch> Workbook::pasteRows(int page, const std::string& clipboardText) {
  if (!editable(page)) return std::nullopt;
  EditBatch batch;
  const views::WrittenCells written = views::pasteRows(mutableGrid(page), clipboardText, recordingCheck(page, batch));
  return announce(page, written, std::move(batch));
}

std::optional<EditBatch> Workbook::pasteGridText(int page, const std::string& clipboardText) {
  if (!editable(page)) return std::nullopt;
  EditBatch batch;
  const views::WrittenCells written =
      views::pasteGridText(mutableGrid(page), clipboardText, recordingCheck(page, batch));
  return announce(page, written, std::move(batch));
}

std::optional<EditBatch> Workbook::editCells(int page, const std::vector<CellText>& texts) {
  if (!editable(page)) return std::nullopt;
  EditBatch batch;
  const views::CellCheck check = recordingCheck(page, batch);
  views::Grid& g = mutableGrid(page);
  views::WrittenCells written;
  for (const CellText& typed : texts) {
    if (typed.row < 1 || typed.column < 1 || !g.contains(typed.row, typed.column)) continue;
    const std::string before = g.cell(typed.row, typed.column);
    g.setCell(typed.row, typed.column, check(g, typed.row, typed.column, before, typed.text).text);
    written.add(typed.row, typed.column);
  }
  return announce(page, written, std::move(batch));
}

std::optional<EditBatch> Workbook::deleteCells(int page) {
  if (!editable(page)) return std::nullopt;
  EditBatch batch;
  const views::WrittenCells written = views::deleteCells(mutableGrid(page), recordingCheck(page, batch));
  return announce(page, written, std::move(batch));
}

std::optional<std::string> Workbook::copySelection(int page) const {
  if (!validPage(page)) return std::nullopt;
  std::string text = views::copySelection(grid(page));
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> Workbook::copyRows(int page) const {
  if (!validPage(page)) return std::nullopt;
  return views::copyRows(grid(page));
}

std::optional<EditBatch> Workbook::sortByColumn(int page, int column) {
  if (!editable(page)) return std::nullopt;
  views::Grid& g = mutableGrid(page);
  if (column < 0 || column >= g.columnCount()) return std::nullopt;
  const bool ascending = g.sortAscending(column);
  EditBatch batch;
  batch.page = page;
  // Rows move whole: the cells stay in the state they were.
  batch.stateBefore = batch.stateAfter = state_;
  batch.rowOrder = views::sortedRowOrder(g, column, tables::sortKeyOf(*tableOf(page), column), ascending);
  g.setSortAscending(column, !ascending);
  // An order that leaves every row in place moved nothing.
  bool moved = false;
  for (std::size_t k = 0; k < batch.rowOrder.size() && !moved; ++k) moved = batch.rowOrder[k] != static_cast<int>(k);
  if (!moved) {
    batch.rowOrder.clear();
    return batch;
  }
  views::moveRows(g, batch.rowOrder);
  notifyChanged({page, 1, 0, g.rowCount() - 1, g.columnCount() - 1});
  return batch;
}

}  // namespace workbook
