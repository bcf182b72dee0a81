// "edit": a mass edit from the command line. The filter and the rules are
// read and checked before the file is touched; the edit itself is the
// core's, and the reporting, --strict, --dry-run and the save are import's.
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/table_argument.h"
#include "edits/change_rule.h"
#include "edits/mass_edit.h"
#include "edits/row_filter.h"
#include "edits/seeded_random.h"
#include "exchange/csv_input.h"
#include "workbook/workbook.h"

namespace cli {

namespace {

// An argument with a NUL or bytes that are not UTF-8 would put them into cells.
bool usableText(const char* option, const std::string& text, Environment& env) {
  if (const auto problem = exchange::cellTextProblem(text)) {
    env.err << "edit: " << option << " " << exchange::printableText(text) << ": "
            << exchange::describeInEnglish(*problem) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int runEdit(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  // A second --where is refused below, with a word on how to join them.
  if (auto error = Arguments::parse(args, {"--table", "--where", "--set", "--seed", "--output", "--backup-dir"},
                                    {"--no-backup", "--strict", "--dry-run"}, parsed, {"--set", "--where"});
      error || parsed.positional().size() != 1) {
    env.err << "edit: " << (error ? *error : std::string("expected one FILE")) << "\n";
    return kBadInput;
  }
  if (parsed.has("--no-backup") && parsed.value("--backup-dir")) {
    env.err << "edit: --backup-dir and --no-backup exclude each other\n";
    return kBadInput;
  }
  const auto table = tableArgument(parsed.value("--table"), "edit", env.err);
  if (!table) return kBadInput;
  const std::vector<std::string> sets = parsed.values("--set");
  if (sets.empty()) {
    env.err << "edit: needs at least one --set 'TITLE OP VALUE'\n";
    return kBadInput;
  }
  if (parsed.values("--where").size() > 1) {
    env.err << "edit: --where may be given once; join conditions with and/or\n";
    return kBadInput;
  }
  std::optional<std::uint64_t> seed;
  if (const auto given = parsed.value("--seed")) {
    seed = seedArgument(*given);
    if (!seed) {
      env.err << "edit: --seed " << *given << ": expected a whole number from 0 to " << UINT64_MAX << "\n";
      return kBadInput;
    }
  }

  // Everything the command line says is checked before the file is opened.
  workbook::Workbook book;
  const int page = container::pageOf(*table);
  const edits::PageColumns columns = edits::pageColumns(book, page);
  const std::string where = parsed.value("--where").value_or("");
  if (!usableText("--where", where, env)) return kBadInput;
  const edits::FilterParse filter = edits::parseFilter(where, columns);
  if (filter.error) {
    env.err << "edit: --where '" << where << "': " << edits::describeInEnglish(*filter.error) << "\n";
    return kBadInput;
  }
  std::vector<edits::ChangeRule> rules;
  for (const std::string& set : sets) {
    if (!usableText("--set", set, env)) return kBadInput;
    const edits::RuleParse rule = edits::parseRule(set, columns);
    if (rule.error) {
      env.err << "edit: --set '" << set << "': " << edits::describeInEnglish(*rule.error) << "\n";
      return kBadInput;
    }
    rules.push_back(*rule.rule);
  }
  if (!seed) {
    seed = edits::freshSeed();
    env.out << "seed " << *seed << "\n";
  }

  container::FileLock lock;
  if (const auto failed = openForEditing("edit", parsed, book, lock, env)) return *failed;
  const views::Grid& grid = book.grid(page);
  const edits::MassEditResult result =
      edits::applyMassEdit(book, page, edits::matchingRows(grid, filter.filter), rules, *seed);
  if (parsed.has("--dry-run")) {
    for (const workbook::CellEdit& edit : result.batch.cells)
      reportChange(env, page, grid.cell(edit.row, 0), grid.cell(0, edit.column), edit);
  }
  for (const edits::MassEditNote& note : result.notes) {
    if (note.result == views::CheckResult::PutBack)
      reportRejected(env, grid.cell(note.row, 0), grid.cell(0, note.column), note.typed);
  }
  return finishEdits("edit", parsed, book, {result.applied, result.normalised, result.rejected}, env);
}

}  // namespace cli
