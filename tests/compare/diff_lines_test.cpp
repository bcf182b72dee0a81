// The compact lines of a read diff give back each line as it was kept: an
// absent text stays absent, an empty one empty, and texts of every length
// keep their bytes.
#include <gtest/gtest.h>

#include "compare/diff_lines.h"

namespace {

using compare::DiffLine;

TEST(DiffLines, GiveBackEveryLineAsKeptAbsentAndEmptyApart) {
  const std::vector<DiffLine> kept{
      {"players", "0", "0", "姓", "", "Li", std::nullopt},
      {"colleges", std::nullopt, "12", std::nullopt, std::nullopt, std::nullopt, "Duke"},
      {"", "", std::nullopt, "", "", "", ""},
      {"awards", "1", "2", std::string(300, 'x'), "a\nb", std::string("\0z", 2), "k|\\"},
  };
  compare::DiffLines lines;
  for (const DiffLine& line : kept) lines.push_back(line);
  ASSERT_EQ(lines.size(), kept.size());
  std::size_t i = 0;
  for (const DiffLine& line : lines) {
    const DiffLine& want = kept[i++];
    EXPECT_EQ(line.table, want.table) << i;
    EXPECT_EQ(line.rowA, want.rowA) << i;
    EXPECT_EQ(line.rowB, want.rowB) << i;
    EXPECT_EQ(line.title, want.title) << i;
    EXPECT_EQ(line.a, want.a) << i;
    EXPECT_EQ(line.b, want.b) << i;
    EXPECT_EQ(line.key, want.key) << i;
  }
  EXPECT_EQ(i, kept.size());
  lines.clear();
  EXPECT_TRUE(lines.empty());
}

}  // namespace
