#pragma once
// Why a check did not keep a typed text as typed, said in the interface
// language: the user sees their value change or vanish and deserves the
// rule, not only the result.
#include <QString>
#include <string>

#include <QStringList>
#include <vector>

#include "tables/table_engine.h"
#include "views/cell_check.h"
#include "workbook/workbook.h"

namespace shell {

// The rule that made `result` of `typed` in a column with these bounds;
// empty for an accepted text.
QString checkReason(const tables::Column& column, const tables::ColumnBounds& bounds, const std::string& typed,
                    views::CheckResult result);

// One status line per cell of a change that a check did not keep as typed,
// with the column's title: "(12,7) 能力.扣篮: 127 超出范围 0…99，已恢复为 60".
QStringList checkLines(const workbook::Workbook& book, int page, const std::vector<workbook::CheckNote>& notes);

}  // namespace shell
