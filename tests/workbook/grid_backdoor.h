#pragma once
// The way behind the edit protocol for tests that tamper with a grid the
// way no user can (a record number emptied, a value no check lets through,
// rows reordered by hand) to show what the loaders and writers make of it.
#include "workbook/workbook.h"

namespace workbook {

struct GridBackdoor {
  static views::Grid& grid(Workbook& book, int page) { return book.mutableGrid(page); }
};

}  // namespace workbook
