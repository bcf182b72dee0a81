// Which columns a title click sorts as text, and whether letter case
// counts, as the table values say: texts and colours as text (names without
// regard to case, records and awards exactly), everything else, the row
// numbers and the located tables by number.
#include <gtest/gtest.h>

#include <ostream>

#include "container/table_directory.h"
#include "tables/table_engine.h"
#include "workbook/table_list.h"

namespace workbook {
namespace {

using views::SortKeyKind;

struct KeyCase {
  int page, column;
  SortKeyKind kind;
  bool caseSensitive;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
  return out << "page " << c.page << " column " << c.column;
}

class SortKeyOf : public testing::TestWithParam<KeyCase> {};

TEST_P(SortKeyOf, FollowsTheTableValues) {
  const KeyCase& c = GetParam();
  const tables::Table* table = tableOfPage(c.page);
  ASSERT_NE(table, nullptr);
  const views::SortKey key = tables::sortKeyOf(*table, c.column);
  EXPECT_EQ(key.kind, c.kind);
  if (key.kind == SortKeyKind::Text) {
    EXPECT_EQ(key.caseSensitive, c.caseSensitive);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortKeyOf,
    testing::Values(KeyCase{1, 0, SortKeyKind::Numeric, true}, KeyCase{1, 1, SortKeyKind::Text, false},
                    KeyCase{6, 3, SortKeyKind::Text, false}, KeyCase{3, 4, SortKeyKind::Numeric, true},
                    KeyCase{1, 382, SortKeyKind::Numeric, true}, KeyCase{1, 383, SortKeyKind::Text, false},
                    KeyCase{1, 388, SortKeyKind::Text, false}, KeyCase{1, 389, SortKeyKind::Numeric, true},
                    KeyCase{9, 1, SortKeyKind::Text, false}, KeyCase{9, 2, SortKeyKind::Numeric, true},
                    KeyCase{20, 1, SortKeyKind::Text, false}, KeyCase{28, 2, SortKeyKind::Text, false},
                    KeyCase{28, 3, SortKeyKind::Numeric, true}, KeyCase{24, 2, SortKeyKind::Text, true},
                    KeyCase{24, 3, SortKeyKind::Numeric, true}, KeyCase{25, 6, SortKeyKind::Text, true},
                    KeyCase{25, 7, SortKeyKind::Numeric, true}, KeyCase{10, 1, SortKeyKind::Numeric, true},
                    KeyCase{29, 1, SortKeyKind::Numeric, true}, KeyCase{7, 1, SortKeyKind::Numeric, true}));

}  // namespace
}  // namespace workbook
