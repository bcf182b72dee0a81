#pragma once
// The five cell kinds and the one check every table check calls when an
// edit or a pasted cell ends: the text is accepted, normalised, or put back
// to the grid's text before the edit; the final text is stored in the cell.
#include <string>
#include <vector>

#include "views/grid.h"

namespace views {

enum class CellKind { Integer = 0, Text = 1, Colour = 2, PositiveReal = 3, BoundedReal = 4 };

enum class CheckResult { Accepted, Normalised, PutBack };

struct CheckOutcome {
  std::string text;  // the final text, now in the cell
  CheckResult result = CheckResult::Accepted;
};

// Checks `text` for (row, column) of the grid and stores the final text;
// put back means grid.textBeforeEdit.
CheckOutcome checkCellValue(Grid& grid, int row, int column, CellKind kind, const std::string& text, long long maximum,
                            long long minimum);

// A column without a rule keeps the typed text.
CheckOutcome keepCellText(Grid& grid, int row, int column, const std::string& text);

// Limits kept as "value TAB title" lines joined by CR LF; line i is the
// bound of grid column i + 1.
std::vector<long long> parseColumnLimits(const std::string& limitsText);

}  // namespace views
