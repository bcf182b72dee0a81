#include <map>
#include <set>
#include <tuple>

#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/diff_document.h"
#include "compare/record_match.h"
#include "exchange/csv_input.h"
#include "tables/titles.h"

namespace cli {

int runPatch(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--diff", "--match", "--output", "--backup-dir"},
                                    {"--no-backup", "--strict", "--dry-run"}, parsed);
      error || parsed.positional().size() != 1) {
    env.err << "patch: " << (error ? *error : std::string("expected one TARGET")) << "\n";
    return kBadInput;
  }
  if (parsed.has("--no-backup") && parsed.value("--backup-dir")) {
    env.err << "patch: --backup-dir and --no-backup exclude each other\n";
    return kBadInput;
  }
  const auto match = matchArgument(parsed, "patch", env.err);
  if (!match) return kBadInput;
  const auto diffPath = parsed.value("--diff");
  if (!diffPath) {
    env.err << "patch: needs --diff D\n";
    return kBadInput;
  }
  std::string document;
  std::vector<DiffLine> lines;
  if (auto error = exchange::readCsvInput(*diffPath, document)) {
    env.err << "patch: " << exchange::describeInEnglish(*error) << "\n";
    return kBadInput;
  }
  if (auto error = readDiffDocument(document, lines)) {
    env.err << "patch: " << *diffPath << ": " << *error << "\n";
    return kBadInput;
  }

  workbook::Workbook book;
  container::FileLock lock;
  if (const auto failed = openForEditing("patch", parsed, book, lock, env)) return *failed;
  if (!book.hasTables()) {
    env.err << "patch: " << parsed.positional()[0] << " is not a save with tables (kinds 1 to 6)\n";
    return kBadInput;
  }

  // Check the whole diff before changing anything: every table and title
  // must exist; a record the target lacks is reported and left out.
  std::map<int, compare::RowLocator> locators;
  std::vector<PlannedCell> planned;
  std::set<std::pair<int, std::string>> unmatched;
  std::map<std::tuple<int, int, int>, std::size_t> differenceOfCell;
  int unmatchedRows = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DiffLine& line = lines[i];
    if (!line.title) continue;  // a record only on one side: a patch adds and removes no records
    const auto table = container::findTable(line.table);
    if (!table || !container::infoOf(*table).decoded) {
      env.err << "patch: " << *diffPath << " difference " << i + 1 << ": no table \"" << line.table
              << "\" with columns\n";
      return kBadInput;
    }
    const int page = container::pageOf(*table);
    const views::Grid& grid = book.grid(page);
    // A diff's titles may be in either language.
    const auto column = tables::columnTitled(*book.tableOf(page), *line.title);
    if (!column) {
      env.err << "patch: " << *diffPath << " difference " << i + 1 << ": unknown column title \"" << *line.title
              << "\" in table " << line.table << "\n";
      return kBadInput;
    }
    const compare::RowLocator& locator = locators.try_emplace(page, page, grid).first->second;
    const std::string record = line.rowA.value_or(line.rowB.value_or(""));
    const bool byName = *match == compare::Match::Name && locator.hasKey() && line.key;
    const int row = byName ? locator.byKey(*line.key) : locator.byRecord(record);
    if (row == 0) {
      if (unmatched.emplace(page, byName ? *line.key : record).second) {
        ++unmatchedRows;
        env.err << "unmatched: table " << line.table << " row " << record << (byName ? " [" + *line.key + "]" : "")
                << "\n";
      }
      continue;
    }
    // Two texts for one cell: either could be the one meant.
    if (const auto [first, fresh] = differenceOfCell.try_emplace({page, row, *column}, i + 1); !fresh) {
      env.err << "patch: " << *diffPath << " differences " << first->second << " and " << i + 1 << " both change "
              << line.table << " row " << grid.cell(row, 0) << " column " << *line.title << "\n";
      return kBadInput;
    }
    const std::string& text = line.b.value_or("");
    if (text == grid.cell(row, *column)) continue;
    planned.push_back({page, row, *column, grid.cell(row, 0), *line.title, text});
  }
  return applyAndSave("patch", parsed, book, planned, env, unmatchedRows);
}

}  // namespace cli
