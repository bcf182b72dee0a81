#pragma once
// One page of a save as CSV: written with a header of titles (in either
// language) and a line per record, and read back into the cells it would
// change. Reading checks the whole document (its header, field counts and
// record numbers) before anything is changed, so that a file that does not
// fit changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv.h"
#include "exchange/csv_input.h"
#include "tables/titles.h"
#include "workbook/workbook.h"

namespace exchange {

// The page as a UTF-8 document with a byte order mark: the header, then the
// record lines in record order. A table that is only located gives its
// record numbers alone.
std::string tableCsv(const workbook::Workbook& book, int page, tables::TitleLanguage titles);

// What every export of a page holds, the CSV and the XLSX alike: the
// header's titles (its first the record number's) and the grid rows of the
// records, in record order.
CsvRow tableHeader(const workbook::Workbook& book, int page, tables::TitleLanguage titles);
std::vector<int> tableRows(const workbook::Workbook& book, int page);

// A cell a document changes: its grid row and column, the record number
// and title it was found by, and the text to put there.
struct PlannedCell {
  int page = 0, row = 0, column = 0;
  std::string recordText, title, text;
};

// What is wrong with a document, worded to follow its file name: " line 3:
// 5 fields, but the header has 7", " is empty; it needs at least a header
// line".
struct DocumentProblem {
  std::string message;
};

// Parses a document meant for the page. A row far wider than the page is
// no export of it.
std::optional<DocumentProblem> parseTableCsv(const workbook::Workbook& book, int page, std::string_view document,
                                             std::vector<CsvRow>& rows);

// How the rows of a sheet find their records: by "序号", or by the record's
// own key as `diff --match name` pairs records (players by 姓 + 名, then
// 出生年/月/日 where names repeat; the league tables that have a key by
// theirs), so that a sheet kept outside any save needs no "序号".
enum class ImportMatch { Record, Name };

// A row of a sheet matched by name that names no record, or several: it is
// reported and left alone, never guessed.
struct UnplacedRow {
  std::size_t line = 0;              // 1-based, the header being line 1
  std::string key;                   // the key's texts, blank-separated
  std::vector<std::string> records;  // the records it could be; empty: none
};

// The cells whose text the parsed rows would change on the open page. By
// name, the rows that find no one record go to `unplaced`.
std::optional<DocumentProblem> planTableImport(const workbook::Workbook& book, int page,
                                               const std::vector<CsvRow>& rows, std::vector<PlannedCell>& planned,
                                               ImportMatch match = ImportMatch::Record,
                                               std::vector<UnplacedRow>* unplaced = nullptr);

// Whether the page has a key of its own to match by name.
bool matchesByName(int page);

// A planned cell whose text cannot be taken as it stands (a NUL byte, bytes
// that are not UTF-8): the cell, as the file named it, and why.
struct RefusedCell {
  const PlannedCell* cell = nullptr;
  CellTextProblem problem;
};

// The first such cell of the plan, in the file's order, or nothing.
std::optional<RefusedCell> firstRefusedCell(const std::vector<PlannedCell>& planned);

}  // namespace exchange
