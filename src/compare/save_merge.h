#pragma once
// A three-way merge: the cells a user changed from BASE to MINE, carried
// onto THEIRS (a newer roster made from the same BASE). MINE is BASE as the
// user edited it, so its records pair with BASE's by record number; THEIRS
// may have moved, renumbered or dropped records, so BASE's records are found
// in it by the chosen match. A cell THEIRS changed too, to another text, is
// a conflict; a changed record THEIRS lacks is unmatched.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "compare/record_match.h"
#include "compare/save_diff.h"
#include "workbook/workbook.h"

namespace compare {

enum class MergeState {
  Applies,    // THEIRS still holds BASE's text: MINE's text goes in
  Conflict,   // THEIRS changed the cell too, to a text other than MINE's
  Unmatched,  // a record MINE changed that THEIRS lacks (or BASE lacks)
};

// Which side a conflict takes; None keeps THEIRS and leaves it open.
enum class Prefer { None, Mine, Theirs };

struct MergeEntry {
  MergeState state = MergeState::Applies;
  int page = 0;
  // Grid rows of the record in BASE, MINE and THEIRS; 0 on a side that
  // lacks it (THEIRS, for an unmatched record).
  int rowBase = 0, rowMine = 0, rowTheirs = 0;
  int column = 0;                                    // 0: the record as a whole (unmatched)
  std::string recordBase, recordMine, recordTheirs;  // "序号" on each side
  std::string key;                                   // the record's key, when matched by name
  std::string base, mine, theirs;                    // the cell's three texts
  // The text the merge types into THEIRS: MINE's for a change that
  // applies or a conflict MINE wins, nothing otherwise.
  std::optional<std::string> typed(Prefer prefer) const;
};

struct MergeOptions {
  Match match = Match::Row;
  std::optional<int> page;  // one page, or all 29
};

struct MergePlan {
  std::vector<MergeEntry> entries;  // page by page, in BASE's record order
  std::size_t count(MergeState state) const;
};

// Why the three saves cannot be merged (not all of one kind with tables),
// or nothing.
std::optional<NotComparable> mergeable(const workbook::Workbook& base, const workbook::Workbook& mine,
                                       const workbook::Workbook& theirs);

// What merging MINE's changes onto THEIRS would do, cell by cell; it changes
// nothing. The saves must be mergeable().
MergePlan planMerge(const workbook::Workbook& base, const workbook::Workbook& mine, const workbook::Workbook& theirs,
                    const MergeOptions& options = {});

// A record's name as people read it (the key's primary texts, e.g. "姓 名"),
// or nothing on a page without names.
std::string recordName(const views::Grid& grid, int row, const RecordKey& key);

}  // namespace compare
