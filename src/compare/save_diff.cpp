/*
 * Compares two workbooks page by page and keeps what differs. `diffSaves` first asks `comparable`,
 * then has `diffPage` take record pairs from `pairRows` and drop the equal ones. Only column
 * numbers are stored; `DifferingCells` goes back to the grids for the texts, so a result depends
 * on both workbooks staying alive.
 */
#include "compare/save_diff.h"

#include <algorithm>

#include "container/save_kind.h"

namespace compare {

std::optional<NotComparable> comparable(const workbook::Workbook& a, const workbook::Workbook& b) {
  const NotComparable kinds{Incomparable::WithoutTables, a.image().kind, b.image().kind};
  // Tested before the kinds are compared, so two saves of different kinds, one lacking tables,
  // report `WithoutTables`.
  if (!a.hasTables() || !b.hasTables()) return kinds;
  if (a.image().kind != b.image().kind) return NotComparable{Incomparable::DifferentKinds, kinds.kindA, kinds.kindB};
  return std::nullopt;
}

std::string describeInEnglish(const NotComparable& why) {
  switch (why.reason) {
    case Incomparable::WithoutTables:
      return "only saves with tables (kinds 1 to 6) can be compared";
    case Incomparable::DifferentKinds:
      return "the two saves are of different kinds";
  }
  return {};
}

DifferingCells::DifferingCells(const views::Grid& a, int rowA, const views::Grid& b, int rowB,
                               std::span<const int> columns)
    : a_(&a), b_(&b), rowA_(rowA), rowB_(rowB) {
  // A single column above 65535 moves the whole list to ints. Only one vector is ever filled, and
  // `wide_` tells `size()` and `column()` which.
  wide_ = std::any_of(columns.begin(), columns.end(), [](int c) { return c > UINT16_MAX; });
  if (wide_) {
    wideColumns_.assign(columns.begin(), columns.end());
  } else {
    columns_.reserve(columns.size());
    for (int c : columns) columns_.push_back(static_cast<std::uint16_t>(c));
  }
}

CellDifference DifferingCells::operator[](std::size_t i) const {
  const int c = column(i);
  return {c, a_->cell(rowA_, c), b_->cell(rowB_, c)};
}

PageDifference diffPage(int page, const views::Grid& a, const views::Grid& b, Match match, bool keyed) {
  PageDifference result{page, {}};
  // Columns that only the wider grid has are not compared.
  const int columns = std::min(a.columnCount(), b.columnCount());
  const RecordKey key = match == Match::Name || keyed ? recordKeyOf(page) : RecordKey{};
  std::vector<int> differing;
  for (const RowPair& pair : pairRows(page, a, b, match)) {
    differing.clear();
    // A record on one side only skips the comparison and is kept with no cells, so an empty cell
    // list here does not mean equal.
    if (pair.rowA && pair.rowB) {
      for (int c = 1; c < columns; ++c) {
        if (!a.sameText(pair.rowA, c, b, pair.rowB, c)) differing.push_back(c);
      }
      if (differing.empty()) continue;
    }
    // Taken at its size: two unrelated saves differ in nearly every cell.
    RowDifference row{pair.rowA,
                      pair.rowB,
                      pair.rowA ? a.cell(pair.rowA, 0) : std::string(),
                      pair.rowB ? b.cell(pair.rowB, 0) : std::string(),
                      std::nullopt,
                      {a, pair.rowA, b, pair.rowB, differing}};
    if (!key.empty()) row.key = pair.rowA ? keyText(a, pair.rowA, key) : keyText(b, pair.rowB, key);
    result.rows.push_back(std::move(row));
  }
  return result;
}

SaveDifference diffSaves(const workbook::Workbook& a, const workbook::Workbook& b, const DiffOptions& options) {
  SaveDifference result;
  // Saves that cannot be compared give the same empty result as equal ones; callers must ask
  // `comparable` to tell them apart.
  if (comparable(a, b)) return result;
  for (int page = 1; page <= container::kPageCount; ++page) {
    // A page number outside the range matches nothing and leaves the result empty.
    if (options.page && *options.page != page) continue;
    PageDifference differences = diffPage(page, a.grid(page), b.grid(page), options.match, options.keyed);
    if (!differences.rows.empty()) result.pages.push_back(std::move(differences));
  }
  return result;
}

}  // namespace compare
