#include "views/sort.h"

#include <algorithm>

#include "text/gbk.h"
#include "views/cell_number.h"

namespace views {

namespace {

constexpr double kTolerance = 0.0000001;

// ASCII letters of one-byte GBK characters to lower case; the trail byte of
// a two-byte character may look like a letter and is left alone.
void foldGbkCase(std::string& gbk) {
  for (std::size_t i = 0; i < gbk.size();) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    if (byte >= 0x81) {
      i += 2;
      continue;
    }
    if (byte >= 'A' && byte <= 'Z') gbk[i] = static_cast<char>(byte - 'A' + 'a');
    ++i;
  }
}

int compareNumbers(double a, double b) {
  if (a < b - kTolerance) return -1;
  if (a > b + kTolerance) return 1;
  return 0;
}

}  // namespace

SortValue sortValueOf(std::string_view cellText, const SortKey& key) {
  SortValue value;
  if (key.kind == SortKeyKind::Numeric) {
    value.number = cellDouble(cellText);
  } else {
    value.bytes = text::toGbk(cellText);
    if (!key.caseSensitive) foldGbkCase(value.bytes);
  }
  return value;
}

int compareSortValues(const SortValue& a, const SortValue& b, SortKeyKind kind) {
  if (kind == SortKeyKind::Numeric) return compareNumbers(a.number, b.number);
  // std::string compares its bytes as unsigned values, which is GBK order
  // with a two-byte character compared as one unit.
  const int order = a.bytes.compare(b.bytes);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

namespace {

// The insertion rule of insertPosition over any list, `order(m)` comparing
// the value with the list's entry m (0-based).
template <typename CompareWith>
std::size_t insertPositionBy(std::size_t n, const CompareWith& order) {
  if (n == 0) return 1;
  if (order(n - 1) >= 0) return n + 1;
  if (order(0) <= 0) return 1;
  std::size_t lo = 1;
  std::size_t hi = n;
  while (lo < hi - 1) {
    const std::size_t m = (lo + hi) / 2;
    const int found = order(m - 1);
    if (found == 0) {
      lo = m;
      break;
    }
    if (found > 0) {
      lo = m;
    } else {
      hi = m;
    }
  }
  return lo + 1;
}

// Rows 0 .. keys - 1 inserted one by one into an ascending list of row
// indexes, then read out in the direction asked.
template <typename Compare>
std::vector<int> insertionOrder(int n, bool ascending, const Compare& compare) {
  std::vector<int> sorted;
  sorted.reserve(static_cast<std::size_t>(n));
  for (int row = 0; row < n; ++row) {
    const std::size_t position =
        insertPositionBy(sorted.size(), [&](std::size_t m) { return compare(row, sorted[m]); });
    sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(position - 1), row);
  }
  if (!ascending) std::reverse(sorted.begin(), sorted.end());
  return sorted;
}

// The numeric key of a cell: a held integer is its own value, exactly what
// cellDouble reads from its text; any other cell is read from its text.
double numericKey(const Grid& grid, int row, int column) {
  if (grid.columnFormat(column) == CellFormat::Integer) {
    if (const std::optional<std::uint32_t> bits = grid.storedBits(row, column))
      return static_cast<double>(static_cast<std::int32_t>(*bits));
  }
  char buffer[kCellTextBuffer];
  return cellDouble(grid.cellView(row, column, buffer));
}

}  // namespace

std::size_t insertPosition(const std::vector<const SortValue*>& list, const SortValue& value, SortKeyKind kind) {
  return insertPositionBy(list.size(), [&](std::size_t m) { return compareSortValues(value, *list[m], kind); });
}

std::vector<int> sortedRowOrder(const Grid& grid, int column, const SortKey& key, bool ascending) {
  const int n = grid.rowCount() - 1;
  if (n < 2 || column < 0 || column >= grid.columnCount()) return {};
  if (key.kind == SortKeyKind::Numeric) {
    std::vector<double> numbers(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) numbers[static_cast<std::size_t>(r - 1)] = numericKey(grid, r, column);
    return insertionOrder(n, ascending, [&](int a, int b) {
      return compareNumbers(numbers[static_cast<std::size_t>(a)], numbers[static_cast<std::size_t>(b)]);
    });
  }
  std::vector<SortValue> values;
  values.reserve(static_cast<std::size_t>(n));
  char buffer[kCellTextBuffer];
  for (int r = 1; r <= n; ++r) values.push_back(sortValueOf(grid.cellView(r, column, buffer), key));
  return insertionOrder(n, ascending, [&](int a, int b) {
    return compareSortValues(values[static_cast<std::size_t>(a)], values[static_cast<std::size_t>(b)], key.kind);
  });
}

void moveRows(Grid& grid, const std::vector<int>& order) { grid.permuteRows(order); }

std::vector<int> inverseRowOrder(const std::vector<int>& order) {
  std::vector<int> inverse(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const auto source = static_cast<std::size_t>(order[k]);
    if (source < inverse.size()) inverse[source] = static_cast<int>(k);
  }
  return inverse;
}

bool sortByColumn(Grid& grid, int column, const SortKey& key, bool ascending) {
  const std::vector<int> order = sortedRowOrder(grid, column, key, ascending);
  if (order.empty()) return false;
  moveRows(grid, order);
  return true;
}

}  // namespace views
