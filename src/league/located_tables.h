#pragma once
// The tables that are located and counted but not decoded: their grids get
// a fixed number of untitled columns and, at Open, their row numbers; their
// bytes pass through a save untouched.
#include <optional>

#include "container/table_directory.h"
#include "views/grid.h"

namespace league {

// Column count of a located-only table's grid (row numbers included).
std::optional<int> locatedColumnCount(container::TableId table);
// Column setup by the grid's tag.
void setupLocatedTableColumns(views::Grid& grid);

}  // namespace league
