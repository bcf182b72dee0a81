#pragma once
// The five cell kinds and the one check every table check calls when an
// edit or a pasted cell ends: the text is accepted, normalised, or put back
// to the cell's text before the edit. Checks are pure: they say what the
// cell's final text is, and the workbook writes it.
#include <cstdint>
#include <string>

#include "views/cell_format.h"
#include "views/grid.h"

namespace views {

enum class CellKind { Integer = 0, Text = 1, Colour = 2, PositiveReal = 3, BoundedReal = 4 };

enum class CheckResult { Accepted, Normalised, PutBack };

struct CheckOutcome {
  std::string text;  // the cell's final text
  CheckResult result = CheckResult::Accepted;
};

// What a check may need of the open file beyond the cell itself: the record
// counts that bound the reference columns.
struct CheckContext {
  std::int64_t teamCount = 0;
  std::int64_t playerCount = 0;  // player category 1
  std::int64_t statCount = 0;    // records of the player statistics
};

// Checks `text` for a cell of the given kind; put back means `before`.
CheckOutcome checkCellValue(const std::string& before, CellKind kind, const std::string& text, long long maximum,
                            long long minimum);

// Whether checkCellValue accepts, as it is, the text a number held in a
// grid of `format` shows (see cell_format.h), told from the number without
// making the text; false also where only the text can tell.
bool acceptsHeldNumber(CellKind kind, CellFormat format, std::uint32_t bits, long long maximum, long long minimum);

// A column without a rule keeps the typed text.
CheckOutcome keepCellText(const std::string& text);

}  // namespace views
