#pragma once
// The way behind the edit protocol for tests that tamper with a grid the
// way no user can (a record number emptied, a value no check lets through,
// rows reordered by hand) to show what the loaders and writers make of it,
// or set the modified flag without an edit or a save.
#include "workbook/workbook.h"

namespace workbook {

struct GridBackdoor {
  static views::Grid& grid(Workbook& book, int page) { return book.mutableGrid(page); }
  // The cells as they stand taken for the saved state, or for a state
  // changed since, without a save or an edit.
  static void markSaved(Workbook& book) { book.markSaved(); }
  static void markChanged(Workbook& book) { book.state_ = ++book.lastState_; }
};

}  // namespace workbook
