#pragma once
// What typing a text into a cell would do, as a preview lists it before
// anything changes ("应用补丁…", "导入到当前表…"): the cell's text now, and
// whether the column's check takes the text ("会修改"), takes it in its own
// form ("会改为“x”") or puts the cell back ("会被退回").
#include <QString>
#include <string>

#include "workbook/workbook.h"

namespace shell {

struct TypingPreview {
  QString now;  // the cell's text before
  bool changes = false;
  QString outcome;  // "会修改", "会改为“x”" or "会被退回"
};

TypingPreview previewTyping(const workbook::Workbook& book, int page, int row, int column, const std::string& text);

}  // namespace shell
