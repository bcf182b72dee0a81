/*
 * Turns the bytes of a CSV or an XLSX workbook into the rows of a sheet meant for one page. The
 * content picks the path: bytes without a ZIP signature go to parseTableCsv, the rest to readXlsx
 * with a request built from the page's table. A workbook's rows and sheet name are handed over
 * only once it was read in full.
 */
#include "exchange/table_input.h"

#include <algorithm>

#include "container/table_directory.h"
#include "exchange/table_csv.h"
#include "exchange/xlsx_input.h"

namespace exchange {

container::ErrorMessage readTableInput(const workbook::Workbook& book, int page, const std::string& document,
                                       const std::optional<std::string>& sheet, std::vector<CsvRow>& rows,
                                       std::optional<std::string>& sheetRead) {
  sheetRead.reset();
  if (!looksLikeZip(document)) {
    if (sheet) return std::string(": --sheet is for an XLSX workbook, and this is a CSV");
    if (auto problem = parseTableCsv(book, page, document, rows)) return problem->message;
    return std::nullopt;
  }
  const container::TableInfo& info = container::infoOf(container::tableOfPage(page));
  XlsxRequest request;
  request.preferred = {std::string(info.tab), std::string(info.tabEn)};
  if (sheet) {
    std::vector<std::string> names;
    const auto table = container::findTable(*sheet);
    // A sheet that really has this name wins over a table's slug. When the names cannot be read,
    // the text goes on as a sheet's name and readXlsx reports the problem.
    if (table && !xlsxSheetNames(document, names) && std::find(names.begin(), names.end(), *sheet) == names.end()) {
      const container::TableInfo& named = container::infoOf(*table);
      request.preferred = {std::string(named.tab), std::string(named.tabEn)};
    } else {
      request.sheet = sheet;
    }
  }
  // A sheet of far more rows or columns is no export of the table.
  request.maxRows = 2 * info.capacity + 64;
  request.maxColumns = static_cast<std::size_t>(book.grid(page).columnCount()) + 16;
  XlsxInput input;
  if (auto problem = readXlsx(document, request, input)) return problem;
  sheetRead = std::move(input.sheet);
  rows = std::move(input.rows);
  return std::nullopt;
}

}  // namespace exchange
