#pragma once
// What the schedule tables' rules and samples share.
#include <cstdint>

namespace league {

// The largest start time a record holds, in minutes after midnight.
inline constexpr std::int64_t kLatestStartMinutes = 2047;

// The grid columns of a game's date: "年", "月" and "日".
inline constexpr int kYearColumn = 1;
inline constexpr int kMonthColumn = 2;
inline constexpr int kDayColumn = 3;

}  // namespace league
