// Open then save without an edit gives the file back byte for byte, for
// every kind with tables at every sample scale. The sample writes values
// that need no normalisation and random bytes wherever no column looks, so
// any byte that moves is a fault of some table's load or store; the message
// names the table (or the text area) that holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "container/save_kind.h"
#include "container/table_directory.h"
#include "sample/sample_save.h"
#include "support/printers.h"
#include "workbook/workbook.h"

namespace workbook {
namespace {

using container::SaveKind;
using container::TableId;
using sample::Scale;

// The table, text area or pointer list whose bytes hold `offset`.
std::string placeOf(const container::SaveTables& tables, std::size_t offset) {
  for (int id = static_cast<int>(TableId::Players); id <= static_cast<int>(TableId::MainTextArea); ++id) {
    const container::TableRegion& region = tables.region(static_cast<TableId>(id));
    if (region.size > 0 && offset >= region.start && offset < region.start + region.size) {
      return std::string(container::infoOf(static_cast<TableId>(id)).slug) + " byte " +
             std::to_string(offset - region.start);
    }
  }
  return "outside every table, file byte " + std::to_string(offset);
}

class SaveRoundTrip : public testing::TestWithParam<std::tuple<SaveKind, Scale>> {};

TEST_P(SaveRoundTrip, OpenThenSaveGivesTheSameBytes) {
  const auto [kind, scale] = GetParam();
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / ("round-trip" + std::string(container::kindExtension(kind)));
  sample::SampleOptions options;
  options.kind = kind;
  options.scale = scale;
  const container::Bytes original = sample::writeSample(options);
  ASSERT_TRUE(sample::writeSampleFile(path.string(), options).ok());

  Workbook book;
  ASSERT_TRUE(book.open(path.string(), container::OpenAccess::ReadOnly).ok());
  container::Bytes saved;
  ASSERT_TRUE(book.rebuildInMemory(saved).ok());
  std::filesystem::remove(path);

  ASSERT_EQ(saved.size(), original.size());
  for (std::size_t at = 0; at < saved.size(); ++at) {
    ASSERT_EQ(saved[at], original[at]) << "first difference in " << placeOf(book.tables(), at);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndScale, SaveRoundTrip,
                         testing::Combine(testing::Values(SaveKind::Roster, SaveKind::Association, SaveKind::MyPlayer,
                                                          SaveKind::Legend, SaveKind::RegularSeason,
                                                          SaveKind::Playoffs),
                                          testing::Values(Scale::Small, Scale::Realistic, Scale::Full)));

}  // namespace
}  // namespace workbook
