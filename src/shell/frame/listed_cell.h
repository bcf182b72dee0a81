#pragma once
// A cell of the open save named so that it is found again after a sort: by
// its page, its record number and its column. The lists of a comparison or
// a check hold these, and the window moves its cursor to one.
#include <QString>

namespace shell {

struct ListedCell {
  int page = 0;
  QString record;  // "序号"
  int column = 0;  // 0: the record as a whole
};

}  // namespace shell
