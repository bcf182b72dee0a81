#include "views/sort_keys.h"

#include <array>

namespace views {

namespace {

struct TextSortColumns {
  int firstView;
  int lastView;
  int firstColumn;  // a run of text columns counted from the left
  int lastColumn;
  int trailingColumns;  // and this many counted from the right
  bool caseSensitive;
};

// Names sort without regard to case on the player pages, the colleges, the
// name lists and the hall of fame; the records and awards compare exactly.
constexpr std::array<TextSortColumns, 6> kTextSortColumns{{
    {1, 6, 1, 3, 6, false},    // players: names and the last six text columns
    {9, 9, 1, 1, 0, false},    // colleges
    {19, 20, 1, 1, 0, false},  // first and last names
    {28, 28, 1, 2, 0, false},  // hall of fame
    {24, 24, 1, 2, 0, true},   // records
    {25, 25, 1, 6, 0, true},   // awards
}};

}  // namespace

SortKey sortKeyFor(int viewNumber, int column, int columnCount) {
  for (const TextSortColumns& rule : kTextSortColumns) {
    if (viewNumber < rule.firstView || viewNumber > rule.lastView) continue;
    const bool leading = column >= rule.firstColumn && column <= rule.lastColumn;
    const bool trailing =
        rule.trailingColumns > 0 && column >= columnCount - rule.trailingColumns && column < columnCount;
    if (column > 0 && (leading || trailing)) return {SortKeyKind::Text, rule.caseSensitive};
  }
  return {SortKeyKind::Numeric, true};
}

}  // namespace views
