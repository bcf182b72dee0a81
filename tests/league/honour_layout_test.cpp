// The hall of fame's layout and bounds as data, and the
// column names `verify` gives record bytes of the seven tables.
#include <array>

#include "honour_fixture.h"
#include "league/league_tables.h"
#include "tables/table_engine.h"

namespace honour_test {
namespace {

using tables::FieldKind;

const tables::Table& hallOfFameTable() { return *league::leagueTable(TableId::HallOfFame); }

constexpr std::size_t kWords = 10;

// Bits of each aligned word a column covers, written where the storer puts them.
std::uint64_t maskOf(const tables::Column& c) {
  const std::uint64_t bits = c.field.bits >= 32 ? 0xFFFFFFFFull : ((1ull << c.field.bits) - 1);
  return bits << (8 * (c.field.offset % 4) + c.field.shift);
}

TEST(HonourHallOfFameLayout, EveryBitOfWords8To36BelongsToExactlyOneColumn) {
  std::array<std::uint64_t, kWords> seen{};
  for (const tables::Column& c : hallOfFameTable().columns) {
    if (c.kind != FieldKind::Integer) continue;
    const std::uint64_t mask = maskOf(c);
    ASSERT_LE(mask, 0xFFFFFFFFull) << c.title << " runs past its word";
    std::uint64_t& word = seen[c.field.offset / 4];
    EXPECT_EQ(word & mask, 0u) << c.title << " overlaps another column";
    word |= mask;
  }
  for (std::size_t w = 2; w < kWords; ++w) EXPECT_EQ(seen[w], 0xFFFFFFFFull) << "word " << 4 * w;
}

// The bounds agree with the field widths: a field's whole range can be
// entered, nothing beyond it ("未知8" and "未知9" take only 0).
TEST(HonourHallOfFameLayout, BoundsSpanEachFieldExactly) {
  const auto columns = hallOfFameTable().columns;
  ASSERT_EQ(columns.size(), 34u);
  for (int column = 3; column <= 34; ++column) {
    const tables::Column& c = columns[static_cast<std::size_t>(column - 1)];
    const tables::ColumnBounds bounds = tables::boundsOf(hallOfFameTable(), column, views::CheckContext{});
    if (c.field.bits == 32) {
      EXPECT_EQ(bounds.minimum, 0) << c.title;
      EXPECT_EQ(bounds.maximum, 0) << c.title;
      continue;
    }
    EXPECT_EQ(bounds.minimum, c.bias) << c.title;
    EXPECT_EQ(bounds.maximum - bounds.minimum, (std::int64_t{1} << c.field.bits) - 1) << c.title;
  }
}

struct ByteName {
  TableId table;
  std::size_t offset;
  const char* name;
};

TEST(HonourDescribeByte, NamesTheColumnOfARecordByte) {
  const ByteName cases[] = {
      {TableId::Lineups, 0, "球队"},      {TableId::Lineups, 52, ""},      {TableId::Records, 14, "纪录类型/年"},
      {TableId::Records, 15, "数据类型"}, {TableId::Awards, 26, "球员ID"}, {TableId::TeamRecords, 10, ""},
      {TableId::HallOfFame, 36, "未知9"}, {TableId::HallOfFame, 4, "姓"},
  };
  for (const ByteName& c : cases)
    EXPECT_EQ(tables::describeByte(*league::leagueTable(c.table), c.offset), c.name) << "offset " << c.offset;
}

}  // namespace
}  // namespace honour_test
