// The byte names `verify` prints for a differing byte of a season record.
#include <gtest/gtest.h>

#include "league/colleges.h"
#include "league/names.h"
#include "league/player_stats.h"
#include "league/schedules.h"

namespace season_test {
namespace {

struct ByteName {
  std::string (*describe)(std::size_t);
  std::size_t offset;
  const char* expected;
};

TEST(SeasonLayout, EachRecordByteNamesTheColumnsStoredInIt) {
  const ByteName cases[] = {
      {league::describeCollegeByte, 0, "名称"},
      {league::describeCollegeByte, 5, ""},  // kept bytes belong to no column
      {league::describeCollegeByte, 12, "国籍编号/未知"},
      {league::describeCollegeByte, 17, "未知ID"},
      {league::describeScheduleByte, 0, "时/分/顺序"},
      {league::describeScheduleByte, 1, "时/分"},
      {league::describeScheduleByte, 3, "年/月"},
      {league::describeScheduleByte, 13, "(game marker)"},
      {league::describePlayerStatByte, 4, "球队2"},
      {league::describePlayerStatByte, 15, "投篮出手/全明星/未知2"},  // 投篮出手 ends at bit 24
      {league::describePlayerStatByte, 35, ""},
      {league::describeNameByte, 9, "唯一"},
      {league::describeNameByte, 14, ""},
  };
  for (const ByteName& c : cases) EXPECT_EQ(c.describe(c.offset), c.expected) << "offset " << c.offset;
}

}  // namespace
}  // namespace season_test
