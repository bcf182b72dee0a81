#include "compare/save_diff.h"

#include <algorithm>

#include "container/save_kind.h"

namespace compare {

std::optional<std::string> comparable(const workbook::Workbook& a, const workbook::Workbook& b) {
  if (!a.hasTables() || !b.hasTables()) return std::string("only saves with tables (kinds 1 to 6) can be compared");
  if (a.image().kind != b.image().kind) return std::string("the two saves are of different kinds");
  return std::nullopt;
}

PageDifference diffPage(int page, const views::Grid& a, const views::Grid& b, Match match) {
  PageDifference result{page, {}};
  const int columns = std::min(a.columnCount(), b.columnCount());
  const RecordKey key = match == Match::Name ? recordKeyOf(page) : RecordKey{};
  for (const RowPair& pair : pairRows(page, a, b, match)) {
    RowDifference row{pair.rowA,
                      pair.rowB,
                      pair.rowA ? a.cell(pair.rowA, 0) : std::string(),
                      pair.rowB ? b.cell(pair.rowB, 0) : std::string(),
                      std::string(),
                      {}};
    if (pair.rowA && pair.rowB) {
      for (int c = 1; c < columns; ++c) {
        const std::string& textA = a.cell(pair.rowA, c);
        const std::string& textB = b.cell(pair.rowB, c);
        if (textA != textB) row.cells.push_back({c, textA, textB});
      }
      if (row.cells.empty()) continue;
    }
    if (!key.empty()) row.key = pair.rowA ? keyText(a, pair.rowA, key) : keyText(b, pair.rowB, key);
    result.rows.push_back(std::move(row));
  }
  return result;
}

SaveDifference diffSaves(const workbook::Workbook& a, const workbook::Workbook& b, const DiffOptions& options) {
  SaveDifference result;
  if (comparable(a, b)) return result;
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (options.page && *options.page != page) continue;
    PageDifference differences = diffPage(page, a.grid(page), b.grid(page), options.match);
    if (!differences.rows.empty()) result.pages.push_back(std::move(differences));
  }
  return result;
}

}  // namespace compare
