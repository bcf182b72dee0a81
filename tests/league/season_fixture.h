#pragma once
// A sample save opened in a Workbook for the tests of colleges, schedules,
// player statistics and the name lists: its bytes can be crafted before
// opening, and a save can be rebuilt in memory or written and reopened.
#include <gtest/gtest.h>

#include <string>

#include "container/codec.h"
#include "container/save_kind.h"
#include "container/table_directory.h"
#include "league_fixture.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace season_test {

using container::Bytes;
using container::TableId;

inline constexpr TableId kSchedules[] = {TableId::Schedule82, TableId::Schedule58, TableId::Schedule29,
                                         TableId::Schedule14, TableId::SchedulePreseason};
inline constexpr TableId kSeasonTables[] = {TableId::Colleges,    TableId::Schedule82, TableId::Schedule58,
                                            TableId::Schedule29,  TableId::Schedule14, TableId::SchedulePreseason,
                                            TableId::PlayerStats, TableId::FirstNames, TableId::LastNames};
inline constexpr TableId kLocatedTables[] = {TableId::Arenas,    TableId::Teams,   TableId::Staff,     TableId::Plays,
                                             TableId::TeamStats, TableId::Jerseys, TableId::HeadShapes};

inline Bytes seasonSample(sample::Scale scale = sample::Scale::Small,
                          container::SaveKind kind = container::SaveKind::Roster, std::uint64_t seed = 11) {
  return league_test::sampleBytes(scale, kind, seed);
}

using SeasonBook = league_test::OpenedSample;

// The bytes of one table of an image.
inline Bytes tableBytes(const Bytes& image, const container::TableRegion& region) {
  return Bytes(image.begin() + static_cast<std::ptrdiff_t>(region.start),
               image.begin() + static_cast<std::ptrdiff_t>(region.start + region.count * region.recordSize));
}

inline Bytes recordBytes(const Bytes& image, const container::TableRegion& region, std::size_t k) {
  const auto from = image.begin() + static_cast<std::ptrdiff_t>(region.start + k * region.recordSize);
  return Bytes(from, from + static_cast<std::ptrdiff_t>(region.recordSize));
}

// Image offset a pointer field at `position` aims at.
inline std::int64_t targetOf(const Bytes& image, std::size_t position) {
  return container::resolvePointer(image, position);
}

}  // namespace season_test
