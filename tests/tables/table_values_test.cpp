// The list of table values the workbook walks, and what every column of
// every table promises: its bits lie inside its record, and each value its
// edit check accepts at the bounds is written and read back as itself.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "container/table_directory.h"
#include "tables/field_codec.h"
#include "tables/table_engine.h"
#include "workbook/table_list.h"

namespace tables {
namespace {

using container::TableId;

}  // namespace

// Test names and failure messages name a table by its slug.
void PrintTo(const Table& table, std::ostream* os) { *os << container::infoOf(table.id).slug; }

namespace {

TEST(TableList, EveryPageHasExactlyOneTableDecodedAsItsDirectorySays) {
  std::set<int> pages;
  for (const Table& t : workbook::allTables()) {
    EXPECT_TRUE(pages.insert(container::pageOf(t.id)).second) << "page " << container::pageOf(t.id) << " twice";
    EXPECT_EQ(t.decoded(), container::infoOf(t.id).decoded) << container::infoOf(t.id).slug;
  }
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(container::kPageCount));
  EXPECT_EQ(*pages.begin(), 1);
  EXPECT_EQ(*pages.rbegin(), container::kPageCount);
}

std::vector<Table> decodedTables() {
  std::vector<Table> decoded;
  for (const Table& t : workbook::allTables()) {
    if (t.decoded()) decoded.push_back(t);
  }
  return decoded;
}

std::string nameOf(const ::testing::TestParamInfo<Table>& info) {
  std::string name(container::infoOf(info.param.id).slug);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

class EveryColumn : public ::testing::TestWithParam<Table> {
 protected:
  std::size_t recordSize() const { return container::infoOf(GetParam().id).recordSize; }
};

TEST_P(EveryColumn, StaysInsideItsRecordAndItsWord) {
  for (const Column& c : GetParam().columns) {
    if (c.kind == FieldKind::Detached) continue;
    EXPECT_LE(c.field.offset + c.field.width, recordSize()) << c.title;
    // A column with its own encoding writes only what that encoding makes
    // ("唯一" reads a 32-bit pattern at byte 9 and writes one byte of it).
    if (c.encode) continue;
    const std::uint64_t bits = c.field.bits >= 32 ? 0xFFFFFFFFull : ((1ull << c.field.bits) - 1);
    EXPECT_LE(bits << wordShift(c.field), 0xFFFFFFFFull) << c.title << " runs past its word";
  }
}

// The codec cuts an integer to its width before it shifts, and a real is
// written as a whole word: a field past its width, or another column in a
// real's word, would be lost on the next save.
TEST_P(EveryColumn, IntegersFitTheirWidthAndRealsHaveTheirWordAlone) {
  const auto columns = GetParam().columns;
  for (const Column& c : columns) {
    if (c.kind == FieldKind::Integer && !c.encode) {
      EXPECT_LE(c.field.shift + c.field.bits, 8u * c.field.width) << c.title;
    }
    if (c.kind != FieldKind::Real) continue;
    for (const Column& other : columns) {
      if (&other == &c || other.kind == FieldKind::Detached) continue;
      EXPECT_NE(wordIndex(other.field), wordIndex(c.field)) << c.title << " shares its word with " << other.title;
    }
  }
}

// Far apart, after the record, so that a pointer and a table start never
// meet by chance; more statistics than any index column allows.
References someReferences() {
  References r;
  r.teams = {100000, 764};
  r.players = {200000, 464};
  r.colleges = {300000, 20};
  r.headShapes = {400000, 104};
  r.statCount = 10000;
  return r;
}

bool storedInTheRecord(const Column& c) {
  return c.kind == FieldKind::Integer || c.kind == FieldKind::Reference || c.kind == FieldKind::StatIndex ||
         c.kind == FieldKind::DraftYear || c.kind == FieldKind::Rating;
}

// Typed values at the bounds (and between them) pass the check unchanged,
// and a record holding only that value shows it again: a bound wider than
// the field or above its clamp, a sign or a bias on one side only, shows up
// here.
TEST_P(EveryColumn, ValuesAcceptedAtTheBoundsAreStoredAndShownAsTyped) {
  const Table& table = GetParam();
  const views::CheckContext context{.teamCount = 30, .playerCount = 500};
  const References refs = someReferences();
  constexpr std::size_t kRecordPosition = 5000;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const Column& c = table.columns[i];
    if (!storedInTheRecord(c) || !c.checked) continue;
    const int column = static_cast<int>(i) + 1;
    const ColumnBounds bounds = boundsOf(table, column, context);
    for (const std::int64_t value :
         {bounds.minimum, bounds.maximum, bounds.minimum + (bounds.maximum - bounds.minimum) / 2}) {
      const std::string typed = std::to_string(value);
      SCOPED_TRACE(std::string(c.title) + " = " + typed);
      views::Grid grid;
      const views::CheckOutcome checked = checkCell(table, context, grid, 1, column, "before", typed);
      ASSERT_EQ(checked.result, views::CheckResult::Accepted) << checked.text;

      container::Bytes record(recordSize(), 0);
      const std::uint32_t share = encodeField(c, typed, kRecordPosition, refs);
      container::writeLeUint(record, 4 * wordIndex(c.field), 4, share);
      EXPECT_EQ(decodeField(c, record, kRecordPosition, refs), typed);
    }
    // The check applies the bounds reported here: one above is put back
    // (a typed 7 for a skin tone the file shows only up to 5, say).
    if (c.cell == views::CellKind::Integer) {
      views::Grid grid;
      const views::CheckOutcome above =
          checkCell(table, context, grid, 1, column, "before", std::to_string(bounds.maximum + 1));
      EXPECT_EQ(above.result, views::CheckResult::PutBack) << c.title << " takes " << bounds.maximum + 1;
      EXPECT_EQ(above.text, "before") << c.title;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryColumn, ::testing::ValuesIn(decodedTables()), nameOf);

}  // namespace
}  // namespace tables
