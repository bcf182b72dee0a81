#include "exchange/table_csv.h"

#include <algorithm>
#include <map>

#include "container/error_message.h"
#include "views/record_order.h"

namespace exchange {

namespace {

// Columns a page shows: a table that is only located has none of its own.
int shownColumns(const workbook::Workbook& book, int page) {
  return container::infoOf(container::tableOfPage(page)).decoded ? book.grid(page).columnCount() : 1;
}

// Grid column of each header field (-1 for the row-number column). Titles
// may be in either language. A title the table shows twice maps its n-th
// appearance in the header to its n-th column. A column named twice, in
// one language or in both, could be read either way and is refused.
container::ErrorMessage mapHeader(const tables::Table* table, int columns, const CsvRow& header,
                                  std::vector<int>& columnOf, int& rowNumberField) {
  std::map<int, std::size_t> fieldOfColumn;
  rowNumberField = -1;
  if (std::none_of(header.begin(), header.end(), [](const std::string& t) { return tables::isRowNumberTitle(t); })) {
    return std::string("the header has no \"序号\" column");
  }
  const auto field = [](std::size_t i) { return "field " + std::to_string(i + 1); };
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& title = header[i];
    if (tables::isRowNumberTitle(title)) {
      if (rowNumberField >= 0) {
        return "\"" + title + "\" in " + field(i) + " of the header repeats the record number column of " +
               field(static_cast<std::size_t>(rowNumberField));
      }
      rowNumberField = static_cast<int>(i);
      columnOf.push_back(-1);
      continue;
    }
    const std::vector<int> titled = columns > 1 && table ? tables::columnsTitled(*table, title) : std::vector<int>{};
    if (titled.empty()) return "unknown column title \"" + title + "\" in " + field(i) + " of the header";
    const auto free = std::find_if(titled.begin(), titled.end(), [&](int c) { return !fieldOfColumn.count(c); });
    if (free == titled.end()) {
      return "\"" + title + "\" in " + field(i) + " of the header names a column that " +
             field(fieldOfColumn[titled.back()]) + " already names";
    }
    fieldOfColumn[*free] = i;
    columnOf.push_back(*free);
  }
  return std::nullopt;
}

DocumentProblem atLine(std::size_t line, const std::string& message) {
  return {" line " + std::to_string(line) + ": " + message};
}

}  // namespace

std::string tableCsv(const workbook::Workbook& book, int page, tables::TitleLanguage titles) {
  const views::Grid& grid = book.grid(page);
  const int columns = shownColumns(book, page);
  std::string document = "\xEF\xBB\xBF";
  CsvRow header{std::string(tables::rowNumberTitle(titles))};
  const tables::Table* shown = book.tableOf(page);
  for (int c = 1; c < columns; ++c)
    header.emplace_back(tables::titleOf(shown->columns[static_cast<std::size_t>(c - 1)], titles));
  document += csvLine(header);
  CsvRow fields;
  // One line per record in record order, however the page is sorted.
  for (int r : views::rowsInRecordOrder(grid)) {
    fields.clear();
    for (int c = 0; c < columns; ++c) fields.push_back(grid.cell(r, c));
    document += csvLine(fields);
  }
  return document;
}

std::optional<DocumentProblem> parseTableCsv(const workbook::Workbook& book, int page, std::string_view document,
                                             std::vector<CsvRow>& rows) {
  // A header may name a column twice at most a few times over. A line a
  // record the table can hold, each once, and some blank lines: a file of
  // far more lines is no export of the page, and is refused as soon as the
  // reading passes that many, before it is all taken apart.
  const std::size_t maxFields = static_cast<std::size_t>(book.grid(page).columnCount()) + 16;
  const std::size_t maxRows = 2 * container::infoOf(container::tableOfPage(page)).capacity + 64;
  if (auto error = parseCsv(document, rows, maxFields, maxRows)) return atLine(error->line, error->message);
  if (rows.empty()) return DocumentProblem{" is empty; it needs at least a header line"};
  return std::nullopt;
}

std::optional<DocumentProblem> planTableImport(const workbook::Workbook& book, int page,
                                               const std::vector<CsvRow>& rows, std::vector<PlannedCell>& planned) {
  const views::Grid& grid = book.grid(page);
  std::vector<int> columnOf;
  int rowNumberField = -1;
  if (auto error = mapHeader(book.tableOf(page), shownColumns(book, page), rows.front(), columnOf, rowNumberField))
    return atLine(1, *error);

  // Row of each record number as the grid holds it now.
  std::map<std::string, int> rowOfRecord;
  for (int r = 1; r < grid.rowCount(); ++r) rowOfRecord[grid.cell(r, 0)] = r;

  std::vector<PlannedCell> cells;
  std::map<std::string, std::size_t> lineOfRecord;
  for (std::size_t line = 1; line < rows.size(); ++line) {
    const CsvRow& fields = rows[line];
    if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
    if (fields.size() != columnOf.size()) {
      return atLine(line + 1,
                    std::to_string(fields.size()) + " fields, but the header has " + std::to_string(columnOf.size()));
    }
    const std::string& record = fields[static_cast<std::size_t>(rowNumberField)];
    const auto found = rowOfRecord.find(record);
    if (found == rowOfRecord.end()) {
      return atLine(line + 1, "no record \"" + record + "\" in table " +
                                  std::string(container::infoOf(container::tableOfPage(page)).tab));
    }
    if (const auto [first, fresh] = lineOfRecord.emplace(record, line + 1); !fresh) {
      return DocumentProblem{" lines " + std::to_string(first->second) + " and " + std::to_string(line + 1) +
                             " both name record \"" + record + "\""};
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const int column = columnOf[f];
      if (column < 0) continue;
      std::string current = grid.cell(found->second, column);
      if (fields[f] == current) continue;
      cells.push_back({page, found->second, column, record, grid.cell(0, column), fields[f]});
    }
  }
  planned = std::move(cells);
  return std::nullopt;
}

std::optional<RefusedCell> firstRefusedCell(const std::vector<PlannedCell>& planned) {
  for (const PlannedCell& cell : planned) {
    if (const auto problem = cellTextProblem(cell.text)) return RefusedCell{&cell, *problem};
  }
  return std::nullopt;
}

}  // namespace exchange
