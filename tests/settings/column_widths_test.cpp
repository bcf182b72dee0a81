// Column widths kept per page: a page's widths come back as stored (the
// next start reads them the same way), a later width of a column replaces
// the earlier, pages keep their own, and a stored list that was garbled,
// hand-edited or written by another version yields only its sound entries.
#include <gtest/gtest.h>

#include "settings/column_widths.h"
#include "settings/directory_settings.h"

namespace {

using settings::ColumnWidth;

TEST(ColumnWidths, ComeBackPerPageWithALaterWidthReplacingTheEarlier) {
  constexpr int kPage = 1;
  constexpr int kOtherPage = 12;
  settings::storeColumnWidths(kPage, {{3, "自建昵称", 140}, {1, "姓", 60}});
  settings::storeColumnWidths(kOtherPage, {{1, "月", 30}});
  settings::storeColumnWidths(kPage, {{3, "自建昵称", 95}, {7, "Title: with a colon", 210}});

  EXPECT_EQ(settings::storedColumnWidths(kPage),
            (QList<ColumnWidth>{{1, "姓", 60}, {3, "自建昵称", 95}, {7, "Title: with a colon", 210}}));
  EXPECT_EQ(settings::storedColumnWidths(kOtherPage), (QList<ColumnWidth>{{1, "月", 30}}));
}

TEST(ColumnWidths, AGarbledStoredListYieldsOnlyItsSoundEntries) {
  constexpr int kPage = 2;
  struct Case {
    const char* name;
    QVariant stored;
    QList<ColumnWidth> expected;
  };
  const QList<Case> cases = {
      {"not a list", QVariant(42), {}},
      {"text without separators", QStringLiteral("garbage"), {}},
      {"bad entries beside a good one",
       QStringList{"x:80:姓", "2:wide:名", "3:0:身高", "4:-5:体重", "5:99999:位置", "0:80:序号", "-3:80:年龄",
                   "6:120:球衣号码", "7:80"},
       {{6, "球衣号码", 120}}},
      {"a column twice: the later entry", QStringList{"2:70:名", "2:90:名"}, {{2, "名", 90}}},
  };
  for (const Case& c : cases) {
    settings::gameSettings().setValue(QStringLiteral("ColumnWidths/Page%1").arg(kPage), c.stored);
    EXPECT_EQ(settings::storedColumnWidths(kPage), c.expected) << c.name;
  }
  // Storing again keeps the sound entries and drops the rest.
  settings::storeColumnWidths(kPage, {{2, "名", 50}, {3, "身高", 0}});
  EXPECT_EQ(settings::storedColumnWidths(kPage), (QList<ColumnWidth>{{2, "名", 50}}));
}

}  // namespace
