// Saves through corvane-cli that cannot lose work: a failure at any step
// writes nothing, one import at a time per file, bad input refused whole,
// standard output checked, checksums kept in their byte order.
#include <algorithm>
#include <cerrno>
#include <csignal>

#include "cli/process.h"
#include "container/file_lock.h"
#include "save_fixture.h"

namespace {

using namespace cli_test;
using container::FileStep;

// ---- A failed save writes nothing ----

struct SaveFailure {
  // It also becomes the test's name suffix through the generator below, so it must be unique and
  // hold only letters, digits and underscores.
  const char* name;
  FileStep step;  // the step made to fail, unless the case fails by itself
  int error;      // 0: nothing injected
  // Sends the output to a folder that does not exist, so the save fails by itself and error stays
  // 0.
  bool missingOutputFolder;
  // Text that standard error must contain somewhere; the rest of the message is left open.
  const char* messagePart;
};

// GoogleTest finds this through the argument's type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.name; }

// SafeSaveCli is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FailedSave : public SafeSaveCli, public ::testing::WithParamInterface<SaveFailure> {};

// Runs one import with one step made to fail, then compares everything the command could have
// touched with its state before: the save's bytes, the folder and the backups.
TEST_P(FailedSave, ExitsTwoAndLeavesTargetBackupFolderAndNoTemporaryFile) {
  const SaveFailure& c = GetParam();
  // newYear gives a year other than the one stored, so the import has a real edit to save and does
  // reach the step that fails.
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  std::vector<std::string> args{"import", save_, "--table", "players", "--input", csv};
  const fs::path output = folder_ / "missing" / "OUT.ROS";
  if (c.missingOutputFolder) args.insert(args.end(), {"--output", output.string()});
  // The hook is asked at each step: 0 lets the step go on, an errno value makes it fail with that
  // error. Capturing c by reference is fine because the parameter outlives the test body.
  if (c.error != 0) container::setFileStepHook([&c](FileStep at) { return at == c.step ? c.error : 0; });
  EXPECT_EQ(run(args), 2);
  container::setFileStepHook({});

  EXPECT_NE(err_.str().find(c.messagePart), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str().find("applied"), std::string::npos) << out_.str();
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  // fs::is_empty throws on a path that does not exist, so the exists test has to come first. An
  // empty folder is accepted, since the backup step can fail after the folder was made.
  EXPECT_TRUE(!fs::exists(folder_ / "backup") || fs::is_empty(folder_ / "backup"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(SaveFailure{"folder_not_writable", FileStep::CreateTemporary, EACCES, false, "Permission denied"},
                      SaveFailure{"disk_full", FileStep::WriteTemporary, ENOSPC, false, "No space left"},
                      SaveFailure{"missing_output_folder", FileStep::CreateTemporary, 0, true, "missing"},
                      SaveFailure{"backup_folder_not_writable", FileStep::CreateBackup, EACCES, false, "backup"},
                      SaveFailure{"backup_disk_full", FileStep::WriteBackup, ENOSPC, false, "backup"},
                      SaveFailure{"rename_failure", FileStep::Replace, EXDEV, false, "Cannot replace"}),
    [](const ::testing::TestParamInfo<SaveFailure>& failure) { return std::string(failure.param.name); });

#if !defined(_WIN32)
// A kill, or the terminal closing, at a step of the save.
struct Stop {
  const char* name;
  int signal;
  FileStep at;     // the signal comes as this step begins
  // Counted from 1.
  int occurrence;  // the how-many-th time it does
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }

class StoppedSave : public SafeSaveCli, public ::testing::WithParamInterface<Stop> {};

// The save runs in a forked child because the signal must really end a process. SetUp ran before
// the fork, so parent and child work on the same folder, and the parent inspects it once the child
// is dead.
TEST_P(StoppedSave, LeavesNoTemporaryFileAndNoBackup) {
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  const pid_t child = ::fork();
  if (child == 0) {
    // Called in the child, so the test program's own signal handling stays as it was.
    cli::setUpSignals();
    // The counter lives in the lambda and goes up only when the wanted step begins, because &&
    // skips it for other steps. With MarkNewFile and occurrence 2, the first mark makes seen 1 and
    // passes; the second makes it 2 and raises the signal.
    container::setFileStepHook([stop = GetParam(), seen = 0](FileStep at) mutable {
      if (at == stop.at && ++seen == stop.occurrence) ::raise(stop.signal);
      return 0;
    });
    std::ostringstream out, err;
    cli::Environment env{out, err};
    // Points at the folder the parent checks afterwards, so a backup left behind would be found.
    env.backupSetting = [this] { return (folder_ / "backup").string(); };
    // If the signal does not end the process, runCli returns and the child leaves with status 0,
    // which the parent reports as a failure. _exit keeps the child from going on with the
    // remaining tests and from running TearDown, which would delete the folder under the parent.
    cli::runCli({"import", save_, "--table", "players", "--input", csv}, env);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The process must die of the signal itself; cleaning up and then exiting with a code would not
  // pass. WTERMSIG has a meaning only when this holds, hence the ASSERT.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  EXPECT_TRUE(!fs::exists(folder_ / "backup") || fs::is_empty(folder_ / "backup"));
}

// A new file is marked twice in a save with a backup: the temporary
// file, then the backup's own.
INSTANTIATE_TEST_SUITE_P(Signals, StoppedSave,
                         ::testing::Values(Stop{"sigterm", SIGTERM, FileStep::WriteBackup, 1},
                                           Stop{"sighup", SIGHUP, FileStep::WriteBackup, 1},
                                           Stop{"sigterm_as_the_temporary_file_is_made", SIGTERM, FileStep::MarkNewFile,
                                                1},
                                           Stop{"sigterm_as_the_backup_is_made", SIGTERM, FileStep::MarkNewFile, 2}),
                         [](const ::testing::TestParamInfo<Stop>& stop) { return std::string(stop.param.name); });
#endif

// ---- One writer at a time ----

#if !defined(_WIN32)
TEST_F(SafeSaveCli, TwentyImportsAtOnceEachKeepTheirEdit) {
  // Import i edits record i, so no two imports touch the same cell, and an edit lost to a
  // concurrent save shows up as a wrong year in its own row.
  constexpr int kImports = 20;
  // From here original_ no longer matches the save; this test does not compare with it.
  writeSample(save_, container::ChecksumOrder::None, sample::Scale::Realistic);  // enough players for all
  std::vector<std::string> years;
  for (int i = 0; i < kImports; ++i) {
    // All years are chosen before the first import starts, while the save is still unchanged.
    // Record 3 gets 1953, or 1903 if 1953 is what it has already.
    years.push_back(newYear(i));
    writeCsv("序号,出生年\r\n" + std::to_string(i) + "," + years.back() + "\r\n", "in" + std::to_string(i) + ".csv");
  }
  std::vector<pid_t> children;
  for (int i = 0; i < kImports; ++i) {
    const std::string n = std::to_string(i);
    // runProgram waits for the program it starts, so each call gets a process of its own; called
    // straight from this loop, the imports would run one after another.
    const pid_t child = ::fork();
    if (child == 0) {
      // The last argument sets the lock wait to 60 seconds in the started program's environment,
      // to give the imports time to queue. The backup folder is passed as an option because
      // env.backupSetting exists only for in-process runs.
      const int status =
          runProgram({"import", save_, "--table", "players", "--input", (folder_ / ("in" + n + ".csv")).string(),
                      "--backup-dir", (folder_ / "backup").string()},
                     (folder_ / ("out" + n)).string(), (folder_ / ("err" + n)).string(), "60");
      ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 99);
    }
    // Pushed in starting order, so codes[i] below belongs to import i.
    children.push_back(child);
  }
  std::vector<int> codes;
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives -1, and one whose program was killed gives 99; neither is 0
    // or 2, so both fail the checks below.
    codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  workbook::Workbook book;
  // Opened after all children have ended, so it shows the final state with every successful edit
  // in it.
  ASSERT_TRUE(book.open(save_));
  int saved = 0;
  for (int i = 0; i < kImports; ++i) {
    const std::string n = std::to_string(i);
    if (codes[static_cast<std::size_t>(i)] == 0) {
      ++saved;
      // Record i is on grid row i + 1, as in newYear.
      EXPECT_EQ(book.grid(kPlayers).cell(i + 1, kBirthYear), years[static_cast<std::size_t>(i)]) << "import " << i;
      EXPECT_EQ(readFile(folder_ / ("out" + n)), "applied 1, normalised 0, rejected 0\n");
    } else {
      // Only a waiter that gave up may fail, and it says so.
      EXPECT_EQ(codes[static_cast<std::size_t>(i)], 2) << readFile(folder_ / ("err" + n));
      EXPECT_NE(readFile(folder_ / ("err" + n)).find("another program"), std::string::npos);
    }
  }
  // Without this the test would pass if every import had given up waiting.
  EXPECT_GT(saved, 0);
  // Every save left its own backup.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "backup"), fs::directory_iterator()), saved);
  // Checks the file as a whole after the run of saves, beyond the single cells compared above.
  const int verify =
      runProgram({"verify", save_}, (folder_ / "verify.out").string(), (folder_ / "verify.err").string());
  EXPECT_TRUE(WIFEXITED(verify) && WEXITSTATUS(verify) == 0);
  EXPECT_EQ(readFile(folder_ / "verify.out"), "identical\n");
}
#endif

TEST_F(SafeSaveCli, AnImportThatCannotGetTheLockGivesUpWithExitTwo) {
  container::FileLock held;
  // A wait of zero is enough because nothing else holds the lock yet. The import below runs in
  // this same process, so the lock has to keep out a second holder there too.
  ASSERT_TRUE(held.acquire(save_, std::chrono::milliseconds(0)));
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  // The fixture sets lockWait_ to 300 ms, so the command gives up after that short wait.
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", csv}), 2);
  EXPECT_NE(err_.str().find("being saved by another program"), std::string::npos) << err_.str();
  const std::string message = err_.str();
  // One newline means the user gets a single line, with no second error after it.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(readFile(save_), original_);
  held.release();
  // The same command succeeds once the lock is free, which shows that the lock alone was in its
  // way.
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", csv}), 0) << err_.str();
}

// ---- Bad CSV input ----

TEST_F(SafeSaveCli, CellsWithNulOrInvalidUtf8AreRejectedNotTaken) {
  // The length is given because a string built from the bare literal would stop at the NUL. It
  // must be kept in step with the text: 12 bytes of titles, then rows of 8, 8 and 4 bytes make 32,
  // so the file ends right after \x83 without a line end.
  const std::string csv = writeCsv(std::string("序号,姓\r\n0,Li\0u\r\n1,W\xFFng\r\n2,\xE9\x83\r\n", 32));
  // Rejected cells are reported but do not fail the import, so the status is 0 even with nothing
  // applied.
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", csv, "--no-backup"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "applied 0, normalised 0, rejected 3\n");
  // The message shows the bad byte as the four characters \x00, so no raw NUL reaches the
  // terminal.
  EXPECT_NE(err_.str().find("rejected: row 0 column 姓: Li\\x00u (it holds a NUL byte)"), std::string::npos)
      << err_.str();
  EXPECT_NE(err_.str().find("rejected: row 1 column 姓: W\\xFFng (it is not UTF-8"), std::string::npos) << err_.str();
  // E9 opens a three-byte UTF-8 sequence and only one more byte follows, so the character is cut
  // short.
  EXPECT_NE(err_.str().find("rejected: row 2 column 姓: \\xE9\\x83"), std::string::npos) << err_.str();
  workbook::Workbook before, after;
  const std::string copy = (folder_ / "BEFORE.ROS").string();
  // The stream is a temporary, closed at the end of this statement, so the copy is complete before
  // it is opened below.
  std::ofstream(copy, std::ios::binary) << original_;
  ASSERT_TRUE(before.open(copy));
  ASSERT_TRUE(after.open(save_));
  // Grid rows 1 to 3 are records 0 to 2, the three rows of the CSV.
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(after.grid(kPlayers).cell(row, 2), before.grid(kPlayers).cell(row, 2));
}

struct RefusedInput {
  const char* name;
  // A function and not a ready path, because the cases are built before SetUp has made the folder;
  // the test body calls it with folder_.
  std::string (*input)(const fs::path& folder);
  const char* messagePart;
};

void PrintTo(const RefusedInput& input, std::ostream* out) { *out << input.name; }

class RefusedCsv : public SafeSaveCli, public ::testing::WithParamInterface<RefusedInput> {};

// Input that cannot be used as a whole is refused before any saving begins: no summary on standard
// output, and not even an empty backup folder, which FailedSave would accept.
TEST_P(RefusedCsv, ExitsTwoWithOneLineAndWritesNothing) {
  const std::string input = GetParam().input(folder_);
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", input}), 2);
  EXPECT_NE(err_.str().find(GetParam().messagePart), std::string::npos) << err_.str();
  const std::string message = err_.str();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCsv,
    ::testing::Values(RefusedInput{"repeated_row_number",
                                   [](const fs::path& folder) {
                                     const fs::path path = folder / "in.csv";
                                     std::ofstream(path, std::ios::binary)
                                         << "序号,出生年\r\n0,1980\r\n1,1981\r\n0,1982\r\n";
                                     return path.string();
                                   },
                                   "lines 2 and 4 both name record \"0\""},
                      RefusedInput{"endless_device", [](const fs::path&) { return std::string("/dev/zero"); },
                                   "longer than 16 MB"},
                      RefusedInput{"file_over_256_mb",
                                   [](const fs::path& folder) {
                                     const fs::path path = folder / "in.csv";
                                     // The temporary stream is closed here, before resize_file
                                     // extends the file.
                                     std::ofstream(path, std::ios::binary) << "序号\r\n";
                                     // 300 << 20 is 314,572,800 bytes, above the limit of
                                     // 268,435,456.
                                     fs::resize_file(path, 300ull << 20);  // sparse: no disk used
                                     return path.string();
                                   },
                                   "larger than 256 MB"},
                      RefusedInput{"far_more_columns_than_the_table",
                                   [](const fs::path& folder) {
                                     const fs::path path = folder / "in.csv";
                                     // 5000 commas make 5001 fields in the title row.
                                     std::ofstream(path, std::ios::binary)
                                         << "序号" << std::string(5000, ',') << "\r\n";
                                     return path.string();
                                   },
                                   "fields; the table has fewer columns"},
                      RefusedInput{"a_folder", [](const fs::path& folder) { return folder.string(); }, "is a folder"}),
    [](const ::testing::TestParamInfo<RefusedInput>& input) { return std::string(input.param.name); });

// ---- Output errors are errors; looking needs no write access ----

#if !defined(_WIN32)
TEST_F(SafeSaveCli, AFullDiskOrAClosedPipeOnStandardOutputExitsTwo) {
  for (const char* command : {"info", "verify", "export"}) {
    std::vector<std::string> args{command, save_};
    if (std::string(command) == "export") args.insert(args.end(), {"--table", "players"});
    // Every write to /dev/full fails with ENOSPC. Buffered output may meet that error only when it
    // is flushed, so the program has to check the flush before it picks its exit status.
    const int status = runProgram(args, "/dev/full", (folder_ / "err").string());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << command << " " << status;
    EXPECT_NE(readFile(folder_ / "err").find("cannot write to standard output"), std::string::npos) << command;
  }
  // A reader that stops after a few bytes: the export must not claim success.
  // The export has to be far larger than a pipe's buffer, or it may all fit
  // in before the reader goes away.
  writeSample(save_, container::ChecksumOrder::None, sample::Scale::Realistic);
  // The same export succeeds into /dev/null, so the status 2 below comes from the closed pipe.
  const int status = runProgram({"export", save_, "--table", "players"}, "/dev/null", (folder_ / "err").string());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t child = ::fork();
  // The child closes its copy of the read end; while it held one, the pipe would still have a
  // reader and the writes would not fail.
  if (child == 0) {
    ::close(ends[0]);
    ::dup2(ends[1], 1);
    ::execl(CORVANE_CLI_PATH, CORVANE_CLI_PATH, "export", save_.c_str(), "--table", "players", nullptr);
    ::_exit(127);
  }
  ::close(ends[1]);
  char few[16];
  // Blocks until the export has written something, so the pipe closes in the middle of the output
  // and not before it starts.
  ASSERT_GT(::read(ends[0], few, sizeof few), 0);
  ::close(ends[0]);
  int piped = 0;
  ::waitpid(child, &piped, 0);
  // Must be a normal exit: the default action of SIGPIPE would kill the program and make WIFEXITED
  // false.
  EXPECT_TRUE(WIFEXITED(piped) && WEXITSTATUS(piped) == 2) << piped;
}
#endif

TEST_F(SafeSaveCli, ExportRefusesToWriteOverTheSaveItReads) {
  // The output path is the input path, so opening it for output could destroy the data still to be
  // read.
  EXPECT_EQ(run({"export", save_, "--table", "players", "--output", save_}), 2);
  EXPECT_NE(err_.str().find("is the save being read"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
}

TEST_F(SafeSaveCli, InfoExportAndVerifyNeverAskForWriteAccess) {
  // Write access would be refused with an error that is no read-only
  // fallback; the commands that only look must not ask for it.
  container::setFileStepHook([](FileStep at) { return at == FileStep::OpenForWriting ? EBUSY : 0; });
  // The hook stays in place for all three commands; the fixture's TearDown removes it.
  EXPECT_EQ(run({"info", save_}), 0) << err_.str();
  EXPECT_EQ(run({"verify", save_}), 0) << err_.str();
  EXPECT_EQ(run({"export", save_, "--table", "players"}), 0) << err_.str();
}

// ---- Checksums in either byte order ----

TEST_F(SafeSaveCli, AnEditedSaveKeepsItsChecksumInItsByteOrderOrHasNone) {
  struct Case {
    container::ChecksumOrder order;
    const char* json;
  };
  for (const Case& c :
       {Case{container::ChecksumOrder::Big, "\"checksum\": \"valid\", \"checksumOrder\": \"big\""},
        Case{container::ChecksumOrder::Little, "\"checksum\": \"valid\", \"checksumOrder\": \"little\""},
        Case{container::ChecksumOrder::None, "\"checksum\": \"none\", \"checksumOrder\": null"}}) {
    // Rewritten in each round, and before newYear, which reads the present year from this file.
    writeSample(save_, c.order);
    const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
    ASSERT_EQ(run({"import", save_, "--table", "players", "--input", csv, "--no-backup"}), 0) << err_.str();
    const std::string saved = readFile(save_);
    // A view into saved, which has to stay alive and unchanged while the span is used.
    const container::ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
    EXPECT_EQ(container::leadingChecksumOrder(bytes), c.order);
    ASSERT_EQ(run({"info", save_, "--json"}), 0);
    // "valid" shows that the checksum was computed again after the edit; the old one kept beside
    // new data would not match.
    EXPECT_NE(out_.str().find(c.json), std::string::npos) << out_.str().substr(0, 300);
  }
}

TEST_F(SafeSaveCli, SampleWritesTheChecksumInTheOrderAsked) {
  for (const auto& [word, order] :
       {std::pair{"big", container::ChecksumOrder::Big}, std::pair{"little", container::ChecksumOrder::Little},
        std::pair{"", container::ChecksumOrder::Little}}) {
    const std::string path = (folder_ / "S.ROS").string();
    fs::remove(path);  // a sample replaces no file unless forced
    // --checksum stands last so that the word for the order can follow it or be left out.
    std::vector<std::string> args{"sample", "--kind", "ROS", "--scale", "small", "--output", path, "--checksum"};
    if (*word) args.push_back(word);
    ASSERT_EQ(run(args), 0) << err_.str();
    const std::string bytes = readFile(path);
    EXPECT_EQ(container::leadingChecksumOrder(
                  container::ByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())),
              order)
        << word;
  }
}

}  // namespace
