#pragma once
// A sheet of an XLSX workbook (Excel's, LibreOffice Calc's, openpyxl's)
// read into rows of cell texts, the same rows a CSV gives, so that an
// import checks and reports it exactly as a CSV. Shared and inline strings
// are texts, numbers their shortest text (whole numbers without ".0"),
// booleans 1 and 0, a formula its cached value. No column of the game's
// tables is a date, so a date-formatted number is refused with its sheet,
// row and column rather than read as the day count a sheet stores.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/error_message.h"
#include "exchange/csv.h"

namespace exchange {

struct XlsxRequest {
  // The sheet to read; when not given, the first sheet whose name is one
  // of `preferred` (a table's tab texts), else the first sheet.
  std::optional<std::string> sheet;
  std::vector<std::string> preferred;
  // A sheet of more rows or columns is no export of the table.
  std::size_t maxRows = static_cast<std::size_t>(-1);
  std::size_t maxColumns = static_cast<std::size_t>(-1);
};

struct XlsxInput {
  std::string sheet;  // the sheet read
  std::vector<CsvRow> rows;
};

// Whether the bytes start as a ZIP archive does (an XLSX workbook, or
// something else packed).
bool looksLikeZip(std::string_view bytes);

// Reads the sheet; the reason, in English and worded to follow the file's
// name (": it is no XLSX workbook"), when it cannot.
container::ErrorMessage readXlsx(std::string_view bytes, const XlsxRequest& request, XlsxInput& input);

// The sheets of a workbook, in order (for the window's choice).
container::ErrorMessage xlsxSheetNames(std::string_view bytes, std::vector<std::string>& names);

}  // namespace exchange
