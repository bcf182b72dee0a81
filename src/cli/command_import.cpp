/*
 * Turns the rows of a CSV or XLSX file into planned cell edits on one table of a save. The input
 * is read and parsed first, then the save is locked and opened, the rows are planned against it,
 * and applyAndSave makes the edits. Rows that cannot be placed are reported and counted rather
 * than stopping the import.
 */
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/table_argument.h"
#include "container/error_message.h"
#include "exchange/csv_input.h"
#include "exchange/table_csv.h"
#include "exchange/table_input.h"
#include "workbook/workbook.h"

namespace cli {

int runImport(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--table", "--input", "--output", "--backup-dir", "--match", "--sheet"},
                                    {"--no-backup", "--strict", "--dry-run"}, parsed);
      error || parsed.positional().size() != 1) {
    env.err << "import: " << (error ? *error : std::string("expected one FILE")) << "\n";
    return kBadInput;
  }
  if (parsed.has("--no-backup") && parsed.value("--backup-dir")) {
    env.err << "import: --backup-dir and --no-backup exclude each other\n";
    return kBadInput;
  }
  const auto table = tableArgument(parsed.value("--table"), "import", env.err);
  if (!table) return kBadInput;
  const auto input = parsed.value("--input");
  if (!input) {
    env.err << "import: needs --input CSV or XLSX\n";
    return kBadInput;
  }
  // Without --match, rows are paired by record; "row" on the command line is ImportMatch::Record
  // in the code.
  const std::string matchName = parsed.value("--match").value_or("row");
  if (matchName != "row" && matchName != "name") {
    env.err << "import: --match takes row or name, not \"" << matchName << "\"\n";
    return kBadInput;
  }
  const auto match = matchName == "name" ? exchange::ImportMatch::Name : exchange::ImportMatch::Record;
  std::string document;
  // Done before the lock is taken, so slow or unreadable input holds up no other program's save.
  if (auto error = exchange::readCsvInput(*input, document)) {
    env.err << "import: " << exchange::describeInEnglish(*error) << "\n";
    return kBadInput;
  }
  // Not opened yet when readTableInput gets it, so the input is parsed without any data from the
  // save.
  workbook::Workbook book;
  const int page = container::pageOf(*table);
  std::vector<exchange::CsvRow> rows;
  std::optional<std::string> sheet;
  if (auto problem = exchange::readTableInput(book, page, document, parsed.value("--sheet"), rows, sheet)) {
    env.err << "import: " << *input << *problem << "\n";
    return kBadInput;
  }
  // A notice, not a failure: it goes to the error stream and the import carries on.
  if (sheet) env.err << "import: reading sheet \"" << *sheet << "\"\n";

  // Lives to the end of the function, because the save must stay locked from the opening until
  // applyAndSave has written it.
  container::FileLock lock;
  if (const auto failed = openForEditing("import", parsed, book, lock, env)) return *failed;
  // Every line is checked before anything changes.
  std::vector<PlannedCell> planned;
  std::vector<exchange::UnplacedRow> unplaced;
  // Rows that merely lack a single matching record land in unplaced; a returned problem ends the
  // import with nothing edited.
  if (auto problem = exchange::planTableImport(book, page, rows, planned, match, &unplaced)) {
    env.err << "import: " << *input << problem->message << "\n";
    return kBadInput;
  }
  // A row that names no record, or several, is left alone, never guessed.
  for (const exchange::UnplacedRow& row : unplaced) {
    // No records means nothing matched; otherwise the candidates are listed so that the user can
    // tell them apart.
    if (row.records.empty()) {
      env.err << "unmatched: row " << row.line << " " << exchange::printableText(row.key) << "\n";
      continue;
    }
    std::string records;
    // Puts the separator before every record but the first: "12" and "40" become "12, 40".
    for (const std::string& record : row.records) records += (records.empty() ? "" : ", ") + record;
    env.err << "ambiguous: row " << row.line << " " << exchange::printableText(row.key) << " (序号 " << records
            << ")\n";
  }
  // Unmatched and ambiguous rows count alike: two of one and one of the other pass 3, which makes
  // --strict refuse.
  return applyAndSave("import", parsed, book, planned, env, static_cast<int>(unplaced.size()));
}

}  // namespace cli
