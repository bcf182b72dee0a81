#pragma once
// What the comparison and the check windows list, as entries of a
// CellListDialog in the interface language.
#include "compare/save_check.h"
#include "compare/save_diff.h"
#include "shell/frame/cell_list_dialog.h"
#include "workbook/workbook.h"

namespace shell {

// A long list would only freeze the window; the summary says how many more.
inline constexpr int kListedEntryLimit = 10000;

QStringList differenceHeaders();
// Lists the differences; returns how many there are in all.
int listDifferences(CellListDialog& window, const workbook::Workbook& book, const compare::SaveDifference& difference);

QStringList findingHeaders();
void listFindings(CellListDialog& window, const workbook::Workbook& book, const compare::CheckReport& report);

// Why a save cannot be compared with the open one.
QString comparisonErrorText(const compare::NotComparable& why);
// A finding with its facts (the table aimed at, the byte, the text the
// check would make), as its entry's tip says it.
QString findingDetail(const compare::Finding& finding);

}  // namespace shell
