// A damaged save whose tables lie inside its own header: every command
// that would save it refuses it at Open (exit 2), and the file stays as it
// was. Saving it would write records over the pointers that find them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "save_fixture.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;

struct SavingCommand {
  const char* name;
  std::vector<std::string> options;  // after the save
};

void PrintTo(const SavingCommand& c, std::ostream* out) { *out << c.name; }

class TablesInTheHeader : public cli_test::SampleSaveCli, public ::testing::WithParamInterface<SavingCommand> {
 protected:
  TablesInTheHeader() : SampleSaveCli("header-tables") {}
  void SetUp() override {
    SampleSaveCli::SetUp();
    // Zeros make every header pointer aim one byte before its own slot, so
    // each table is 12 bytes of the header; one byte gives "对战" a record.
    std::string damaged(6113, '\0');
    damaged[489] = '\x11';
    std::ofstream(save_, std::ios::binary | std::ios::trunc) << damaged;
    original_ = damaged;
    std::ofstream(folder_ / "in.csv", std::ios::binary) << "序号,球队1\r\n0,3\r\n";
    std::ofstream(folder_ / "d.csv", std::ios::binary) << "table,row_a,row_b,title,a,b\r\nmatchups,0,0,球队1,-1,3\r\n";
  }
};

TEST_P(TablesInTheHeader, AreRefusedAtOpenAndTheFileStays) {
  std::vector<std::string> args{GetParam().name, save_};
  for (const std::string& option : GetParam().options)
    args.push_back(option.rfind("@", 0) == 0 ? (folder_ / option.substr(1)).string() : option);
  EXPECT_EQ(run(args), 2);
  EXPECT_NE(err_.str().find("\"球员\" (players) lies at bytes 39 to 51, inside the table header (which ends at byte "
                            "508)"),
            std::string::npos)
      << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
  EXPECT_EQ(run({"info", save_}), 2);  // refused alike, never half-read
}

INSTANTIATE_TEST_SUITE_P(Commands, TablesInTheHeader,
                         ::testing::Values(SavingCommand{"edit", {"--table", "matchups", "--set", "球队1 = 3"}},
                                           SavingCommand{"import", {"--table", "matchups", "--input", "@in.csv"}},
                                           SavingCommand{"patch", {"--diff", "@d.csv"}}),
                         [](const ::testing::TestParamInfo<SavingCommand>& c) { return std::string(c.param.name); });

}  // namespace
