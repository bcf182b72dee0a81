#pragma once
// The second half of every command that changes cells of a save (import,
// patch): the file locked and opened, each planned cell through the table's
// check as a pasted cell, the rejected cells and the summary reported, and
// the save made as "保存" makes it, or, for a dry run, shown and not made.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "container/file_lock.h"
#include "exchange/table_csv.h"
#include "workbook/workbook.h"

namespace cli {

using PlannedCell = exchange::PlannedCell;

// Locks the save named first on the command line (`file`: the one at that
// place among the files named) except for --dry-run, and opens it; on
// failure says so and returns the exit code.
std::optional<int> openForEditing(const char* command, const Arguments& parsed, workbook::Workbook& book,
                                  container::FileLock& lock, Environment& env, std::size_t file = 0);

// Edits the planned cells of the open book, reports them and saves as
// --output, --backup-dir, --no-backup, --strict and --dry-run ask.
// `unmatchedRows` (rows of the input that named no record, already
// reported) make --strict refuse as a rejected cell does. `file` is the
// place of the open save among the files named, as for openForEditing.
int applyAndSave(const char* command, const Arguments& parsed, workbook::Workbook& book,
                 const std::vector<PlannedCell>& planned, Environment& env, int unmatchedRows = 0,
                 std::size_t file = 0);

// How many edited cells were accepted as written, normalised, put back.
struct EditTally {
  int applied = 0, normalised = 0, rejected = 0;
};

// The report lines every editing command shares: a cell put back, and (for
// --dry-run) a cell changed.
void reportRejected(Environment& env, const std::string& recordText, const std::string& title, const std::string& text);
void reportChange(Environment& env, int page, const std::string& recordText, const std::string& title,
                  const workbook::CellEdit& edit);

// The second half of applyAndSave, for a command that made its edits
// itself: the summary, then the save as the options ask.
int finishEdits(const char* command, const Arguments& parsed, workbook::Workbook& book, const EditTally& tally,
                Environment& env, int unmatchedRows = 0, std::size_t file = 0);

}  // namespace cli
