// Saved filter sets: stored under their name, a second save of a name
// replaces its expression, removing one keeps the others in order, and
// texts with the characters a settings key would trip over come back as
// written.
#include <gtest/gtest.h>

#include "settings/filter_sets.h"

namespace {

using settings::FilterSet;

TEST(FilterSets, KeepNameAndExpressionAcrossReadsReplaceByNameAndRemove) {
  for (const FilterSet& s : settings::storedFilterSets()) settings::removeFilterSet(s.name);
  ASSERT_TRUE(settings::storedFilterSets().isEmpty());

  const FilterSet centres{"中锋/C = 5", "位置 = 4 and 能.上篮/扣篮.转身 >= 80"};
  const FilterSet rookies{"新秀 [2012]", "出生年 > 1990 or 姓 = \"O'Neal, Jr\""};
  settings::storeFilterSet(centres);
  settings::storeFilterSet(rookies);
  EXPECT_EQ(settings::storedFilterSets(), (QList<FilterSet>{centres, rookies}));

  const FilterSet newCentres{centres.name, "位置 = 4"};
  settings::storeFilterSet(newCentres);
  EXPECT_EQ(settings::storedFilterSets(), (QList<FilterSet>{newCentres, rookies}));

  settings::removeFilterSet(centres.name);
  EXPECT_EQ(settings::storedFilterSets(), (QList<FilterSet>{rookies}));
  settings::removeFilterSet(rookies.name);
  EXPECT_TRUE(settings::storedFilterSets().isEmpty());
}

}  // namespace
