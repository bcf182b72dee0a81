/*
 * Carries a grid's commands to the workbook, with the system clipboard as source or target of the
 * text. What a paste, delete or sort returns goes straight to the edit history, while copying and
 * searching call the workbook alone and record nothing.
 */
#include "shell/grid_commands.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

#include "views/clipboard_format.h"
#include "views/search.h"

namespace shell {

namespace {

std::string clipboardText() { return QApplication::clipboard()->text().toStdString(); }

// Without a text the clipboard keeps what it held.
void putOnClipboard(const std::optional<std::string>& text) {
  if (text) QApplication::clipboard()->setText(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

}  // namespace

// Returns how many pasted lines found no shown row: 10 lines with 4 rows shown from the cursor
// down give 6. Without a cursor row the room equals the lines, so the result is 0.
int pasteClipboard(EditHistory& history, int page) {
  const std::string text = clipboardText();
  const views::Grid& grid = history.book().grid(page);
  const auto lines = static_cast<int>(views::splitPasteItems(text, '\n').size());
  // The rows shown from the cursor's to the last; no cursor cell, no paste.
  const int room = grid.cursorRow() > 0 ? static_cast<int>(views::shownRowsFrom(grid, grid.cursorRow()).size()) : lines;
  // Comes after the counting, because `grid` refers to the live grid that the paste changes.
  history.record(history.book().pasteClipboard(page, text));
  return std::max(lines - room, 0);
}

void copySelection(const workbook::Workbook& book, int page) { putOnClipboard(book.copySelection(page)); }

void deleteSelection(EditHistory& history, int page) { history.record(history.book().deleteCells(page)); }

void gridPaste(EditHistory& history, int page) { history.record(history.book().pasteGridText(page, clipboardText())); }

void copyRows(const workbook::Workbook& book, int page) { putOnClipboard(book.copyRows(page)); }

void pasteRows(EditHistory& history, int page) { history.record(history.book().pasteRows(page, clipboardText())); }

void sortByColumn(EditHistory& history, int page, int column) {
  history.record(history.book().sortByColumn(page, column));
}

bool findRow(workbook::Workbook& book, int page, const SearchRequest& request) {
  views::SearchRequest search;
  search.first = {request.chooser1, request.text1};
  search.second = {request.chooser2, request.text2};
  search.direction = request.downward ? views::SearchDirection::Down : views::SearchDirection::Up;
  search.caseSensitive = request.caseSensitive;
  // Tells only whether a row matched, not which one.
  return book.findRow(page, search).has_value();
}

}  // namespace shell
