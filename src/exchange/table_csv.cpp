#include "exchange/table_csv.h"

#include <algorithm>
#include <map>

#include "compare/record_match.h"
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
                                  std::vector<int>& columnOf, int& rowNumberField, bool needsRowNumber) {
  std::map<int, std::size_t> fieldOfColumn;
  rowNumberField = -1;
  if (needsRowNumber &&
      std::none_of(header.begin(), header.end(), [](const std::string& t) { return tables::isRowNumberTitle(t); })) {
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

CsvRow tableHeader(const workbook::Workbook& book, int page, tables::TitleLanguage titles) {
  CsvRow header{std::string(tables::rowNumberTitle(titles))};
  const tables::Table* shown = book.tableOf(page);
  for (int c = 1; c < shownColumns(book, page); ++c)
    header.emplace_back(tables::titleOf(shown->columns[static_cast<std::size_t>(c - 1)], titles));
  return header;
}

std::vector<int> tableRows(const workbook::Workbook& book, int page) {
  // In record order, however the page is sorted.
  return views::rowsInRecordOrder(book.grid(page));
}

std::string tableCsv(const workbook::Workbook& book, int page, tables::TitleLanguage titles) {
  const views::Grid& grid = book.grid(page);
  std::string document = "\xEF\xBB\xBF";
  const CsvRow header = tableHeader(book, page, titles);
  document += csvLine(header);
  const int columns = static_cast<int>(header.size());
  CsvRow fields;
  for (int r : tableRows(book, page)) {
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

namespace {

// Finds the record a row of a sheet names, by its record number or by the
// page's key.
class RecordFinder {
 public:
  RecordFinder(const views::Grid& grid, int page, ImportMatch match, const std::vector<int>& columnOf,
               int rowNumberField)
      : grid_(grid), match_(match), rowNumberField_(rowNumberField) {
    if (match_ == ImportMatch::Record) {
      for (int r = 1; r < grid.rowCount(); ++r) rowOfRecord_[grid.cell(r, 0)] = r;
      return;
    }
    const compare::RecordKey key = compare::recordKeyOf(page);
    const auto fieldOf = [&](int column) {
      const auto at = std::find(columnOf.begin(), columnOf.end(), column);
      return at == columnOf.end() ? -1 : static_cast<int>(at - columnOf.begin());
    };
    for (int column : key.primaryColumns) primary_.push_back({column, fieldOf(column)});
    for (int column : key.tieColumns) {
      if (const int field = fieldOf(column); field >= 0) tie_.push_back({column, field});
    }
    for (int r = 1; r < grid.rowCount(); ++r) rowsOfName_[joined(grid, r, primary_)].push_back(r);
  }

  // The key columns the header lacks, for the message that refuses it.
  std::vector<std::string> missingKeyTitles() const {
    std::vector<std::string> missing;
    for (const KeyColumn& key : primary_)
      if (key.field < 0) missing.push_back(grid_.cell(0, key.column));
    return missing;
  }

  // The record's grid row; 0 when none or several, with the candidates.
  int find(const CsvRow& fields, std::vector<int>& candidates) const {
    candidates.clear();
    if (match_ == ImportMatch::Record) {
      const auto found = rowOfRecord_.find(fields[static_cast<std::size_t>(rowNumberField_)]);
      if (found == rowOfRecord_.end()) return 0;
      candidates.push_back(found->second);
      return found->second;
    }
    const auto named = rowsOfName_.find(joined(fields, primary_));
    if (named == rowsOfName_.end()) return 0;
    for (int row : named->second) {
      const bool born = std::all_of(tie_.begin(), tie_.end(), [&](const KeyColumn& key) {
        return grid_.cell(row, key.column) == fields[static_cast<std::size_t>(key.field)];
      });
      // Birth dates tell apart only players whose names repeat.
      if (born || named->second.size() == 1) candidates.push_back(row);
    }
    return candidates.size() == 1 ? candidates.front() : 0;
  }

  // What the row is known by: its record number, or its key's texts.
  std::string keyOf(const CsvRow& fields) const {
    if (match_ == ImportMatch::Record) return fields[static_cast<std::size_t>(rowNumberField_)];
    std::string key;
    for (const std::vector<KeyColumn>* part : {&primary_, &tie_}) {
      for (const KeyColumn& column : *part) {
        if (!key.empty()) key += ' ';
        key += fields[static_cast<std::size_t>(column.field)];
      }
    }
    return key;
  }

 private:
  struct KeyColumn {
    int column = 0, field = -1;
  };
  // One text of a key's fields that no two different keys share: each text
  // with its length before it.
  static void add(std::string& key, std::string_view text) {
    key += std::to_string(text.size());
    key += ':';
    key += text;
  }
  static std::string joined(const views::Grid& grid, int row, const std::vector<KeyColumn>& columns) {
    std::string key;
    for (const KeyColumn& column : columns) add(key, grid.cell(row, column.column));
    return key;
  }
  static std::string joined(const CsvRow& fields, const std::vector<KeyColumn>& columns) {
    std::string key;
    for (const KeyColumn& column : columns) add(key, fields[static_cast<std::size_t>(column.field)]);
    return key;
  }

  const views::Grid& grid_;
  ImportMatch match_;
  int rowNumberField_;
  std::map<std::string, int> rowOfRecord_;
  std::vector<KeyColumn> primary_, tie_;
  std::map<std::string, std::vector<int>> rowsOfName_;
};

}  // namespace

bool matchesByName(int page) { return !compare::recordKeyOf(page).empty(); }

std::optional<DocumentProblem> planTableImport(const workbook::Workbook& book, int page,
                                               const std::vector<CsvRow>& rows, std::vector<PlannedCell>& planned,
                                               ImportMatch match, std::vector<UnplacedRow>* unplaced) {
  const views::Grid& grid = book.grid(page);
  if (match == ImportMatch::Name && !matchesByName(page)) {
    return DocumentProblem{": table " + std::string(container::infoOf(container::tableOfPage(page)).slug) +
                           " has no key of its own to match by name; match it by \"序号\""};
  }
  std::vector<int> columnOf;
  int rowNumberField = -1;
  if (auto error = mapHeader(book.tableOf(page), shownColumns(book, page), rows.front(), columnOf, rowNumberField,
                             match == ImportMatch::Record))
    return atLine(1, *error);
  const RecordFinder finder(grid, page, match, columnOf, rowNumberField);
  if (const std::vector<std::string> missing = finder.missingKeyTitles(); !missing.empty()) {
    std::string titles;
    for (const std::string& title : missing) titles += (titles.empty() ? "\"" : ", \"") + title + "\"";
    return atLine(1, "the header lacks " + titles + ", which a match by name needs");
  }

  std::vector<PlannedCell> cells;
  std::vector<UnplacedRow> notPlaced;
  std::map<int, std::size_t> lineOfRow;
  std::vector<int> candidates;
  for (std::size_t line = 1; line < rows.size(); ++line) {
    const CsvRow& fields = rows[line];
    if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
    if (fields.size() != columnOf.size()) {
      return atLine(line + 1,
                    std::to_string(fields.size()) + " fields, but the header has " + std::to_string(columnOf.size()));
    }
    const int row = finder.find(fields, candidates);
    if (row == 0 && match == ImportMatch::Record) {
      return atLine(line + 1, "no record \"" + finder.keyOf(fields) + "\" in table " +
                                  std::string(container::infoOf(container::tableOfPage(page)).tab));
    }
    if (row == 0) {
      UnplacedRow missed{line + 1, finder.keyOf(fields), {}};
      for (int candidate : candidates) missed.records.push_back(grid.cell(candidate, 0));
      notPlaced.push_back(std::move(missed));
      continue;
    }
    const std::string record = grid.cell(row, 0);
    if (const auto [first, fresh] = lineOfRow.emplace(row, line + 1); !fresh) {
      return DocumentProblem{" lines " + std::to_string(first->second) + " and " + std::to_string(line + 1) +
                             " both name record \"" + record + "\""};
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const int column = columnOf[f];
      if (column < 0) continue;
      if (fields[f] == grid.cell(row, column)) continue;
      cells.push_back({page, row, column, record, grid.cell(0, column), fields[f]});
    }
  }
  planned = std::move(cells);
  if (unplaced) *unplaced = std::move(notPlaced);
  return std::nullopt;
}

std::optional<RefusedCell> firstRefusedCell(const std::vector<PlannedCell>& planned) {
  for (const PlannedCell& cell : planned) {
    if (const auto problem = cellTextProblem(cell.text)) return RefusedCell{&cell, *problem};
  }
  return std::nullopt;
}

}  // namespace exchange
