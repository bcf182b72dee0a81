#pragma once
// The check boxes of a page's column-filter box: one per column group.
#include <QString>
#include <vector>

namespace shell {

struct FilterGroup {
  QString name;         // object name of the check box, e.g. "球员3_能力"
  QString text;         // its Chinese caption, the key of its translation
  int firstColumn = 0;  // first grid column of the group
  int columnCount = 0;  // 0: a box that changes nothing (undecoded tables)
};

// The groups of a page in box order; empty for a page without a filter box.
std::vector<FilterGroup> filterGroupsOf(int page);

// Column width of a shown column of a filtered group.
inline constexpr int kShownGroupColumnWidth = 80;

}  // namespace shell
