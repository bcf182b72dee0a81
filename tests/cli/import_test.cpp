/*
 * Runs import and export on a sample save and checks the exit code, the printed text, the bytes on
 * disk and the backup folder. The fixture supplies the save, a copy of its original bytes and the
 * captured output, which the tests read after each run. Refused files go through one parameterised
 * test that expects exit code 2 and an untouched save. The other tests follow accepted imports to
 * the save, its backup or another output. Their files change no cell, so the written bytes can be
 * compared with the original.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "container/file_io.h"
#include "sample/sample_save.h"
#include "save_fixture.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;

class ImportTest : public cli_test::SampleSaveCli {
 protected:
  ImportTest() : SampleSaveCli("import") {}
};

struct BadImport {
  const char* name;
  // A table's name or its page number, both as text.
  std::string table;
  std::string csv;
  std::string messagePart;
};

// Used by the test library to print a parameter. The cases below have no name generator, so this
// is what identifies a failing one.
std::ostream& operator<<(std::ostream& out, const BadImport& c) { return out << c.name; }

class ImportRefuses : public ImportTest, public ::testing::WithParamInterface<BadImport> {};

TEST_P(ImportRefuses, WithExitTwoOneLineAndNothingWritten) {
  const std::string csv = writeCsv(GetParam().csv);
  EXPECT_EQ(run({"import", save_, "--table", GetParam().table, "--input", csv}), 2);
  const std::string message = err_.str();
  EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
  // Exactly one newline: the user gets one line about the problem, not one for each row.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefuses,
    ::testing::Values(BadImport{"unknown_table", "no-such-table", "序号\r\n0\r\n", "unknown table"},
                      BadImport{"page_out_of_range", "30", "序号\r\n0\r\n", "unknown table"},
                      BadImport{"unknown_title", "colleges", "序号,No such column\r\n0,1\r\n", "unknown column title"},
                      BadImport{"no_row_number_column", "colleges", "\r\n", "序号"},
                      BadImport{"unknown_record", "matchups", "序号\r\n0\r\n999\r\n", "no record \"999\""},
                      BadImport{"short_line", "matchups", "序号\r\n0,1\r\n", "line 2"},
                      BadImport{"unclosed_quote", "matchups", "序号\r\n\"0\r\n", "never closed"}));

TEST_F(ImportTest, WithoutChangesStillSavesThroughTheBackup) {
  // The leading byte order mark must be skipped, or the first title would not match 序号. With no
  // other column there is nothing to change.
  const std::string csv = writeCsv("\xEF\xBB\xBF序号\r\n0\r\n1\r\n");
  ASSERT_EQ(run({"import", save_, "--table", "对战", "--input", csv}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "applied 0, normalised 0, rejected 0\n");
  EXPECT_EQ(readFile(save_), original_);
  ASSERT_TRUE(fs::exists(folder_ / "backup"));
  // The save's bytes are the same either way, so the one backup file is the evidence that a save
  // took place.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "backup"), fs::directory_iterator()), 1);
}

TEST_F(ImportTest, BackupThatCannotBeWrittenRefusesTheSave) {
  // A file where the backup folder should be.
  std::ofstream(folder_ / "blocked") << "x";
  const std::string csv = writeCsv("序号\r\n0\r\n");
  EXPECT_EQ(
      run({"import", save_, "--table", "matchups", "--input", csv, "--backup-dir", (folder_ / "blocked").string()}), 2);
  EXPECT_NE(err_.str().find("--no-backup"), std::string::npos);
  EXPECT_EQ(readFile(save_), original_);
  // The same import succeeds once the backup is turned off, so the blocked folder was the only
  // obstacle.
  EXPECT_EQ(run({"import", save_, "--table", "matchups", "--input", csv, "--no-backup"}), 0) << err_.str();
}

TEST_F(ImportTest, OutputWritesTheNewFileAndLeavesTheOpenedOne) {
  // Lines that end in a bare newline are accepted as well.
  const std::string csv = writeCsv("序号\n0\n");
  const std::string output = (folder_ / "COPY.ROS").string();
  ASSERT_EQ(run({"import", save_, "--table", "matchups", "--input", csv, "--output", output, "--no-backup"}), 0);
  EXPECT_EQ(readFile(output), original_);
}

TEST_F(ImportTest, ExportStartsWithByteOrderMarkAndRowNumbers) {
  ASSERT_EQ(run({"export", save_, "--table", "29"}), 0);
  EXPECT_EQ(out_.str().substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(out_.str().find("序号"), std::string::npos);
  // A line starting with 0: records are numbered from zero.
  EXPECT_NE(out_.str().find("\r\n0"), std::string::npos);
}

}  // namespace
