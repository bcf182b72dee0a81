#pragma once
// Pages of a save as one XLSX workbook, a sheet a page named by its tab
// text: a bold header row kept in sight, columns as wide as their texts,
// the same cell texts as the CSV (a number column's numbers as numbers, so
// that a sheet sorts and sums them) and each column's check inside the
// sheet: a data validation of whole numbers, decimals or a list of the few
// values allowed, with an input message naming them, so that a typo is
// stopped in Excel or Calc before it reaches the save. Written with
// libxlsxwriter.
#include <optional>
#include <span>
#include <string>

#include "container/error_message.h"
#include "tables/titles.h"
#include "workbook/workbook.h"

namespace exchange {

// The workbook's bytes in `out`; the reason in English when it cannot be
// made (a temporary file that cannot be written).
container::ErrorMessage tablesXlsx(const workbook::Workbook& book, std::span<const int> pages,
                                   tables::TitleLanguage titles, std::string& out);

// The text of a column's allowed values, as the input message shows it
// ("整数 0…99", "Whole number 0…99", "0, 1, 2"); empty for a column
// without a check.
std::string allowedValuesText(const workbook::Workbook& book, int page, int column, tables::TitleLanguage language);

}  // namespace exchange
