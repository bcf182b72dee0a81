#pragma once
// The hall of fame: one retired player per record (names, position,
// portrait, retirement year, career totals, honour counts and seven
// unnamed fields), with five column groups the user shows or hides.
#include <span>
#include <string>
#include <string_view>

#include "views/grid.h"

namespace league {

// A run of columns one filter check box shows (width 80) or hides (0).
struct HallOfFameGroup {
  std::string_view boxName;  // check box control name
  std::string_view text;     // check box text
  int firstColumn = 0;
  int lastColumn = 0;
};

inline constexpr std::string_view kHallOfFameFilterBox = "名人堂_列筛选分组框";
inline constexpr std::string_view kHallOfFameFilterLabel = "列筛选";
inline constexpr int kHallOfFameShownWidth = 80;

std::span<const HallOfFameGroup> hallOfFameGroups();

// The click of group `group` (an index into hallOfFameGroups()); `shown`
// is the check box's new state. Other columns keep their widths.
void applyHallOfFameFilter(views::Grid& grid, int group, bool shown);

}  // namespace league
