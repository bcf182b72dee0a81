#pragma once
// The 29 table pages in tab order: each page's grid name and whether it has
// a column-filter box above its grid. Tab texts come from the table
// directory, so a page and its table can never disagree.
#include <QString>

namespace shell {

struct PageEntry {
  int page;              // 1-based, the grid's tag
  const char* gridName;  // object name of the page's grid
  bool hasColumnFilter;
};

const PageEntry& pageAt(int page);
// The page's name as the core has it, in Chinese: part of object names.
QString tabTextOf(int page);
// The page's name in the interface language, for its tab.
QString tabCaptionOf(int page);
// Name of the page's column-filter box, e.g. "球员0_列筛选分组框".
QString filterBoxNameOf(int page);

}  // namespace shell
