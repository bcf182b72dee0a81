#include <algorithm>
#include <map>

#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/csv.h"
#include "cli/csv_input.h"
#include "cli/table_argument.h"
#include "tables/titles.h"
#include "workbook/workbook.h"

namespace cli {

namespace {

// Grid column of each header field (-1 for the row-number column). Titles
// may be in either language. A title the table shows twice maps its n-th
// appearance in the header to its n-th column.
std::optional<std::string> mapHeader(const tables::Table& table, int columns, const CsvRow& header,
                                     std::vector<int>& columnOf, int& rowNumberField) {
  std::map<std::string, std::size_t> used;
  rowNumberField = -1;
  if (std::none_of(header.begin(), header.end(), [](const std::string& t) { return tables::isRowNumberTitle(t); })) {
    return std::string("the header has no \"序号\" column");
  }
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& title = header[i];
    if (tables::isRowNumberTitle(title) && rowNumberField < 0) {
      rowNumberField = static_cast<int>(i);
      columnOf.push_back(-1);
      continue;
    }
    // A table shown without its columns takes none.
    const std::vector<int> titled = columns > 1 ? tables::columnsTitled(table, title) : std::vector<int>{};
    const std::size_t n = used[title]++;
    if (n >= titled.size()) {
      return "unknown column title \"" + title + "\" in field " + std::to_string(i + 1) + " of the header";
    }
    columnOf.push_back(titled[n]);
  }
  return std::nullopt;
}

}  // namespace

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
  if (auto error = readCsvInput(*input, document)) {
    env.err << "import: " << *error << "\n";
    return kBadInput;
  }
  workbook::Workbook book;
  // A header may name a column twice at most a few times over; a row far
  // wider than the table is no export of it.
  const std::size_t maxFields = static_cast<std::size_t>(book.grid(container::pageOf(*table)).columnCount()) + 16;
  std::vector<CsvRow> rows;
  if (auto error = parseCsv(document, rows, maxFields)) {
    env.err << "import: " << *input << " line " << error->line << ": " << error->message << "\n";
    return kBadInput;
  }
  if (rows.empty()) {
    env.err << "import: " << *input << " is empty; it needs at least a header line\n";
    return kBadInput;
  }

  container::FileLock lock;
  if (const auto failed = openForEditing("import", parsed, book, lock, env)) return *failed;
  const int page = container::pageOf(*table);
  const views::Grid& grid = book.grid(page);
  const int columns = container::infoOf(*table).decoded ? grid.columnCount() : 1;

  std::vector<int> columnOf;
  int rowNumberField = -1;
  if (auto error = mapHeader(*book.tableOf(page), columns, rows.front(), columnOf, rowNumberField)) {
    env.err << "import: " << *input << " line 1: " << *error << "\n";
    return kBadInput;
  }

  // Row of each record index as the grid holds it after Open.
  std::map<std::string, int> rowOfRecord;
  for (int r = 1; r < grid.rowCount(); ++r) rowOfRecord[grid.cell(r, 0)] = r;

  // Check the whole file before changing anything.
  std::vector<PlannedCell> planned;
  std::map<std::string, std::size_t> lineOfRecord;
  for (std::size_t line = 1; line < rows.size(); ++line) {
    const CsvRow& fields = rows[line];
    if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
    if (fields.size() != columnOf.size()) {
      env.err << "import: " << *input << " line " << line + 1 << ": " << fields.size() << " fields, but the header has "
              << columnOf.size() << "\n";
      return kBadInput;
    }
    const std::string& record = fields[static_cast<std::size_t>(rowNumberField)];
    auto found = rowOfRecord.find(record);
    if (found == rowOfRecord.end()) {
      env.err << "import: " << *input << " line " << line + 1 << ": no record \"" << record << "\" in table "
              << container::infoOf(*table).tab << "\n";
      return kBadInput;
    }
    if (const auto [first, fresh] = lineOfRecord.emplace(record, line + 1); !fresh) {
      env.err << "import: " << *input << " lines " << first->second << " and " << line + 1 << " both name record \""
              << record << "\"\n";
      return kBadInput;
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const int column = columnOf[f];
      if (column < 0 || fields[f] == grid.cell(found->second, column)) continue;
      planned.push_back({page, found->second, column, record, grid.cell(0, column), fields[f]});
    }
  }

  return applyAndSave("import", parsed, book, planned, env);
}

}  // namespace cli
