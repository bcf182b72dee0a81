/*
 * Column 0 is read once per row into a (record, row) pair, and the sort then compares only those
 * pairs, never the grid.
 */
#include "views/record_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

#include "views/cell_number.h"

namespace views {

std::optional<std::size_t> recordOfRow(const Grid& grid, int row) {
  // A number held in column 0 is its own digits: no text is made for it.
  if (grid.columnFormat(0) == CellFormat::Integer) {
    if (const std::optional<std::uint32_t> bits = grid.storedBits(row, 0)) {
      const auto value = static_cast<std::int32_t>(*bits);
      // Checked before the cast: -1 as a size_t would be the largest value, not "no record".
      if (value < 0) return std::nullopt;
      return static_cast<std::size_t>(value);
    }
  }
  return recordNumber(grid.cell(row, 0));
}

std::vector<int> inRecordOrder(const Grid& grid, std::vector<int> rows) {
  std::vector<std::pair<std::size_t, int>> keyed;
  keyed.reserve(rows.size());
  for (int row : rows)
    keyed.emplace_back(recordOfRow(grid, row).value_or(std::numeric_limits<std::size_t>::max()), row);
  // Stability keeps rows with equal keys, such as those without a record, in the order given.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) rows[i] = keyed[i].second;
  return rows;
}

std::vector<int> rowsInRecordOrder(const Grid& grid) {
  // Row 0 is left out; an empty grid gives max(-1, 0) = 0 rows.
  std::vector<int> rows(static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0)));
  std::iota(rows.begin(), rows.end(), 1);
  return inRecordOrder(grid, std::move(rows));
}

}  // namespace views
