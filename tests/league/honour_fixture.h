#pragma once
// An open sample save for the tests of the lineups, records, awards, draft
// plan, team-versus-team records, hall of fame and matchups: the file can
// be crafted byte by byte, reopened, edited and rebuilt.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "container/codec.h"
#include "container/table_directory.h"
#include "league_fixture.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace honour_test {

using container::Bytes;
using container::TableId;

inline constexpr TableId kHonourTables[] = {TableId::Lineups,   TableId::Records,     TableId::Awards,
                                            TableId::DraftPlan, TableId::TeamRecords, TableId::HallOfFame,
                                            TableId::Matchups};
using league_test::kTeamRecordSize;

inline Bytes sampleBytes(sample::Scale scale = sample::Scale::Small,
                         container::SaveKind kind = container::SaveKind::Roster, std::uint64_t seed = 7) {
  return league_test::sampleBytes(scale, kind, seed);
}

inline std::uint32_t wordAt(const Bytes& bytes, std::size_t position) { return container::readWord(bytes, position); }
inline float realAt(const Bytes& bytes, std::size_t position) {
  const std::uint32_t bits = wordAt(bytes, position);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
inline std::uint32_t realBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

using SampleBook = league_test::OpenedSample;

}  // namespace honour_test
