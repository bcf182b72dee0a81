// New texts reach the string pool in record order: a row's "名" (word 0) is
// appended before its "姓", whichever column the table shows first.
#include <gtest/gtest.h>

#include <algorithm>

#include "honour_fixture.h"
#include "support/printers.h"

namespace {

using container::TableId;
using honour_test::SampleBook;

int columnTitled(const views::Grid& grid, const std::string& title) {
  for (int c = 1; c < grid.columnCount(); ++c) {
    if (grid.cell(0, c) == title) return c;
  }
  return -1;
}

std::size_t find(const container::Bytes& image, const std::string& text) {
  const container::Bytes encoded = container::encodeText(text);
  const auto at = std::search(image.begin(), image.end(), encoded.begin(), encoded.end());
  return static_cast<std::size_t>(at - image.begin());
}

class FirstNameBeforeLastName : public ::testing::TestWithParam<TableId> {};

TEST_P(FirstNameBeforeLastName, WhenBothAreNew) {
  SampleBook save(honour_test::sampleBytes());
  const int page = container::pageOf(GetParam());
  const views::Grid& grid = save.book().grid(page);
  const int first = columnTitled(grid, "名");
  const int last = columnTitled(grid, "姓");
  ASSERT_GT(first, 0);
  ASSERT_GT(last, 0);
  // Edited last name first, so the edit order cannot explain the result.
  save.book().editCell(page, 1, last, "Qzlastnew");
  save.book().editCell(page, 1, first, "Qzfirstnew");
  const container::Bytes image = save.rebuilt();
  const std::size_t firstAt = find(image, "Qzfirstnew");
  const std::size_t lastAt = find(image, "Qzlastnew");
  ASSERT_LT(lastAt, image.size());
  EXPECT_LT(firstAt, lastAt);
}

INSTANTIATE_TEST_SUITE_P(Tables, FirstNameBeforeLastName, ::testing::Values(TableId::Records, TableId::HallOfFame));

}  // namespace
