#include "views/sort.h"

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
  if (kind == SortKeyKind::Numeric) {
    if (a.number < b.number - kTolerance) return -1;
    if (a.number > b.number + kTolerance) return 1;
    return 0;
  }
  // std::string compares its bytes as unsigned values, which is GBK order
  // with a two-byte character compared as one unit.
  const int order = a.bytes.compare(b.bytes);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::size_t insertPosition(const std::vector<const SortValue*>& list, const SortValue& value, SortKeyKind kind) {
  const std::size_t n = list.size();
  if (n == 0) return 1;
  if (compareSortValues(value, *list[n - 1], kind) >= 0) return n + 1;
  if (compareSortValues(value, *list[0], kind) <= 0) return 1;
  std::size_t lo = 1;
  std::size_t hi = n;
  while (lo < hi - 1) {
    const std::size_t m = (lo + hi) / 2;
    const int order = compareSortValues(value, *list[m - 1], kind);
    if (order == 0) {
      lo = m;
      break;
    }
    if (order > 0) {
      lo = m;
    } else {
      hi = m;
    }
  }
  return lo + 1;
}

std::vector<int> sortedRowOrder(const Grid& grid, int column, const SortKey& key, bool ascending) {
  const int n = grid.rowCount() - 1;
  if (n < 2 || column < 0 || column >= grid.columnCount()) return {};

  std::vector<SortValue> values;
  values.reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) values.push_back(sortValueOf(grid.cell(r, column), key));
  std::vector<const SortValue*> sorted;
  sorted.reserve(values.size());
  for (const SortValue& value : values) {
    const std::size_t position = insertPosition(sorted, value, key.kind);
    sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(position - 1), &value);
  }
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    order[static_cast<std::size_t>(k)] =
        static_cast<int>(sorted[static_cast<std::size_t>(ascending ? k : n - 1 - k)] - values.data());
  }
  return order;
}

void moveRows(Grid& grid, const std::vector<int>& order) {
  const int n = grid.rowCount() - 1;
  if (n < 1 || order.size() != static_cast<std::size_t>(n)) return;
  std::vector<char> seen(static_cast<std::size_t>(n), 0);
  for (int source : order) {
    if (source < 0 || source >= n || seen[static_cast<std::size_t>(source)]) return;
    seen[static_cast<std::size_t>(source)] = 1;
  }
  // The rows move along the cycles of the permutation, one row held aside
  // per cycle, so every row is read before its place is written without
  // holding a second copy of the page.
  const auto source = [&](int k) { return order[static_cast<std::size_t>(k)]; };
  std::vector<char> placed(static_cast<std::size_t>(n), 0);
  for (int start = 0; start < n; ++start) {
    if (placed[static_cast<std::size_t>(start)] || source(start) == start) continue;
    std::vector<std::string> heldAside = grid.takeRow(start + 1);
    int k = start;
    while (source(k) != start) {
      grid.putRow(k + 1, grid.takeRow(source(k) + 1));
      placed[static_cast<std::size_t>(k)] = 1;
      k = source(k);
    }
    grid.putRow(k + 1, std::move(heldAside));
    placed[static_cast<std::size_t>(k)] = 1;
  }
}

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
