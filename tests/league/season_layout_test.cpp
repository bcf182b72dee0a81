// The byte names `verify` prints for a differing byte of a season record.
#include <gtest/gtest.h>

#include "league/league_tables.h"
#include "tables/table_engine.h"

namespace season_test {
namespace {

struct ByteName {
  container::TableId table;
  std::size_t offset;
  const char* expected;
};

TEST(SeasonLayout, EachRecordByteNamesTheColumnsStoredInIt) {
  const ByteName cases[] = {
      {container::TableId::Colleges, 0, "名称"},
      {container::TableId::Colleges, 5, ""},  // kept bytes belong to no column
      {container::TableId::Colleges, 12, "国籍编号/未知"},
      {container::TableId::Colleges, 17, "未知ID"},
      {container::TableId::Schedule82, 0, "时/分/顺序"},
      {container::TableId::Schedule82, 1, "时/分"},
      {container::TableId::Schedule82, 3, "年/月"},
      {container::TableId::Schedule82, 13, "(game marker)"},
      {container::TableId::PlayerStats, 4, "球队2"},
      {container::TableId::PlayerStats, 15, "投篮出手/全明星/未知2"},  // 投篮出手 ends at bit 24
      {container::TableId::PlayerStats, 35, ""},
      {container::TableId::FirstNames, 9, "唯一"},
      {container::TableId::FirstNames, 14, ""},
  };
  for (const ByteName& c : cases)
    EXPECT_EQ(tables::describeByte(*league::leagueTable(c.table), c.offset), c.expected) << "offset " << c.offset;
}

}  // namespace
}  // namespace season_test
