
/*
 * Puts the cells of a CSV file into one table of a save. The CSV text goes through two steps:
 * parseTableCsv turns it into rows, and planTableImport, once the save is open, turns the rows
 * into planned cells. Only a complete plan reaches applyAndSave, so a bad line leaves the save as
 * it was.
 */
#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/table_argument.h"
#include "exchange/csv_input.h"
#include "exchange/table_csv.h"
#include "workbook/workbook.h"

namespace cli {

int runImport(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--table", "--input", "--output", "--backup-dir"},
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
    env.err << "import: needs --input CSV\n";
    return kBadInput;
  }
  std::string document;
  if (auto error = exchange::readCsvInput(*input, document)) {
    env.err << "import: " << exchange::describeInEnglish(*error) << "\n";
    return kBadInput;
  }
  workbook::Workbook book;
  const int page = container::pageOf(*table);
  std::vector<exchange::CsvRow> rows;
  // The book is not opened yet at this point, so a malformed CSV is refused before the save is
  // read or locked.
  if (auto problem = exchange::parseTableCsv(book, page, document, rows)) {
    env.err << "import: " << *input << problem->message << "\n";
    return kBadInput;
  }

  // Declared at function level so that it lives until applyAndSave has returned.
  container::FileLock lock;
  // An exit code comes back only on failure; an empty result means go on.
  if (const auto failed = openForEditing("import", parsed, book, lock, env)) return *failed;
  // Every line is checked before anything changes.
  std::vector<PlannedCell> planned;
  if (auto problem = exchange::planTableImport(book, page, rows, planned)) {
    env.err << "import: " << *input << problem->message << "\n";
    return kBadInput;
  }

  return applyAndSave("import", parsed, book, planned, env);
}

}  // namespace cli
