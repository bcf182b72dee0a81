#pragma once
// The 29 table pages in tab order and the object names of their widgets.
// Tab texts come from the table directory and the filter boxes' check boxes
// from the table values, so a page and its table can never disagree.
#include <QString>

namespace shell {

struct PageEntry {
  int page;              // 1-based, the grid's tag
  const char* gridName;  // object name of the page's grid
};

const PageEntry& pageAt(int page);
// The page's name as the core has it, in Chinese: part of object names.
QString tabTextOf(int page);
// The page's name in the interface language, for its tab.
QString tabCaptionOf(int page);
// Name of the page's column-filter box, e.g. "球员0_列筛选分组框".
QString filterBoxNameOf(int page);
// Name of the check box of the page's column group `group` (0-based, in the
// order of the table's groups), e.g. "球员3_能力", "名人堂_名称", "球馆_参数".
QString groupBoxNameOf(int page, int group);

}  // namespace shell
