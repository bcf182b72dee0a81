#pragma once
// Where the lines of a diff land in a save: the cells whose text a patch
// would type (through the column's check, as a pasted cell), and the
// records it cannot find. The whole diff is checked first; a line naming a
// table without columns or an unknown title, or two lines for one cell,
// refuse the patch before anything changes.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "compare/patch_file.h"
#include "compare/record_match.h"
#include "workbook/workbook.h"

namespace compare {

// A cell the patch types into: its grid row and column, the record number
// and title it was found by, and the text.
struct PatchCell {
  int page = 0, row = 0, column = 0;
  std::string recordText, title, text;
  std::size_t line = 0;  // 0-based index of the diff line
  // The text the patch found there when it was made (its A side), where
  // the target now holds another: the target changed the cell too, and
  // the patch's text would overwrite that change unseen. A conflict, as a
  // merge has them.
  std::optional<std::string> expected;
  bool conflict() const { return expected.has_value(); }
};

// A record the save lacks: its table, its record number in the diff and,
// by name, its key.
struct UnmatchedRecord {
  std::string table;
  std::string record;
  std::optional<std::string> key;
};

enum class PatchRefusal { NoTable, UnknownTitle, TwoTexts };

// Why a diff cannot be applied at all; line numbers are 1-based.
struct PatchProblem {
  PatchRefusal refusal = PatchRefusal::NoTable;
  std::size_t line = 0, firstLine = 0;  // firstLine: the other line for the same cell
  std::string table, title, record;
};

struct PatchPlan {
  std::vector<PatchCell> cells;  // cells whose text would change, in the diff's order
  std::vector<UnmatchedRecord> unmatched;
  std::size_t conflicts() const;
};

// Plans the patch; lines for a record only on one side are left out (a
// patch adds and removes no records), as are cells already holding their
// text. A cell whose text is neither the patch's A side (when it has one)
// nor its B side is planned as a conflict.
std::optional<PatchProblem> planPatch(const workbook::Workbook& book, const DiffLines& lines, Match match,
                                      PatchPlan& plan);

// Why a patch file does not suit a save: made from another kind of save.
// Nothing when it suits (or says no kind).
std::optional<std::string> kindMismatch(const PatchHeader& header, const workbook::Workbook& book);

}  // namespace compare
