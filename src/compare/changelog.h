#pragma once
// The differences of two saves as a changelog for people, in Markdown,
// ready to paste into a forum post: a section a page, a line a record,
// records named where the page has names ("姓 名: 技.三分 70 → 75, …"),
// new and removed records listed by name; titles in the chosen language.
#include <ostream>

#include "compare/save_diff.h"
#include "tables/titles.h"
#include "workbook/workbook.h"

namespace compare {

// A is the older save, B the newer; the difference is diffSaves(a, b).
void writeChangelog(std::ostream& out, const SaveDifference& difference, const workbook::Workbook& a,
                    const workbook::Workbook& b, tables::TitleLanguage language);

}  // namespace compare
