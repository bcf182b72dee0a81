#pragma once
// The rows of a sheet meant for a page: a CSV, or a sheet of an XLSX
// workbook, told by the content whatever the file's name, so that the
// command line and the window read either the same way.
#include <optional>
#include <string>
#include <vector>

#include "container/error_message.h"
#include "exchange/csv.h"
#include "workbook/workbook.h"

namespace exchange {

// Reads `document` into `rows`. A workbook gives the sheet `sheet` names
// (a sheet's name, or a table by its slug, whose tab texts name its sheet
// in a workbook of every table), else the sheet named by the page's tab
// text, else its first; `sheetRead` says which. The problem, worded to
// follow the file's name, when the document is neither.
container::ErrorMessage readTableInput(const workbook::Workbook& book, int page, const std::string& document,
                                       const std::optional<std::string>& sheet, std::vector<CsvRow>& rows,
                                       std::optional<std::string>& sheetRead);

}  // namespace exchange
