#pragma once
// "导出当前表…", "导入到当前表…" and "导出全部表…": the CSV files and XLSX
// workbooks of corvane-cli export and import, written and read by the same
// code, from and into the open save. An import changes cells through their
// checks as one change and saves nothing.
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "exchange/table_csv.h"

#include "tables/titles.h"
#include "workbook/workbook.h"

namespace shell {

// The file name a page's CSV is offered under: its command-line name.
QString csvFileNameOf(int page);

// Writes the page's CSV to `path`, replacing any file there whole; the
// reason when it cannot.
std::optional<QString> writePageCsv(const workbook::Workbook& book, int page, const QString& path,
                                    tables::TitleLanguage titles);

// Whether `path` names an XLSX workbook to write (by its extension).
bool isXlsxPath(const QString& path);

// Writes the pages as one XLSX workbook, a sheet a page, to `path` the same
// safe way; the reason when it cannot.
std::optional<QString> writeTablesXlsx(const workbook::Workbook& book, std::span<const int> pages, const QString& path,
                                       tables::TitleLanguage titles);

struct PageImport {
  std::vector<exchange::PlannedCell> cells;     // the texts to type, each through its cell's check
  std::vector<exchange::UnplacedRow> unplaced;  // by name: the rows that found no one record
  QString problem;                              // why nothing is imported
};

// Reads a CSV or an XLSX workbook (told by its content; of a workbook the
// sheet named by the page's tab text, else the first) and plans the texts
// it puts into the cells, its rows finding their records by 序号 or by
// name. A file that does not fit the page plans nothing; the caller types
// the planned texts through the workbook.
PageImport planPageImport(const workbook::Workbook& book, int page, const QString& path, exchange::ImportMatch match);

}  // namespace shell
