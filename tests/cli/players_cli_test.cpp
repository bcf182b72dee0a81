// The "球员" table through corvane-cli: export, edit as a spreadsheet would,
// import into a new file, export again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "exchange/csv.h"
#include "sample/sample_save.h"

namespace {

namespace fs = std::filesystem;

// Each test works in its own folder, named after the test, so two tests of this fixture do not
// share files.
class PlayersCli : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("corvane-players-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed skips TearDown and leaves its folder behind, so any old one goes
    // first.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    save_ = (folder_ / "ROSTER.ROS").string();
    sample::SampleOptions options;
    options.scale = sample::Scale::Realistic;
    ASSERT_TRUE(sample::writeSampleFile(save_, options).ok());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Clears both streams before the command, so out_ and err_ hold the text of the last run alone.
  // Copy what is still needed before the next call.
  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    cli::Environment env{out_, err_};
    return cli::runCli(args, env);
  }
  // Goes through run(), so it replaces the output of the command before it. parseCsv hands back an
  // error if it has one; an empty optional means the rows are good.
  std::vector<exchange::CsvRow> exportPlayers(const std::string& file) {
    EXPECT_EQ(run({"export", file, "--table", "球员"}), 0) << err_.str();
    std::vector<exchange::CsvRow> rows;
    EXPECT_FALSE(exchange::parseCsv(out_.str(), rows).has_value());
    return rows;
  }

  fs::path folder_;
  std::string save_;
  std::ostringstream out_, err_;
};

// A missing title records a failure and yields 0, which keeps the caller's index usable while the
// test still fails.
int fieldOf(const exchange::CsvRow& header, const std::string& title) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == title) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no column " << title;
  return 0;
}

struct SpreadsheetEdit {
  std::size_t record;
  std::string title;
  std::string typed;
  std::string shownAfter;  // empty when the cell is refused
};

TEST_F(PlayersCli, ImportAppliesTheAcceptedEditsAndReportsTheRefusedOnes) {
  std::vector<exchange::CsvRow> rows = exportPlayers(save_);
  ASSERT_EQ(rows.size(), 1501U);
  const exchange::CsvRow& header = rows[0];
  ASSERT_EQ(header.size(), 389U);
  EXPECT_EQ(header[0], "序号");

  // Picks a value the cell does not hold yet, so the edit is a real change whatever the sample
  // contains.
  auto differentRating = [&](std::size_t record) {
    return rows[record + 1][fieldOf(header, "技.内线投篮")] == "60" ? "61" : "60";
  };
  auto flippedAgent = [&](std::size_t record) {
    return rows[record + 1][fieldOf(header, "自由球员")] == "1" ? "0" : "1";
  };
  auto otherTeam = [&](std::size_t record) { return rows[record + 1][fieldOf(header, "球队ID1")] == "5" ? "6" : "5"; };
  const std::vector<SpreadsheetEdit> edits = {
      {0, "技.内线投篮", differentRating(0), differentRating(0)},
      {1, "姓", "新名字", "新名字"},
      {2, "球队ID1", otherTeam(2), otherTeam(2)},
      {3, "自由球员", flippedAgent(3), flippedAgent(3)},
      {4, "自由球员", flippedAgent(4), flippedAgent(4)},
      {5, "技.罚球", "58.30", "58.3"},
      {6, "类型", "9", ""},
      {7, "技.扣篮", "200", ""},
      {8, "姿.投篮.罚球", "143", ""},
      {9, "大学ID", "05", ""},
  };
  // Copied before the edits, so a refused cell keeps its exported value here.
  std::vector<exchange::CsvRow> expected = rows;
  for (const SpreadsheetEdit& e : edits) {
    const int field = fieldOf(header, e.title);
    rows[e.record + 1][field] = e.typed;
    if (!e.shownAfter.empty()) expected[e.record + 1][field] = e.shownAfter;
  }
  // A UTF-8 byte order mark, as spreadsheets write it. The import has to recognise the first
  // heading behind it.
  std::string csv = "\xEF\xBB\xBF";
  for (const exchange::CsvRow& row : rows) csv += exchange::csvLine(row);
  const std::string input = (folder_ / "edited.csv").string();
  std::ofstream(input, std::ios::binary) << csv;

  const std::string output = (folder_ / "EDITED.ROS").string();
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", input, "--output", output, "--no-backup"}), 0)
      << err_.str();
  // Records 0 to 4 are applied, 58.30 in record 5 becomes 58.3 and counts as normalised, and
  // records 6 to 9 are refused. Refused cells leave the exit code at 0.
  EXPECT_EQ(out_.str(), "applied 5, normalised 1, rejected 4\n");
  // Kept now, because the export below clears err_.
  const std::string refused = err_.str();
  EXPECT_NE(refused.find("rejected: row 6 column 类型: 9\n"), std::string::npos) << refused;
  EXPECT_NE(refused.find("rejected: row 7 column 技.扣篮: 200\n"), std::string::npos) << refused;
  EXPECT_NE(refused.find("rejected: row 8 column 姿.投篮.罚球: 143\n"), std::string::npos) << refused;
  EXPECT_NE(refused.find("rejected: row 9 column 大学ID: 05\n"), std::string::npos) << refused;

  const std::vector<exchange::CsvRow> after = exportPlayers(output);
  ASSERT_EQ(after.size(), expected.size());
  // Whole rows are compared, so a change in a column nobody edited shows up too. Row 0 is the
  // header and is reported as record -1.
  for (std::size_t r = 0; r < after.size(); ++r)
    EXPECT_EQ(after[r], expected[r]) << "record " << static_cast<long>(r) - 1;

  ASSERT_EQ(run({"verify", output}), 0) << out_.str();
}

}  // namespace
