#include "compare/save_merge.h"

#include <algorithm>

#include "container/save_kind.h"

namespace compare {

namespace {

// The cells of one page MINE changed, found again in THEIRS.
void planPage(int page, const views::Grid& base, const views::Grid& mine, const views::Grid& theirs, Match match,
              std::vector<MergeEntry>& entries) {
  const RecordKey key = match == Match::Name ? recordKeyOf(page) : RecordKey{};
  // BASE's records found in THEIRS exactly as `diff` pairs them, one to
  // one: two records never land on one. Paired on the first changed
  // record, as most pages hold no change at all.
  std::vector<int> theirsOfBase;
  const int columns = std::min({base.columnCount(), mine.columnCount(), theirs.columnCount()});
  std::vector<int> changed;
  // The user's edits never move a record, so MINE pairs with BASE by
  // record number whatever --match says.
  for (const RowPair& pair : pairRows(page, base, mine, Match::Row)) {
    if (!pair.rowB) continue;  // a record MINE lacks: no change to carry
    if (!pair.rowA) {
      MergeEntry entry;
      entry.state = MergeState::Unmatched;
      entry.page = page;
      entry.rowMine = pair.rowB;
      entry.recordMine = mine.cell(pair.rowB, 0);
      entries.push_back(std::move(entry));
      continue;
    }
    changed.clear();
    for (int c = 1; c < columns; ++c) {
      if (!base.sameText(pair.rowA, c, mine, pair.rowB, c)) changed.push_back(c);
    }
    if (changed.empty()) continue;
    if (theirsOfBase.empty()) {
      theirsOfBase.assign(static_cast<std::size_t>(base.rowCount()), 0);
      for (const RowPair& found : pairRows(page, base, theirs, match)) {
        if (found.rowA) theirsOfBase[static_cast<std::size_t>(found.rowA)] = found.rowB;
      }
    }
    MergeEntry entry;
    entry.page = page;
    entry.rowBase = pair.rowA;
    entry.rowMine = pair.rowB;
    entry.recordBase = base.cell(pair.rowA, 0);
    entry.recordMine = mine.cell(pair.rowB, 0);
    if (!key.empty()) entry.key = keyText(base, pair.rowA, key);
    entry.rowTheirs = theirsOfBase[static_cast<std::size_t>(pair.rowA)];
    if (entry.rowTheirs == 0) {
      entry.state = MergeState::Unmatched;
      entries.push_back(std::move(entry));
      continue;
    }
    entry.recordTheirs = theirs.cell(entry.rowTheirs, 0);
    for (int c : changed) {
      // Both sides made the same change: nothing left to carry.
      if (theirs.sameText(entry.rowTheirs, c, mine, pair.rowB, c)) continue;
      MergeEntry cell = entry;
      cell.column = c;
      cell.state = theirs.sameText(entry.rowTheirs, c, base, pair.rowA, c) ? MergeState::Applies : MergeState::Conflict;
      cell.base = base.cell(pair.rowA, c);
      cell.mine = mine.cell(pair.rowB, c);
      cell.theirs = theirs.cell(entry.rowTheirs, c);
      entries.push_back(std::move(cell));
    }
  }
}

}  // namespace

std::optional<std::string> MergeEntry::typed(Prefer prefer) const {
  // An empty text is still a value here: a cell MINE emptied yields an empty string, not nothing.
  if (state == MergeState::Applies || (state == MergeState::Conflict && prefer == Prefer::Mine)) return mine;
  return std::nullopt;
}

std::size_t MergePlan::count(MergeState state) const {
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [state](const MergeEntry& e) { return e.state == state; }));
}

std::optional<NotComparable> mergeable(const workbook::Workbook& base, const workbook::Workbook& mine,
                                       const workbook::Workbook& theirs) {
  // Two checks against BASE are enough, since two saves of BASE's kind are of the same kind as
  // each other.
  if (auto why = comparable(base, mine)) return why;
  return comparable(base, theirs);
}

MergePlan planMerge(const workbook::Workbook& base, const workbook::Workbook& mine, const workbook::Workbook& theirs,
                    const MergeOptions& options) {
  MergePlan plan;
  if (mergeable(base, mine, theirs)) return plan;
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (options.page && *options.page != page) continue;
    planPage(page, base.grid(page), mine.grid(page), theirs.grid(page), options.match, plan.entries);
  }
  return plan;
}

std::string recordName(const views::Grid& grid, int row, const RecordKey& key) {
  std::string name;
  for (int c : key.primaryColumns) {
    if (c < 1 || c >= grid.columnCount()) continue;
    const std::string text = grid.cell(row, c);
    if (text.empty()) continue;
    // The space goes in only between two texts that are not empty, so a missing part leaves no
    // blank at either end.
    if (!name.empty()) name += ' ';
    name += text;
  }
  return name;
}

}  // namespace compare
