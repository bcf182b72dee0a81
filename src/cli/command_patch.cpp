#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/diff_document.h"
#include "compare/patch_plan.h"
#include "container/table_directory.h"
#include "exchange/csv_input.h"

namespace cli {

namespace {

// " difference 3: unknown column title …", to follow the diff's name.
std::string describeInEnglish(const compare::PatchProblem& problem) {
  // Starts with a space because the caller puts this right after the diff's file name.
  const std::string at = " difference " + std::to_string(problem.line) + ": ";
  switch (problem.refusal) {
    case compare::PatchRefusal::NoTable:
      return at + "no table \"" + problem.table + "\" with columns";
    case compare::PatchRefusal::UnknownTitle:
      return at + "unknown column title \"" + problem.title + "\" in table " + problem.table;
    case compare::PatchRefusal::TwoTexts:
      return " differences " + std::to_string(problem.firstLine) + " and " + std::to_string(problem.line) +
             " both change " + problem.table + " row " + problem.record + " column " + problem.title;
  }
  // Reached only for a value outside the enumerators above; without a default label a compiler can
  // warn when a new one is not handled.
  return {};
}

}  // namespace

int runPatch(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--diff", "--match", "--output", "--backup-dir", "--prefer"},
                                    {"--no-backup", "--strict", "--dry-run"}, parsed);
      error || parsed.positional().size() != 1) {
    env.err << "patch: " << (error ? *error : std::string("expected one TARGET")) << "\n";
    return kBadInput;
  }
  if (parsed.has("--no-backup") && parsed.value("--backup-dir")) {
    env.err << "patch: --backup-dir and --no-backup exclude each other\n";
    return kBadInput;
  }
  const auto given = matchArgument(parsed, "patch", env.err);
  if (!given) return kBadInput;
  const auto prefer = parsed.value("--prefer");
  if (prefer && *prefer != "patch") {
    env.err << "patch: --prefer takes patch, not \"" << *prefer << "\"\n";
    return kBadInput;
  }
  const auto diffPath = parsed.value("--diff");
  if (!diffPath) {
    env.err << "patch: needs --diff D\n";
    return kBadInput;
  }
  std::string document;
  compare::DiffLines lines;
  compare::DiffDocumentHead head;
  if (auto error = exchange::readCsvInput(*diffPath, document)) {
    env.err << "patch: " << exchange::describeInEnglish(*error) << "\n";
    return kBadInput;
  }
  if (auto error = readDiffDocument(document, lines, &head)) {
    env.err << "patch: " << *diffPath << ": " << *error << "\n";
    return kBadInput;
  }
  // A file that says how its records were paired is applied that way: a
  // --match that says otherwise would land its values on other records.
  if (parsed.value("--match") && head.match && *head.match != *given) {
    env.err << "patch: " << *diffPath << " pairs records by " << (*head.match == compare::Match::Name ? "name" : "row")
            << "; --match " << *parsed.value("--match") << " contradicts it\n";
    return kBadInput;
  }
  // Each step lets go of what the next no longer needs: the document once
  // its lines are read, the lines once planned, the plan once handed on.
  std::string().swap(document);
  // A patch file says how it was made; a diff without that header pairs
  // records by row unless told otherwise, as it always has.
  const compare::Match match = !parsed.value("--match") && head.header && head.match ? *head.match : *given;

  workbook::Workbook book;
  container::FileLock lock;
  if (const auto failed = openForEditing("patch", parsed, book, lock, env)) return *failed;
  if (!book.hasTables()) {
    env.err << "patch: " << parsed.positional()[0] << " is not a save with tables (kinds 1 to 6)\n";
    return kBadInput;
  }
  if (const auto mismatch = head.header ? compare::kindMismatch(*head.header, book) : std::nullopt) {
    env.err << "patch: " << *diffPath << " was " << *mismatch << "\n";
    return kBadInput;
  }

  // The whole diff is checked before anything changes: every table and
  // title must exist; a record the target lacks is reported and left out.
  compare::PatchPlan plan;
  if (const auto problem = compare::planPatch(book, lines, match, plan)) {
    env.err << "patch: " << *diffPath << describeInEnglish(*problem) << "\n";
    return kBadInput;
  }
  lines = {};
  for (const compare::UnmatchedRecord& record : plan.unmatched) {
    env.err << "unmatched: table " << record.table << " row " << record.record
            << (record.key ? " [" + exchange::printableText(*record.key) + "]" : "") << "\n";
  }
  // A cell the target changed since the patch was made keeps the target's
  // text, as a merge keeps THEIRS, unless the patch is preferred.
  for (const compare::PatchCell& cell : plan.cells) {
    if (!cell.conflict()) continue;
    env.err << "conflict: table " << container::infoOf(container::tableOfPage(cell.page)).slug << " row "
            << cell.recordText << " column " << cell.title << ": patch expects "
            << exchange::printableText(*cell.expected) << ", target has "
            << exchange::printableText(book.grid(cell.page).cell(cell.row, cell.column)) << "\n";
  }
  const bool keepTarget = !prefer;
  std::vector<PlannedCell> planned;
  planned.reserve(plan.cells.size());
  for (compare::PatchCell& cell : plan.cells) {
    if (cell.conflict() && keepTarget) continue;
    planned.push_back(
        {cell.page, cell.row, cell.column, std::move(cell.recordText), std::move(cell.title), std::move(cell.text)});
  }
  const std::size_t conflicts = plan.conflicts();
  std::vector<compare::PatchCell>().swap(plan.cells);
  const int code = applyAndSave("patch", parsed, book, planned, env, static_cast<int>(plan.unmatched.size()));
  // Conflicts left as the target had them want a look, as after merge.
  return code == kSuccess && keepTarget && conflicts > 0 ? kDifferent : code;
}

}  // namespace cli
