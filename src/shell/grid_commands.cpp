#include "shell/grid_commands.h"

#include <QApplication>
#include <QClipboard>

#include "views/search.h"

namespace shell {

namespace {

std::string clipboardText() { return QApplication::clipboard()->text().toStdString(); }

void putOnClipboard(const std::optional<std::string>& text) {
  if (text) QApplication::clipboard()->setText(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

}  // namespace

void PasteClipboard(workbook::Workbook& book, int page) { book.pasteClipboard(page, clipboardText()); }

void copySelection(const workbook::Workbook& book, int page) { putOnClipboard(book.copySelection(page)); }

void deleteSelection(workbook::Workbook& book, int page) { book.deleteCells(page); }

void gridPaste(workbook::Workbook& book, int page) { book.pasteGridText(page, clipboardText()); }

void copyRows(workbook::Workbook& book, int page) { putOnClipboard(book.copyRows(page)); }

void pasteRows(workbook::Workbook& book, int page) { book.pasteRows(page, clipboardText()); }

void sortByColumn(workbook::Workbook& book, int page, int column) { book.sortByColumn(page, column); }

bool findRow(workbook::Workbook& book, int page, const SearchRequest& request) {
  views::SearchRequest search;
  search.first = {request.chooser1, request.text1};
  search.second = {request.chooser2, request.text2};
  search.direction = request.downward ? views::SearchDirection::Down : views::SearchDirection::Up;
  search.caseSensitive = request.caseSensitive;
  return book.findRow(page, search).has_value();
}

}  // namespace shell
