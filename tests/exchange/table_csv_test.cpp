// A page's export is one line per record in record order: a sort in the
// window changes nothing in it.
#include "exchange/table_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "container/table_directory.h"
#include "support/small_sample.h"
#include "workbook/workbook.h"

namespace {

TEST(TableCsvExport, EverySortedPageExportsTheLinesOfTheUnsortedOne) {
  test_support::SmallSampleRoster roster("table_csv_sorted_export");
  ASSERT_TRUE(roster.written());
  workbook::Workbook plain, sorted;
  ASSERT_TRUE(plain.open(roster.path()).ok());
  ASSERT_TRUE(sorted.open(roster.path()).ok());
  int pages = 0;
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (!sorted.editable(page) || sorted.grid(page).rowCount() < 3) continue;
    // Column 0 first sorts descending (the records in reverse), then the
    // last column mixes them.
    ASSERT_TRUE(sorted.sortByColumn(page, 0));
    ASSERT_NE(sorted.grid(page).cell(1, 0), "0") << "page " << page;
    for (tables::TitleLanguage titles : {tables::TitleLanguage::Chinese, tables::TitleLanguage::English})
      EXPECT_EQ(exchange::tableCsv(sorted, page, titles), exchange::tableCsv(plain, page, titles)) << "page " << page;
    ASSERT_TRUE(sorted.sortByColumn(page, sorted.grid(page).columnCount() - 1));
    EXPECT_EQ(exchange::tableCsv(sorted, page, tables::TitleLanguage::Chinese),
              exchange::tableCsv(plain, page, tables::TitleLanguage::Chinese))
        << "page " << page;
    ++pages;
  }
  EXPECT_EQ(pages, 22);
}

}  // namespace
