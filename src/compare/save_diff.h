#pragma once
// Every cell that differs between two open saves of the same kind, page by
// page, as data: the CLI prints it, a window can tint the cells and jump to
// them, and a patch applies its B side to a third save.
#include <optional>
#include <string>
#include <vector>

#include "compare/record_match.h"
#include "workbook/workbook.h"

namespace compare {

// A cell's grid column (the same in both saves; its title is the grids'
// header cell) and its texts in A and in B.
struct CellDifference {
  int column = 0;
  std::string a, b;
};

// One pair of records: the grid rows and record numbers in A and B (row 0
// and an empty number on the side that lacks the record), the key the pair
// was matched by (by name only), and the cells that differ.
struct RowDifference {
  int rowA = 0, rowB = 0;
  std::string recordA, recordB;
  std::string key;
  std::vector<CellDifference> cells;
  bool onlyInA() const { return rowB == 0; }
  bool onlyInB() const { return rowA == 0; }
};

struct PageDifference {
  int page = 0;
  std::vector<RowDifference> rows;  // records paired in A's order, then those only in B
};

struct SaveDifference {
  std::vector<PageDifference> pages;  // pages with a difference, in page order
  bool empty() const { return pages.empty(); }
};

struct DiffOptions {
  Match match = Match::Row;
  std::optional<int> page;  // one page, or all 29
};

// Why two saves cannot be compared (not of one kind with tables), or nothing.
std::optional<std::string> comparable(const workbook::Workbook& a, const workbook::Workbook& b);

// The differences of two saves that comparable() accepts.
SaveDifference diffSaves(const workbook::Workbook& a, const workbook::Workbook& b, const DiffOptions& options = {});
// One page of them (empty rows when the page is equal).
PageDifference diffPage(int page, const views::Grid& a, const views::Grid& b, Match match);

}  // namespace compare
