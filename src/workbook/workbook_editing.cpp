// The grid commands that write many cells: pastes, Del and sorting.
#include "views/clipboard_format.h"
#include "views/clipboard_paste.h"
#include "views/sort.h"
#include "views/sort_keys.h"
#include "workbook/workbook.h"

namespace workbook {

namespace {

// Every written cell went through a table check, and a check marks the
// file modified whatever it decided, just as a typed edit does.
std::optional<CellChange> announce(Workbook& book, int page, const views::WrittenCells& written) {
  if (written.empty()) return std::nullopt;
  book.setModified(true);
  const CellChange change{page, written.bounds.firstRow, written.bounds.firstColumn, written.bounds.lastRow,
                          written.bounds.lastColumn};
  book.notifyChanged(change);
  return change;
}

bool validPage(int page) { return page >= 1 && page <= container::kPageCount; }

}  // namespace

std::optional<CellChange> Workbook::pasteClipboard(int page, const std::string& clipboardText) {
  if (!editable(page)) return std::nullopt;
  return announce(*this, page, views::pasteClipboard(grid(page), clipboardText, checkFor(page)));
}

// A row paste writes whole rows, often copied from another page or another
// program. Unchecked, a word in a number column or an out-of-range value
// would overflow its field into its neighbours at the next save, and the
// pasted rows would be lost on close without a question; so it goes through
// the same checks as Ctrl+V.
std::optional<CellChange> Workbook::pasteRows(int page, const std::string& clipboardText) {
  if (!editable(page)) return std::nullopt;
  return announce(*this, page, views::pasteRows(grid(page), clipboardText, checkFor(page)));
}

std::optional<CellChange> Workbook::pasteGridText(int page, const std::string& clipboardText) {
  if (!editable(page)) return std::nullopt;
  return announce(*this, page, views::pasteGridText(grid(page), clipboardText, checkFor(page)));
}

std::optional<CellChange> Workbook::deleteCells(int page) {
  if (!editable(page)) return std::nullopt;
  return announce(*this, page, views::deleteCells(grid(page), checkFor(page)));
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

bool Workbook::sortByColumn(int page, int column) {
  if (!editable(page)) return false;
  views::Grid& g = grid(page);
  if (column < 0 || column >= g.columnCount()) return false;
  const bool ascending = g.sortAscending(column);
  const bool moved = views::sortByColumn(g, column, views::sortKeyFor(page, column, g.columnCount()), ascending);
  g.setSortAscending(column, !ascending);
  if (moved) notifyChanged({page, 1, 0, g.rowCount() - 1, g.columnCount() - 1});
  return true;
}

}  // namespace workbook
