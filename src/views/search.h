#pragma once
// The two-term row search of the tool bar, and the typed-text rule of its
// column choosers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "views/grid.h"

namespace views {

// A chooser item index and a search text. Item 0 of a chooser is the empty
// item (no criterion), item 1 is "序号" (grid column 0), item k + 1 is grid
// column k.
struct SearchCriterion {
  int chooserIndex = 0;
  std::string text;
  bool active() const { return chooserIndex > 0 && !text.empty(); }
  int column() const { return chooserIndex - 1; }
};

enum class SearchDirection { Down, Up };

struct SearchRequest {
  SearchCriterion first;
  SearchCriterion second;
  SearchDirection direction = SearchDirection::Down;
  // "区分大小写": unchecked lets ASCII letters match either case.
  bool caseSensitive = true;
};

// True when `needle` occurs in `haystack` starting on a character boundary.
bool textContains(std::string_view haystack, std::string_view needle, bool caseSensitive);

// "向下" / "向上": looks at the rows below (or above) the cursor row, up to
// the edge of the grid and without wrapping, never at the header row or a
// hidden row. A row is found when every active criterion's cell contains its text. The first
// row found becomes the cursor row; the cursor keeps its column (column 0
// when there was no cursor). Nothing changes when no criterion is active or
// no row matches.
std::optional<int> findRow(Grid& grid, const SearchRequest& request);

// Typing into a chooser: the first item from the top that contains the typed
// text, or nothing (the selection stays) when the text is empty or no item
// contains it.
std::optional<int> chooserItemFor(const std::vector<std::string>& items, std::string_view typed, bool caseSensitive);

}  // namespace views
