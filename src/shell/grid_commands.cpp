#include "shell/grid_commands.h"

#include <QApplication>
#include <QClipboard>

#include "views/search.h"

namespace shell {

namespace {

std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

void PutOnClipboard(const std::optional<std::string>& text) {
  if (text) QApplication::clipboard()->setText(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

}  // namespace

void PasteClipboard(workbook::Workbook& book, int page) { book.pasteClipboard(page, ClipboardText()); }

void CopySelection(const workbook::Workbook& book, int page) { PutOnClipboard(book.copySelection(page)); }

void DeleteSelection(workbook::Workbook& book, int page) { book.deleteCells(page); }

void GridPaste(workbook::Workbook& book, int page) { book.pasteGridText(page, ClipboardText()); }

void CopyRows(workbook::Workbook& book, int page) { PutOnClipboard(book.copyRows(page)); }

void PasteRows(workbook::Workbook& book, int page) { book.pasteRows(page, ClipboardText()); }

void SortByColumn(workbook::Workbook& book, int page, int column) { book.sortByColumn(page, column); }

bool FindRow(workbook::Workbook& book, int page, const SearchRequest& request) {
  views::SearchRequest search;
  search.first = {request.chooser1, request.text1};
  search.second = {request.chooser2, request.text2};
  search.direction = request.downward ? views::SearchDirection::Down : views::SearchDirection::Up;
  search.caseSensitive = request.caseSensitive;
  return views::findRow(book.grid(page), search).has_value();
}

}  // namespace shell
