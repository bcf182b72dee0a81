// "edit": a filter and change rules from the command line. On the realistic
// sample exactly the matching rows' cells change (export before and after),
// --dry-run and --strict write nothing, a faulty filter or rule is refused
// before the file is touched, and a seed repeats a random edit exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "exchange/csv.h"
#include "sample/sample_save.h"
#include "save_fixture.h"
#include "views/cell_number.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;

// Runs against the larger realistic sample. In this fixture original_ is compared with the bytes
// of save_, so equality with readFile(save_) means that the save was not changed.
class EditCommand : public cli_test::SampleSaveCli {
 protected:
  EditCommand() : SampleSaveCli("edit", sample::Scale::Realistic) {}
  // Runs a command of its own and so replaces out_; a summary still needed has to be copied first.
  // The byte order mark is cut off so that the first title compares equal to plain text.
  std::vector<exchange::CsvRow> exportPlayers(const std::string& path) {
    EXPECT_EQ(run({"export", path, "--table", "players"}), 0) << err_.str();
    std::vector<exchange::CsvRow> rows;
    std::string text = out_.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    EXPECT_FALSE(exchange::parseCsv(text, rows));
    return rows;
  }
};

// Gives header.size() for a title that is missing, so callers must ask for titles the export has.
std::size_t fieldOf(const exchange::CsvRow& header, const std::string& title) {
  return static_cast<std::size_t>(std::find(header.begin(), header.end(), title) - header.begin());
}

TEST_F(EditCommand, ChangesExactlyTheMatchingRowsCells) {
  const std::vector<exchange::CsvRow> before = exportPlayers(save_);
  // The loops below pass on an empty export too, so the sample is first shown to have enough
  // players.
  ASSERT_GT(before.size(), 100u);
  ASSERT_EQ(run({"edit", save_, "--table", "players", "--where", "位置 = 4", "--set", "技.扣篮 += 5", "--seed", "1",
                 "--no-backup"}),
            0)
      << err_.str();
  const std::string summary = out_.str();
  const std::vector<exchange::CsvRow> after = exportPlayers(save_);
  ASSERT_EQ(after.size(), before.size());
  const std::size_t position = fieldOf(before[0], "位置"), dunk = fieldOf(before[0], "技.扣篮");
  int changed = 0, matching = 0;
  for (std::size_t r = 1; r < before.size(); ++r) {
    for (std::size_t f = 0; f < before[r].size(); ++f) {
      // Skips the one cell of a matching row that may change. All other cells, those of rows
      // outside the filter included, must be the same text as before.
      if (f == dunk && before[r][position] == "4") continue;
      ASSERT_EQ(after[r][f], before[r][f]) << "row " << before[r][0] << " field " << before[0][f];
    }
    if (before[r][position] != "4") continue;
    ++matching;
    // A rating above 110 is put back by its check, as a typed one is.
    const float raised = views::cellSingle(before[r][dunk]) + 5.0f;
    const std::string expected = raised > 110.0f ? before[r][dunk] : views::formatSingle(raised);
    EXPECT_EQ(after[r][dunk], expected) << "row " << before[r][0];
    changed += after[r][dunk] != before[r][dunk];
  }
  EXPECT_GT(matching, 0);
  EXPECT_GT(changed, 0);
  // Each matching row counts once, as applied or as rejected: 50 matches with 47 changed would
  // read "applied 47, normalised 0, rejected 3".
  EXPECT_NE(summary.find("applied " + std::to_string(changed) + ", normalised 0, rejected " +
                         std::to_string(matching - changed) + "\n"),
            std::string::npos)
      << summary;
}

TEST_F(EditCommand, DryRunListsTheChangesAndWritesNothing) {
  // The table is given by number here, yet the listed lines name it "players".
  ASSERT_EQ(run({"edit", save_, "--table", "1", "--where", "位置 = 4 and 序号 < 40", "--set", "位置 = 3", "--seed", "1",
                 "--dry-run"}),
            0)
      << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
  std::istringstream lines(out_.str());
  std::string line, last;
  int changes = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("players row ", 0) == 0) {
      EXPECT_NE(line.find(" column 位置: 4 -> 3"), std::string::npos) << line;
      ++changes;
    }
    // After the loop this holds the final line, the summary, which is checked against the number
    // of listed changes.
    last = line;
  }
  EXPECT_GT(changes, 0);
  EXPECT_EQ(last, "applied " + std::to_string(changes) + ", normalised 0, rejected 0");
}

