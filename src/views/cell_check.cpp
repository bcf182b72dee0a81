#include "views/cell_check.h"

namespace views {

CheckOutcome keepCellText(Grid& grid, int row, int column, const std::string& text) {
  grid.setCell(row, column, text);
  return {text, CheckResult::Accepted};
}

}  // namespace views
