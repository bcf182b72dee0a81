#pragma once
// Sorting the data rows of a grid by one column. Whole rows move, column 0
// with them, so every row keeps its record index and the writers still put
// it back into its own record.
#include <string>
#include <string_view>
#include <vector>

#include "views/grid.h"

namespace views {

enum class SortKeyKind { Numeric = 0, Text = 1 };

struct SortKey {
  SortKeyKind kind = SortKeyKind::Numeric;
  bool caseSensitive = true;  // text keys only
};

// The key of one cell, ready to compare: a number (the cell's cellDouble),
// or the text's GBK bytes
// (ASCII letters of one-byte characters folded when case does not count).
struct SortValue {
  double number = 0;
  std::string bytes;
};
SortValue sortValueOf(std::string_view cellText, const SortKey& key);

// Numbers within 1e-7 of each other are equal; texts compare byte by byte
// as unsigned GBK bytes.
int compareSortValues(const SortValue& a, const SortValue& b, SortKeyKind kind);

// The 1-based position at which `value` joins the ascending `list`. Ties
// with the last entry go after it, ties with the first (when not also tied
// with the last) before it, and a tie found while halving goes right after
// the entry it hit.
std::size_t insertPosition(const std::vector<const SortValue*>& list, const SortValue& value, SortKeyKind kind);

// The order a sort by `column` gives rows 1 .. row count - 1: data row k + 1
// receives the row that stands at order[k] + 1. Empty when there is nothing
// to sort (fewer than two data rows, or a column outside the grid).
std::vector<int> sortedRowOrder(const Grid& grid, int column, const SortKey& key, bool ascending);

// Moves whole data rows into `order` (as sortedRowOrder describes it). A
// row is always read before its place is written; widths, cursor and
// selection stay. An order that does not cover every data row is ignored.
void moveRows(Grid& grid, const std::vector<int>& order);

// The order that moves the rows back where they stood before `order`.
std::vector<int> inverseRowOrder(const std::vector<int>& order);

// Sorts rows 1 .. row count - 1 by `column`, descending or ascending. The
// order is settled from the keys before any row moves. False when there was
// nothing to sort.
bool sortByColumn(Grid& grid, int column, const SortKey& key, bool ascending);

}  // namespace views