TEST_F(EditCommand, StrictRefusesAnEditWithAPutBackCellAndWritesNothing) {
  // Without --where the rule applies to all players, and those at position 4 would get 5, which
  // the column does not accept. --no-backup is left out, so the missing backup folder below shows
  // that no save was begun.
  EXPECT_EQ(run({"edit", save_, "--table", "players", "--set", "位置 += 1", "--seed", "1", "--strict"}), 1);
  EXPECT_NE(err_.str().find("rejected: row "), std::string::npos);
  EXPECT_NE(err_.str().find(" column 位置: 5\n"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

TEST_F(EditCommand, SavesWithABackupAsImportDoes) {
  ASSERT_EQ(run({"edit", save_, "--table", "players", "--where", "序号 = 0", "--set", "姓 = Zed", "--seed", "1"}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "applied 1, normalised 0, rejected 0\n");
  EXPECT_NE(readFile(save_), original_);
  ASSERT_TRUE(fs::exists(folder_ / "backup"));
  // Asserted, not expected: the next line dereferences the first directory entry, which must
  // exist.
  ASSERT_EQ(std::distance(fs::directory_iterator(folder_ / "backup"), fs::directory_iterator()), 1);
  EXPECT_EQ(readFile(fs::directory_iterator(folder_ / "backup")->path().string()), original_);
  EXPECT_EQ(exportPlayers(save_)[1][fieldOf(exportPlayers(save_)[0], "姓")], "Zed");
}

TEST_F(EditCommand, TheSameSeedGivesTheSameFileAndAnUnseededRunSaysItsSeed) {
  const std::string a = (folder_ / "A.ROS").string(), b = (folder_ / "B.ROS").string(),
                    c = (folder_ / "C.ROS").string();
  const std::vector<std::string> edit = {
      "edit",       save_, "--table", "players", "--set", "位置 = rand(0, 4)", "--set", "身高 = rand(180, 220)",
      "--no-backup"};
  // Builds each command from an unchanged base list. With --output the result goes to another
  // file, so every run starts from the same save.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = edit;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  ASSERT_EQ(run(with({"--output", a})), 0) << err_.str();
  const std::string firstLine = out_.str().substr(0, out_.str().find('\n'));
  ASSERT_EQ(firstLine.rfind("seed ", 0), 0u) << out_.str();
  // Cuts off the five characters of "seed ", so "seed 42" gives "42", which is passed on as text.
  const std::string seed = firstLine.substr(5);
  ASSERT_EQ(run(with({"--seed", seed, "--output", b})), 0) << err_.str();
  EXPECT_EQ(out_.str().find("seed "), std::string::npos);  // given, so not printed
  EXPECT_EQ(readFile(a), readFile(b));
  // Picks a seed other than the drawn one: 2 if that was 1, otherwise 1.
  ASSERT_EQ(run(with({"--seed", seed == "1" ? "2" : "1", "--output", c})), 0) << err_.str();
  EXPECT_NE(readFile(a), readFile(c));
  EXPECT_EQ(readFile(save_), original_);
}

struct RefusedEdit {
  const char* name;
  std::vector<std::string> options;
  const char* message;
};

// Lets GoogleTest show the case by its name instead of a dump of its bytes.
void PrintTo(const RefusedEdit& c, std::ostream* os) { *os << c.name; }

class RefusedEdits : public EditCommand, public testing::WithParamInterface<RefusedEdit> {};

TEST_P(RefusedEdits, ExitWithTwoSayingWhyAndTouchNothing) {
  std::vector<std::string> args = {"edit", save_, "--table", "players"};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  EXPECT_EQ(run(args), 2);
  // The whole of the error output is compared, so a change of wording or character position has to
  // be made in the cases as well.
  EXPECT_EQ(err_.str(), std::string(GetParam().message) + "\n");
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

// Positions count characters from 1, not bytes: in "位置 = 4 and 高 > 3" the title 高 is character 12,
// though each Chinese character takes several bytes in UTF-8. UnknownTitleInSet puts a valid rule
// before the faulty one, so the unchanged save shows that rules are not applied one by one as they
// are read. The upper limit for a seed is the largest unsigned 64-bit number.
INSTANTIATE_TEST_SUITE_P(
    Players, RefusedEdits,
    testing::Values(
        RefusedEdit{"UnknownTitleInWhere",
                    {"--where", "位置 = 4 and 高 > 3", "--set", "位置 = 1"},
                    "edit: --where '位置 = 4 and 高 > 3': at character 12: unknown column title \"高\""},
        RefusedEdit{"NumberColumnComparedWithText",
                    {"--where", "位置 = guard", "--set", "位置 = 1"},
                    "edit: --where '位置 = guard': at character 6: \"guard\" is not a number, and the column holds "
                    "numbers"},
        RefusedEdit{
            "DivisionByZero", {"--set", "身高 /= 0"}, "edit: --set '身高 /= 0': at character 7: division by zero"},
        RefusedEdit{"UnknownTitleInSet",
                    {"--set", "位置 = 1", "--set", "高 = 1"},
                    "edit: --set '高 = 1': at character 1: unknown column title \"高\""},
        RefusedEdit{"NoRule", {"--where", "位置 = 4"}, "edit: needs at least one --set 'TITLE OP VALUE'"},
        RefusedEdit{"BadSeed",
                    {"--set", "位置 = 1", "--seed", "-3"},
                    "edit: --seed -3: expected a whole number from 0 to 18446744073709551615"},
        RefusedEdit{"TwoFilters",
                    {"--where", "位置 = 4", "--where", "位置 = 3", "--set", "位置 = 1"},
                    "edit: --where may be given once; join conditions with and/or"}),
    [](const testing::TestParamInfo<RefusedEdit>& param) { return std::string(param.param.name); });

}  // namespace
