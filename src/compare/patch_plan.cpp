#include "compare/patch_plan.h"

#include <algorithm>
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
  // The records of the diff that the patch changes, by key and by name: a
  // name several of them share pairs by its tie-break texts too, as `diff`
  // pairs it, and a key several of them share names none of them, so that
  // two records never land on one.
  std::map<std::pair<int, std::string>, std::set<std::string>> recordsOfKey, recordsOfName;
  const auto locatorOf = [&](int page) -> const RowLocator& {
    return locators.try_emplace(page, page, book.grid(page)).first->second;
  };
  if (match == Match::Name) {
    for (const DiffLine& line : lines) {
      const auto table = container::findTable(line.table);
      if (!line.title || !line.key || !table || !container::infoOf(*table).decoded) continue;
      const int page = container::pageOf(*table);
      const std::string record = line.rowA.value_or("") + '/' + line.rowB.value_or("");
      recordsOfKey[{page, *line.key}].insert(record);
      recordsOfName[{page, locatorOf(page).nameOfKey(*line.key)}].insert(record);
    }
  }
  const auto byKey = [&](int page, const RowLocator& locator, const std::string& key) {
    if (recordsOfKey[{page, key}].size() > 1) return 0;
    return locator.byKey(key, recordsOfName[{page, locator.nameOfKey(key)}].size() > 1);
  };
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
    const RowLocator& locator = locatorOf(page);
    const std::string record = line.rowA.value_or(line.rowB.value_or(""));
    const bool byName = match == Match::Name && locator.hasKey() && line.key;
    const int row = byName ? byKey(page, locator, *line.key) : locator.byRecord(record);
    if (row == 0) {
      if (unmatched.emplace(page, (byName ? *line.key + '\n' : std::string()) + record).second)
        plan.unmatched.push_back({line.table, record, byName ? line.key : std::nullopt});
      continue;
    }
    // Two texts for one cell: either could be the one meant.
    if (const auto [first, fresh] = lineOfCell.try_emplace({page, row, *column}, i + 1); !fresh)
      return PatchProblem{PatchRefusal::TwoTexts, i + 1, first->second, line.table, *line.title, grid.cell(row, 0)};
    const std::string& text = line.b.value_or("");
    const std::string now = grid.cell(row, *column);
    if (text == now) continue;
    plan.cells.push_back({page, row, *column, grid.cell(row, 0), *line.title, text, i, std::nullopt});
    if (line.a && *line.a != now) plan.cells.back().expected = *line.a;
  }
  return std::nullopt;
}

std::size_t PatchPlan::conflicts() const {
  return static_cast<std::size_t>(
      std::count_if(cells.begin(), cells.end(), [](const PatchCell& cell) { return cell.conflict(); }));
}

std::optional<std::string> kindMismatch(const PatchHeader& header, const workbook::Workbook& book) {
  if (header.kind.empty() || container::classifyKind(header.kind) == book.image().kind) return std::nullopt;
  return "made from a " + header.kind + " save, not a " + std::string(container::kindExtension(book.image().kind)) +
         " one";
}

}  // namespace compare
