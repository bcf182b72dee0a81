#pragma once
// "导出当前表…", "导入到当前表…" and "导出全部表…": the CSV files of
// corvane-cli export and import, written and read by the same code, from
// and into the open save. An import changes cells through their checks as
// one change and saves nothing.
#include <QString>
#include <optional>
#include <vector>

#include "tables/titles.h"
#include "workbook/workbook.h"

namespace shell {

// The file name a page's CSV is offered under: its command-line name.
QString csvFileNameOf(int page);

// Writes the page's CSV to `path`, replacing any file there whole; the
// reason when it cannot.
std::optional<QString> writePageCsv(const workbook::Workbook& book, int page, const QString& path,
                                    tables::TitleLanguage titles);

struct PageImport {
  std::vector<workbook::CellText> cells;  // the texts to type, each through its cell's check
  QString problem;                        // why nothing is imported
};

// Reads a CSV of the page and plans the texts it puts into the cells. A
// file that does not fit the page plans nothing; the caller types the
// planned texts through the workbook.
PageImport planPageCsv(const workbook::Workbook& book, int page, const QString& path);

}  // namespace shell
