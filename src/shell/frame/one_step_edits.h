#pragma once
// Texts typed into cells of several pages at once (a merge, a patch), each
// through its column's check, kept as one step of the edit history.
#include <map>
#include <vector>

#include "shell/frame/edit_history.h"
#include "workbook/workbook.h"

namespace shell {

// Returns how many cells changed.
int editAsOneStep(workbook::Workbook& book, EditHistory& history,
                  const std::map<int, std::vector<workbook::CellText>>& textsOfPage);

}  // namespace shell
