#pragma once
// The line a page shows above its grid when there is nothing in it to edit:
// the tables the program only locates, and every page of a file kind that
// holds no tables. A blank grid looks like a fault; a sentence says what
// is known and that the bytes are kept.
#include <QString>

#include "workbook/workbook.h"

namespace shell {

// Empty for a page whose cells can be read and changed, and while no file
// is open.
QString pageNote(const workbook::Workbook& book, int page);

}  // namespace shell
