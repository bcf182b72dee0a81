// merge through corvane-cli: the edits made to one copy of a roster (MINE)
// carried onto another copy that changed on its own (THEIRS).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/csv.h"
#include "save_fixture.h"
#include "workbook/workbook.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;

// One cell of the players table: record number, title, text.
struct PlayerCell {
  int record;
  std::string title, text;
};

struct MergeCase {
  const char* name;
  std::vector<PlayerCell> mine, theirs;  // the edits made to each copy of BASE
  std::vector<std::string> flags;
  int exitCode;
  std::string counts;                // the report's last line
  std::vector<PlayerCell> expected;  // cells of OUT; any other cell is THEIRS'
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeTest : public cli_test::SampleSaveCli {
 protected:
  MergeTest() : SampleSaveCli("merge") {}

  std::string copyWith(const std::string& name, const std::vector<PlayerCell>& edits) {
    const std::string path = (folder_ / name).string();
    fs::copy_file(save_, path);
    for (const PlayerCell& edit : edits) {
      const std::string csv = writeCsv(exchange::csvLine({"序号", edit.title}) +
                                       exchange::csvLine({std::to_string(edit.record), edit.text}));
      EXPECT_EQ(run({"import", path, "--table", "players", "--input", csv, "--no-backup"}), 0) << err_.str();
    }
    return path;
  }
  std::string cell(const std::string& path, int record, const std::string& title) {
    workbook::Workbook book;
    EXPECT_TRUE(book.open(path));
    const views::Grid& grid = book.grid(cli_test::kPlayers);
    for (int c = 1; c < grid.columnCount(); ++c) {
      if (grid.cell(0, c) == title) return grid.cell(record + 1, c);
    }
    ADD_FAILURE() << "no column " << title;
    return {};
  }
  static std::string lastLine(const std::string& text) {
    const std::string trimmed = text.substr(0, text.size() - 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
  }
};

class MergeCli : public MergeTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeCli, CarriesMineOntoTheirs) {
  const MergeCase& c = GetParam();
  const std::string mine = copyWith("MINE.ROS", c.mine);
  const std::string theirs = copyWith("THEIRS.ROS", c.theirs);
  const std::string theirsBytes = readFile(theirs);
  const std::string out = (folder_ / "OUT.ROS").string();
  const std::string report = (folder_ / "report.txt").string();
  std::vector<std::string> args{"merge", save_, mine, theirs, "--output", out, "--report", report, "--no-backup"};
  args.insert(args.end(), c.flags.begin(), c.flags.end());
  EXPECT_EQ(run(args), c.exitCode) << err_.str() << readFile(report);
  EXPECT_EQ(lastLine(readFile(report)), c.counts) << readFile(report);
  // THEIRS itself is never touched.
  EXPECT_TRUE(readFile(theirs) == theirsBytes);
  for (const PlayerCell& expected : c.expected)
    EXPECT_EQ(cell(out, expected.record, expected.title), expected.text) << expected.title;
  // Every other cell is THEIRS': the only differences are the ones expected.
  std::size_t differing = 0;
  for (const PlayerCell& expected : c.expected)
    differing += cell(theirs, expected.record, expected.title) != expected.text;
  ASSERT_EQ(run({"diff", theirs, out, "--format", "csv"}), differing == 0 ? 0 : 1);
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(out_.str(), rows));
  EXPECT_EQ(rows.size() - 1, differing) << out_.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeCli,
    ::testing::Values(
        MergeCase{"no_change", {}, {}, {}, 0, "merge: applies 0, conflicts 0, unmatched 0", {}},
        MergeCase{"mine_only",
                  {{1, "身高", "201.5"}, {1, "名", "Zebedee"}},
                  {},
                  {},
                  0,
                  "merge: applies 2, conflicts 0, unmatched 0",
                  {{1, "身高", "201.5"}, {1, "名", "Zebedee"}}},
        MergeCase{"theirs_only", {}, {{2, "身高", "188"}}, {}, 0, "merge: applies 0, conflicts 0, unmatched 0", {}},
        MergeCase{"both_same",
                  {{1, "身高", "201.5"}},
                  {{1, "身高", "201.5"}},
                  {},
                  0,
                  "merge: applies 0, conflicts 0, unmatched 0",
                  {}},
        MergeCase{"both_different_is_a_conflict_left_as_theirs",
                  {{1, "身高", "201.5"}, {3, "身高", "177"}},
                  {{1, "身高", "188"}},
                  {},
                  1,
                  "merge: applies 1, conflicts 1, unmatched 0",
                  {{1, "身高", "188"}, {3, "身高", "177"}}},
        MergeCase{"prefer_mine",
                  {{1, "身高", "201.5"}},
                  {{1, "身高", "188"}},
                  {"--prefer", "mine"},
                  0,
                  "merge: applies 0, conflicts 1, unmatched 0",
                  {{1, "身高", "201.5"}}},
        MergeCase{"prefer_theirs",
                  {{1, "身高", "201.5"}},
                  {{1, "身高", "188"}},
                  {"--prefer", "theirs"},
                  0,
                  "merge: applies 0, conflicts 1, unmatched 0",
                  {{1, "身高", "188"}}},
        // THEIRS renamed the player MINE edited: by name he is gone.
        MergeCase{"unmatched_record",
                  {{1, "身高", "201.5"}, {3, "身高", "177"}},
                  {{1, "名", "Quill"}},
                  {"--match", "name"},
                  0,
                  "merge: applies 1, conflicts 0, unmatched 1",
                  {{3, "身高", "177"}}},
        // 姓 is the first column after the record number.
        MergeCase{"edit_of_the_first_column",
                  {{1, "姓", "Quill"}},
                  {},
                  {},
                  0,
                  "merge: applies 1, conflicts 0, unmatched 0",
                  {{1, "姓", "Quill"}}},
        MergeCase{"table_of_the_edit",
                  {{1, "身高", "201.5"}},
                  {},
                  {"--table", "players"},
                  0,
                  "merge: applies 1, conflicts 0, unmatched 0",
                  {{1, "身高", "201.5"}}},
        MergeCase{"other_table_leaves_the_edit_out",
                  {{1, "身高", "201.5"}},
                  {},
                  {"--table", "teams"},
                  0,
                  "merge: applies 0, conflicts 0, unmatched 0",
                  {}},
        // MINE renamed a player: his name travels with him.
        MergeCase{"renamed_in_mine_by_name",
                  {{2, "名", "Zebedee"}},
                  {},
                  {"--match", "name"},
                  0,
                  "merge: applies 1, conflicts 0, unmatched 0",
                  {{2, "名", "Zebedee"}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MergeTest, ASaveWithItselfChangesNothingAndMineAsTheirsGivesMine) {
  const std::string out = (folder_ / "OUT.ROS").string();
  ASSERT_EQ(run({"merge", save_, save_, save_, "--output", out, "--no-backup"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "merge: applies 0, conflicts 0, unmatched 0\napplied 0, normalised 0, rejected 0\n");
  EXPECT_TRUE(readFile(out) == original_);

  const std::string mine = copyWith("MINE.ROS", {{1, "身高", "201.5"}, {4, "名", "Quill"}});
  ASSERT_EQ(run({"merge", save_, mine, mine, "--output", out, "--no-backup"}), 0) << err_.str();
  EXPECT_TRUE(readFile(out) == readFile(mine));
}

TEST_F(MergeTest, ByNameFindsThePlayerWhereTheirsMovedHim) {
  // THEIRS holds the players one place on: record k has record k + 1's player.
  const std::string theirs = (folder_ / "THEIRS.ROS").string();
  fs::copy_file(save_, theirs);
  ASSERT_EQ(run({"export", save_, "--table", "players"}), 0);
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(out_.str(), rows));
  rows.front().front() = "序号";
  std::string rotated = exchange::csvLine(rows.front());
  const std::size_t count = rows.size() - 1;
  for (std::size_t k = 0; k < count; ++k) {
    exchange::CsvRow row = rows[(k + 1) % count + 1];
    row.front() = std::to_string(k);
    rotated += exchange::csvLine(row);
  }
  ASSERT_EQ(run({"import", theirs, "--table", "players", "--input", writeCsv(rotated), "--no-backup"}), 0);

  const std::string mine = copyWith("MINE.ROS", {{2, "身高", "201.5"}});
  const std::string out = (folder_ / "OUT.ROS").string();
  ASSERT_EQ(run({"merge", save_, mine, theirs, "--output", out, "--match", "name", "--no-backup"}), 0) << err_.str();
  EXPECT_EQ(cell(out, 1, "身高"), "201.5");
  EXPECT_EQ(run({"diff", mine, out, "--match", "name"}), 0) << out_.str();
  // By row, record 2 holds another player now, whose height differs from
  // the one MINE changed: a conflict, left as THEIRS.
  ASSERT_EQ(run({"merge", save_, mine, theirs, "--output", out, "--no-backup"}), 1) << err_.str();
  EXPECT_EQ(out_.str().substr(0, out_.str().find(':')), "conflict");
  EXPECT_EQ(cell(out, 2, "身高"), cell(theirs, 2, "身高"));
}

// Every table takes part, the last one too, and --table names any of them.
TEST_F(MergeTest, AnEditOfTheLastTableIsCarried) {
  const std::string mine = (folder_ / "MINE.ROS").string();
  fs::copy_file(save_, mine);
  ASSERT_EQ(run({"export", save_, "--table", "matchups"}), 0);
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(out_.str(), rows));
  const auto column = std::find(rows[0].begin(), rows[0].end(), "球队2") - rows[0].begin();
  const std::string team = rows[1][static_cast<std::size_t>(column)] == "1" ? "2" : "1";
  const std::string csv = writeCsv(exchange::csvLine({"序号", "球队2"}) + exchange::csvLine({"0", team}));
  ASSERT_EQ(run({"import", mine, "--table", "matchups", "--input", csv, "--no-backup"}), 0) << err_.str();
  const std::string out = (folder_ / "OUT.ROS").string();
  for (const std::vector<std::string>& flags : {std::vector<std::string>{}, {"--table", "matchups"}}) {
    std::vector<std::string> args{"merge", save_, mine, save_, "--output", out, "--no-backup"};
    args.insert(args.end(), flags.begin(), flags.end());
    ASSERT_EQ(run(args), 0) << err_.str();
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')),
              "applies: matchups row 0 column 球队2: " + rows[1][static_cast<std::size_t>(column)] + " -> " + team);
    EXPECT_EQ(run({"diff", mine, out}), 0) << out_.str();
  }
}

TEST_F(MergeTest, DryRunReportsAndWritesNothing) {
  const std::string mine = copyWith("MINE.ROS", {{1, "身高", "201.5"}});
  const std::string theirs = copyWith("THEIRS.ROS", {{1, "身高", "188"}, {2, "身高", "190"}});
  const std::string out = (folder_ / "OUT.ROS").string();
  ASSERT_EQ(run({"merge", save_, mine, theirs, "--output", out, "--dry-run", "--format", "csv"}), 1) << err_.str();
  const std::string base = cell(save_, 1, "身高");
  EXPECT_EQ(out_.str(),
            "\xEF\xBB\xBFstate,table,row_base,row_theirs,title,base,mine,theirs,taken\r\n"
            "conflict,players,1,1,身高," +
                base +
                ",201.5,188,theirs\r\n"
                "applied 0, normalised 0, rejected 0\n");
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

// MINE holds more records than BASE (a save of a larger scale), or fewer.
// Records only in MINE are listed as unmatched, each under its number;
// records MINE lacks are no change to carry.
TEST_F(MergeTest, RecordsOnlyInMineAreListedAndRecordsMineLacksGiveNothing) {
  const std::string larger = (folder_ / "LARGER.ROS").string();
  writeSample(larger, container::ChecksumOrder::None, sample::Scale::Realistic);
  // The records only in the larger save, as "table row N".
  ASSERT_EQ(run({"diff", save_, larger, "--format", "csv"}), 1);
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(out_.str(), rows));
  std::set<std::string> onlyInLarger;
  for (const exchange::CsvRow& row : rows) {
    if (row.size() > 2 && row[1].empty()) onlyInLarger.insert(row[0] + " row " + row[2]);
  }
  ASSERT_FALSE(onlyInLarger.empty());
  const std::string out = (folder_ / "OUT.ROS").string();

  EXPECT_EQ(run({"merge", save_, larger, save_, "--output", out, "--dry-run"}), 0) << err_.str();
  std::set<std::string> listed;
  std::istringstream more(out_.str());
  for (std::string line; std::getline(more, line);) {
    if (line.rfind("unmatched: ", 0) != 0) continue;
    const std::string suffix = " (only in mine)";
    ASSERT_GE(line.size(), suffix.size()) << line;
    EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
    listed.insert(line.substr(11, line.size() - 11 - suffix.size()));
  }
  EXPECT_EQ(listed, onlyInLarger);
  EXPECT_NE(out_.str().find(", unmatched " + std::to_string(onlyInLarger.size()) + "\n"), std::string::npos);

  EXPECT_EQ(run({"merge", larger, save_, larger, "--output", out, "--dry-run"}), 0) << err_.str();
  std::istringstream fewer(out_.str());
  for (std::string line; std::getline(fewer, line);) {
    const std::size_t row = line.find(" row ");
    if (row == std::string::npos) continue;
    const std::string slug = line.substr(line.find(' ') + 1, row - line.find(' ') - 1);
    const std::string record = line.substr(row + 5, line.find_first_of(" :", row + 5) - row - 5);
    EXPECT_FALSE(onlyInLarger.count(slug + " row " + record)) << line;
  }
  EXPECT_NE(out_.str().find(", unmatched 0\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(out));
}

struct BadMerge {
  const char* name;
  std::vector<std::string> flags;
  std::string messagePart;
  int otherKindAt = 0;  // 2: MINE, 3: THEIRS is a save of another kind
};

void PrintTo(const BadMerge& c, std::ostream* out) { *out << c.name; }

class MergeRefuses : public MergeTest, public ::testing::WithParamInterface<BadMerge> {};

TEST_P(MergeRefuses, WithExitTwoOneLineAndNothingWritten) {
  const std::string out = (folder_ / "OUT.ROS").string();
  std::vector<std::string> args{"merge", save_, save_, save_};
  std::string otherBytes;
  if (const int at = GetParam().otherKindAt) {
    args[at] = (folder_ / "OTHER.FXG").string();
    ASSERT_TRUE(sample::writeSampleFile(args[at], {.kind = container::SaveKind::Association}).ok());
    otherBytes = readFile(args[at]);
  }
  args.insert(args.end(), GetParam().flags.begin(), GetParam().flags.end());
  for (std::string& arg : args) {
    if (arg == "OUT") arg = out;
  }
  EXPECT_EQ(run(args), 2);
  const std::string message = err_.str();
  EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(readFile(save_) == original_);
  if (GetParam().otherKindAt) {
    EXPECT_TRUE(readFile(args[GetParam().otherKindAt]) == otherBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRefuses,
    ::testing::Values(BadMerge{"no_output", {}, "needs --output"},
                      BadMerge{"bad_prefer", {"--output", "OUT", "--prefer", "both"}, "--prefer takes mine or theirs"},
                      BadMerge{"bad_match", {"--output", "OUT", "--match", "key"}, "--match takes row or name"},
                      BadMerge{"unwritable_report",
                               {"--output", "OUT", "--report", "/nonexistent/dir/r.txt"},
                               "cannot write the report"},
                      BadMerge{"mine_of_another_kind", {"--output", "OUT"}, "different kinds", 2},
                      BadMerge{"theirs_of_another_kind", {"--output", "OUT"}, "different kinds", 3}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
