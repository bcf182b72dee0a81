#pragma once
// Which record a data row holds, and a page's rows in the order of their
// records. A sort moves rows on screen only: whatever writes the records
// out (the storers, the free-agent list, an export, a mass edit's random
// draws) walks the rows in record order, so that no view of a page ever
// changes a byte it writes.
#include <cstddef>
#include <optional>
#include <vector>

#include "views/grid.h"

namespace views {

// The 0-based record a data row names in column 0. "3a", " 3" or a
// negative number name none: read as 3, such a row would overwrite record 3.
std::optional<std::size_t> recordOfRow(const Grid& grid, int row);

// `rows` ascending by the record each names; rows naming none go last, in
// grid order.
std::vector<int> inRecordOrder(const Grid& grid, std::vector<int> rows);

// Every data row of the grid, in record order.
std::vector<int> rowsInRecordOrder(const Grid& grid);

}  // namespace views
