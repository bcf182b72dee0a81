#pragma once
// Which columns of which page sort as text, and whether their case counts.
// Every other column, column 0 included, sorts by number.
#include "views/sort.h"

namespace views {

// The sort key of grid column `column` of page `viewNumber` (1..29), whose
// grid has `columnCount` columns.
SortKey sortKeyFor(int viewNumber, int column, int columnCount);

}  // namespace views
