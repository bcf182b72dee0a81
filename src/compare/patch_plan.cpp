#include "compare/patch_plan.h"

#include <map>
#include <set>
#include <tuple>

#include "container/save_kind.h"
#include "tables/titles.h"

namespace compare {

std::optional<PatchProblem> planPatch(const workbook::Workbook& book, const DiffLines& lines, Match match,
                                      PatchPlan& plan) {
  std::map<int, RowLocator> locators;
  std::set<std::pair<int, std::string>> unmatched;
  std::map<std::tuple<int, int, int>, std::size_t> lineOfCell;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DiffLine& line = lines[i];
    if (!line.title) continue;  // a record only on one side
    const auto table = container::findTable(line.table);
    if (!table || !container::infoOf(*table).decoded)
      return PatchProblem{PatchRefusal::NoTable, i + 1, 0, line.table, {}, {}};
    const int page = container::pageOf(*table);
    const views::Grid& grid = book.grid(page);
    // A diff's titles may be in either language.
    const auto column = tables::columnTitled(*book.tableOf(page), *line.title);
    if (!column) return PatchProblem{PatchRefusal::UnknownTitle, i + 1, 0, line.table, *line.title, {}};
    const RowLocator& locator = locators.try_emplace(page, page, grid).first->second;
    const std::string record = line.rowA.value_or(line.rowB.value_or(""));
    const bool byName = match == Match::Name && locator.hasKey() && line.key;
    const int row = byName ? locator.byKey(*line.key) : locator.byRecord(record);
    if (row == 0) {
      if (unmatched.emplace(page, byName ? *line.key : record).second)
        plan.unmatched.push_back({line.table, record, byName ? line.key : std::nullopt});
      continue;
    }
    // Two texts for one cell: either could be the one meant.
    if (const auto [first, fresh] = lineOfCell.try_emplace({page, row, *column}, i + 1); !fresh)
      return PatchProblem{PatchRefusal::TwoTexts, i + 1, first->second, line.table, *line.title, grid.cell(row, 0)};
    const std::string& text = line.b.value_or("");
    if (text == grid.cell(row, *column)) continue;
    plan.cells.push_back({page, row, *column, grid.cell(row, 0), *line.title, text, i});
  }
  return std::nullopt;
}

std::optional<std::string> kindMismatch(const PatchHeader& header, const workbook::Workbook& book) {
  if (header.kind.empty() || container::classifyKind(header.kind) == book.image().kind) return std::nullopt;
  return "made from a " + header.kind + " save, not a " + std::string(container::kindExtension(book.image().kind)) +
         " one";
}

}  // namespace compare
