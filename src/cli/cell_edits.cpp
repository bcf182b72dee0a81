#include "cli/cell_edits.h"

#include "cli/process.h"
#include "container/link_end.h"
#include "exchange/csv_input.h"

namespace cli {

std::optional<int> openForEditing(const char* command, const Arguments& parsed, workbook::Workbook& book,
                                  container::FileLock& lock, Environment& env, std::size_t file) {
  // One writer at a time: the file stays locked from this read to the
  // rename that replaces it, so a second command waits and then reads this
  // one's result instead of overwriting it.
  if (!parsed.has("--dry-run")) {
    if (container::Status s = lock.acquire(parsed.positional()[file], env.lockWait); !s) {
      env.err << command << ": " << s.message() << "\n";
      return kBadInput;
    }
  }
  if (container::Status s = book.open(parsed.positional()[file]); !s) {
    env.err << s.message() << "\n";
    return kBadInput;
  }
  return std::nullopt;
}

void reportRejected(Environment& env, const std::string& recordText, const std::string& title,
                    const std::string& text) {
  env.err << "rejected: row " << recordText << " column " << title << ": " << exchange::printableText(text) << "\n";
}

void reportChange(Environment& env, int page, const std::string& recordText, const std::string& title,
                  const workbook::CellEdit& edit) {
  const std::string_view slug = container::infoOf(container::tableOfPage(page)).slug;
  env.out << slug << " row " << recordText << " column " << title << ": " << exchange::printableText(edit.before)
          << " -> " << exchange::printableText(edit.after) << "\n";
}

int applyAndSave(const char* command, const Arguments& parsed, workbook::Workbook& book,
                 const std::vector<PlannedCell>& planned, Environment& env, int unmatchedRows, std::size_t file) {
  // Each changed cell goes through the table's check, as a pasted cell does.
  // A dry run makes the same edits in memory and shows what they changed.
  const bool dryRun = parsed.has("--dry-run");
  EditTally tally;
  for (const PlannedCell& cell : planned) {
    // A NUL would cut the text short and stray bytes would turn into
    // replacement characters: such a cell is refused, not taken changed.
    if (const auto problem = exchange::cellTextProblem(cell.text)) {
      ++tally.rejected;
      env.err << "rejected: row " << cell.recordText << " column " << cell.title << ": "
              << exchange::printableText(cell.text) << " (" << exchange::describeInEnglish(*problem) << ")\n";
      continue;
    }
    const workbook::EditOutcome outcome = book.editCell(cell.page, cell.row, cell.column, cell.text);
    if (dryRun) {
      for (const workbook::CellEdit& edit : outcome.batch.cells)
        reportChange(env, cell.page, cell.recordText, cell.title, edit);
    }
    switch (outcome.result) {
      case views::CheckResult::Accepted:
        ++tally.applied;
        break;
      case views::CheckResult::Normalised:
        ++tally.normalised;
        break;
      case views::CheckResult::PutBack:
        ++tally.rejected;
        reportRejected(env, cell.recordText, cell.title, cell.text);
        break;
    }
  }
  return finishEdits(command, parsed, book, tally, env, unmatchedRows, file);
}

int finishEdits(const char* command, const Arguments& parsed, workbook::Workbook& book, const EditTally& tally,
                Environment& env, int unmatchedRows, std::size_t file) {
  const bool dryRun = parsed.has("--dry-run");
  const std::string counts = std::to_string(tally.applied) + ", normalised " + std::to_string(tally.normalised) +
                             ", rejected " + std::to_string(tally.rejected) + "\n";
  if (parsed.has("--strict") && (tally.rejected > 0 || unmatchedRows > 0)) {
    // Nothing is written: the cells were not applied, they would have been.
    env.out << "would apply " << counts;
    return finishOutput(env, command, kDifferent);
  }
  if (dryRun) {
    env.out << "applied " << counts;
    return finishOutput(env, command, kSuccess);
  }
  // What was printed so far (the seed of a mass edit) must have got out
  // before the save is made: a command that fails here has written nothing,
  // and its exit code may say so.
  if (const int code = finishOutput(env, command, kSuccess); code != kSuccess) return code;

  workbook::SaveOptions options;
  options.backup = !parsed.has("--no-backup");
  options.backupFolder = parsed.value("--backup-dir").value_or(env.backupSetting());
  const auto output = parsed.value("--output");
  // The file written to is locked as well, unless it is the one read; a new
  // path too, or two saves onto it at once would both find it new and the
  // second would replace the first without a backup.
  container::FileLock outputLock;
  if (output && !container::namesSameFile(*output, parsed.positional()[file])) {
    if (container::Status s = outputLock.acquire(*output, env.lockWait, container::FileLock::Missing::LockFolder); !s) {
      env.err << command << ": " << s.message() << "\n";
      return kBadInput;
    }
  }
  const workbook::SaveResult result = output ? book.saveAs(*output, options) : book.save(options);
  if (!result.ok()) {
    if (result.status.error().kind == container::ErrorKind::ReadOnly) {
      env.err << command << ": " << parsed.positional()[file]
              << " was opened read-only because it may not be written; write the result to another file with "
                 "--output\n";
      return kBadInput;
    }
    env.err << command << ": " << result.status.message()
            << (result.failedAt == workbook::SaveStage::Backup ? " (use --no-backup to save without a backup)" : "")
            << "\n";
    return kBadInput;
  }
  // Only now: "applied" means written.
  env.out << "applied " << counts;
  return finishOutputAfterSave(env, command);
}

}  // namespace cli
