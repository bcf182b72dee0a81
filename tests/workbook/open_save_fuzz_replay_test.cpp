// Replays the inputs the open-and-save fuzz target once failed on (and a
// few that reach its refusals), in the ordinary build.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/open_save_harness.h"
#include "save_file_fixture.h"

namespace save_file_test {
namespace {

TEST(OpenSaveFuzzReplay, EveryKeptInputOpensOrIsRefusedAndRebuildsInPlace) {
  const fs::path inputs = fs::path(CORVANE_TEST_DATA) / "fuzz";
  ASSERT_TRUE(fs::is_directory(inputs)) << inputs;
  int replayed = 0;
  for (const auto& entry : fs::directory_iterator(inputs)) {
    if (!entry.is_regular_file()) continue;
    const container::Bytes input = readAll(entry.path().string());
    EXPECT_EQ(fuzzing::runOpenSaveCase(input), "") << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
  std::error_code ec;
  fs::remove_all(fuzzing::scratchFolder(), ec);
}

}  // namespace
}  // namespace save_file_test
