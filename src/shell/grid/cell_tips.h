#pragma once
// Tooltips of the grid: a column title tells what the column holds and what
// it takes, a reference cell tells what it points at. Titles are clipped to
// 80 pixels and references are bare numbers, so without these a user cannot
// read 388 columns nor tell which player an index names.
#include <QString>

#include "workbook/workbook.h"

namespace shell {

// The full title, its group in the column-filter box, its kind and its
// allowed values; empty where the page has no titled columns.
QString columnTip(const workbook::Workbook& book, int page, int column);

// For a reference cell, what the reference names in the open file ("−1 = 无"
// for none); empty for every other cell.
QString cellTip(const workbook::Workbook& book, int page, int row, int column);

}  // namespace shell
