#include "views/search.h"

#include <algorithm>

namespace views {

namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Cell texts are UTF-8. A UTF-8 needle can only match at the start of a
// character, and since GBK maps characters one to one, a byte match in UTF-8
// is exactly a match of the GBK bytes that starts on a GBK character: a
// needle never matches the tail of a two-byte character. Working in UTF-8
// also keeps apart characters that GBK lacks, which would all read the same
// in GBK. ASCII bytes occur in UTF-8 only as ASCII characters, so folding
// them never touches a Chinese character.
bool textContains(std::string_view haystack, std::string_view needle, bool caseSensitive) {
  if (caseSensitive) return haystack.find(needle) != std::string_view::npos;
  const auto found = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                                 [](char a, char b) { return foldAscii(a) == foldAscii(b); });
  return found != haystack.end() || needle.empty();
}

std::optional<int> findRow(Grid& grid, const SearchRequest& request) {
  const SearchCriterion* criteria[2] = {nullptr, nullptr};
  int active = 0;
  if (request.first.active()) criteria[active++] = &request.first;
  if (request.second.active()) criteria[active++] = &request.second;
  if (active == 0) return std::nullopt;

  const int startRow = std::max(grid.cursorRow(), 0);
  const int step = request.direction == SearchDirection::Down ? 1 : -1;
  // A number cell's text is written into a buffer on the stack, a text
  // cell's read where it lies: no row searched makes a copy.
  char buffer[kCellTextBuffer];
  for (int r = startRow + step; r >= 1 && r < grid.rowCount(); r += step) {
    // A row the filter hides is never found: the cursor stays on rows shown.
    if (grid.rowHidden(r)) continue;
    bool matches = true;
    for (int i = 0; i < active && matches; ++i) {
      matches = textContains(grid.cellView(r, criteria[i]->column(), buffer), criteria[i]->text, request.caseSensitive);
    }
    if (matches) {
      grid.setCursor(r, std::max(grid.cursorColumn(), 0));
      return r;
    }
  }
  return std::nullopt;
}

std::optional<int> chooserItemFor(const std::vector<std::string>& items, std::string_view typed, bool caseSensitive) {
  if (typed.empty()) return std::nullopt;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (textContains(items[i], typed, caseSensitive)) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace views
