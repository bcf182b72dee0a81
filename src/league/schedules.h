#pragma once
// What the schedule tables' rules and samples share.
#include <cstdint>

namespace league {

// The largest start time a record holds, in minutes after midnight.
inline constexpr std::int64_t kLatestStartMinutes = 2047;

}  // namespace league
