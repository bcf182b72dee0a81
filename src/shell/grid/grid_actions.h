#pragma once
// The grid commands of the shell, each handed to the workbook: the shell
// only carries the clipboard text in and out. Each change becomes one step
// of the undo history.
#include <string>

#include "shell/frame/edit_history.h"
#include "workbook/workbook.h"

namespace shell {

// Ctrl+V: the clipboard block, cell by cell through the table checks.
// Returns how many of its rows went past the last row and were left out.
int pasteClipboard(EditHistory& history, int page);
// Ctrl+C, Ctrl+Insert: the block selection in the grid's copy format.
void copySelection(const workbook::Workbook& book, int page);
// Del: empties the selected cells through the table checks.
void deleteSelection(EditHistory& history, int page);
// Shift+Insert, Ctrl+Shift+V: the grid's own paste, through the table checks.
void gridPaste(EditHistory& history, int page);
// "复制行" and "粘贴行".
void copyRows(const workbook::Workbook& book, int page);
void pasteRows(EditHistory& history, int page);
// A header click: sorts by the column and flips its direction.
void sortByColumn(EditHistory& history, int page, int column);

struct SearchRequest {
  std::string text1;
  int chooser1 = 0;  // item index: 0 none, 1 column 0, k + 1 column k
  std::string text2;
  int chooser2 = 0;
  bool downward = true;
  bool caseSensitive = true;
};
// "向上" / "向下": moves the grid's cursor to the next matching row.
bool findRow(workbook::Workbook& book, int page, const SearchRequest& request);

}  // namespace shell
