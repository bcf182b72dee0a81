// "import --dry-run": the cells the import would change, one line each with
// the text before and after its check, then the summary; nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "cli/cli.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 1;
constexpr int kBirthYear = 19;  // "出生年", an integer column 1..4095

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ImportDryRun, PrintsEveryChangedCellAndWritesNothing) {
  const fs::path folder = fs::temp_directory_path() / ("corvane-import-dry-run-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string save = (folder / "ROSTER.ROS").string();
  sample::SampleOptions options;
  options.scale = sample::Scale::Small;
  ASSERT_TRUE(sample::writeSampleFile(save, options).ok());
  const std::string original = readFile(save);

  workbook::Workbook book;
  ASSERT_TRUE(book.open(save).ok());
  const views::Grid& grid = book.grid(kPlayers);
  const std::string year0 = grid.cell(1, kBirthYear);
  const std::string year2 = grid.cell(3, kBirthYear);
  const std::string changed = year0 == "1984" ? "1985" : "1984";
  // Row 0 changes, row 1 is refused (a word), row 2 keeps its text.
  std::ofstream(folder / "in.csv", std::ios::binary)
      << "序号,出生年\r\n0," << changed << "\r\n1,nineteen\r\n2," << year2 << "\r\n";

  std::ostringstream out, err;
  cli::Environment env{out, err};
  env.backupSetting = [&] { return (folder / "backup").string(); };
  const int code =
      cli::runCli({"import", save, "--table", "players", "--input", (folder / "in.csv").string(), "--dry-run"}, env);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(out.str(),
            "players row 0 column 出生年: " + year0 + " -> " + changed + "\napplied 1, normalised 0, rejected 1\n");
  EXPECT_EQ(err.str(), "rejected: row 1 column 出生年: nineteen\n");
  EXPECT_EQ(readFile(save), original);
  EXPECT_FALSE(fs::exists(folder / "backup"));

  // With --strict a refused cell still exits 1, and still writes nothing.
  std::ostringstream strictOut, strictErr;
  cli::Environment strictEnv{strictOut, strictErr};
  EXPECT_EQ(cli::runCli({"import", save, "--table", "players", "--input", (folder / "in.csv").string(), "--dry-run",
                         "--strict"},
                        strictEnv),
            1);
  EXPECT_EQ(readFile(save), original);
  fs::remove_all(folder);
}

}  // namespace
