// Column titles and page names in both languages: every column has an
// English title, English titles keep apart what the Chinese ones keep apart,
// and a title in either language finds its column.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "container/table_directory.h"
#include "tables/titles.h"
#include "workbook/table_list.h"

namespace tables {
namespace {

// The Chinese titles of a table are gathered in a first pass, because a title can clash with a
// column that comes later in the table.
TEST(Titles, EveryColumnHasAnEnglishTitleUniqueWhereTheChineseOneIs) {
  for (const Table& table : workbook::allTables()) {
    const std::string_view slug = container::infoOf(table.id).slug;
    // Maps each English title to the Chinese title of the first column that used it, afresh for
    // each table, so two tables may use the same title.
    std::map<std::string_view, std::string_view> chineseOfEnglish;
    std::set<std::string_view> chinese;
    for (const Column& column : table.columns) chinese.insert(column.title);
    for (const Column& column : table.columns) {
      EXPECT_FALSE(column.titleEn.empty()) << slug << " " << column.title;
      // An English title that is another column's Chinese title would find
      // two columns.
      if (column.titleEn != column.title) {
        EXPECT_FALSE(chinese.contains(column.titleEn)) << slug << " " << column.titleEn;
      }
      // When the key is already there, emplace leaves the old entry and returns it, so
      // seen->second is the earlier column's Chinese title. Two columns may share an English title
      // only if they share the Chinese one too.
      const auto [seen, fresh] = chineseOfEnglish.emplace(column.titleEn, column.title);
      EXPECT_TRUE(fresh || seen->second == column.title)
          << slug << ": \"" << column.titleEn << "\" is the English of both " << seen->second << " and "
          << column.title;
    }
  }
}

TEST(Titles, EveryPageHasADistinctEnglishName) {
  std::set<std::string_view> names;
  // Pages count from 1, so the last one, kPageCount itself, is included.
  for (int page = 1; page <= container::kPageCount; ++page) {
    const auto& info = container::infoOf(container::tableOfPage(page));
    EXPECT_FALSE(info.tabEn.empty()) << info.slug;
    EXPECT_TRUE(names.insert(info.tabEn).second) << info.tabEn;
    // The English name must lead back to the same table, which a name shared by two tables could
    // not do for both.
    EXPECT_EQ(container::findTable(info.tabEn), info.id) << info.tabEn;
    EXPECT_EQ(tabOf(info, TitleLanguage::English), info.tabEn);
    EXPECT_EQ(tabOf(info, TitleLanguage::Chinese), info.tab);
  }
}

// Throws for an id without a table, so a mistaken case ends in an error instead of being compared
// with some other table.
const Table& tableOf(container::TableId id) {
  for (const Table& table : workbook::allTables()) {
    if (table.id == id) return table;
  }
  throw std::logic_error("no such table");
}

struct Lookup {
  const char* name;
  container::TableId table;
  std::string title;
  // Expected column positions; an empty list means that the title finds nothing.
  std::vector<int> columns;
};

void PrintTo(const Lookup& lookup, std::ostream* os) { *os << lookup.name; }

class TitleLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(TitleLookup, FindsTheColumnsATitleNamesInEitherLanguage) {
  const Lookup& c = GetParam();
  EXPECT_EQ(columnsTitled(tableOf(c.table), c.title), c.columns);
  // The single-result lookup must give the first of the list: {289} expects 289, {} expects
  // nullopt. Emptiness is tested first because front() on an empty vector is undefined.
  const std::optional<int> first = c.columns.empty() ? std::nullopt : std::optional<int>(c.columns.front());
  EXPECT_EQ(columnTitled(tableOf(c.table), c.title), first);
}

using container::TableId;
// "Anim: Shot: Free throw" finds 289 in Players and nothing in Colleges, so a search stays within
// its table. "MVP" is the title in both languages and must still give 12 once, not twice.
INSTANTIATE_TEST_SUITE_P(Cases, TitleLookup,
                         ::testing::Values(Lookup{"chinese", TableId::Players, "姿.投篮.罚球", {289}},
                                           Lookup{"english", TableId::Players, "Anim: Shot: Free throw", {289}},
                                           Lookup{"same_in_both", TableId::HallOfFame, "MVP", {12}},
                                           Lookup{"league_english", TableId::Schedule82, "Away", {8}},
                                           Lookup{"other_page_title", TableId::Colleges, "Anim: Shot: Free throw", {}},
                                           Lookup{"case_matters", TableId::Players, "last name", {}},
                                           Lookup{"empty", TableId::Players, "", {}}),
                         [](const ::testing::TestParamInfo<Lookup>& p) { return std::string(p.param.name); });

TEST(Titles, RowNumberTitleInBothLanguages) {
  EXPECT_EQ(rowNumberTitle(TitleLanguage::Chinese), "序号");
  EXPECT_EQ(rowNumberTitle(TitleLanguage::English), "Index");
  EXPECT_TRUE(isRowNumberTitle("序号"));
  EXPECT_TRUE(isRowNumberTitle("Index"));
  EXPECT_FALSE(isRowNumberTitle("index"));
}

}  // namespace
}  // namespace tables
