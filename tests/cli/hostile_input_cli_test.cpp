// corvane-cli against a hostile user: input nested past any sense, outputs
// that are not plain files, standard output that fails around a save, input
// that could be read two ways, a FIFO named as the save, and saves killed
// half-way. Nothing is lost and no failure is reported as success.
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "cli/process.h"
#include "save_fixture.h"

namespace {

using namespace cli_test;
using container::FileStep;

// Gives the names in the folder in sorted order, since a directory is read in no fixed order.
// Errors go to the error code instead of being thrown: a folder that does not exist gives an end
// iterator and so an empty list, which lets a test ask for backups before one was made.
std::vector<std::string> backups(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// ---- Nesting past a fixed depth is refused, not a crash ----

struct Nesting {
  // Also becomes the test's name through the lambda of the instantiation, so it may hold letters,
  // digits and underscores and must differ from the other cases' names.
  const char* name;
  int depth;
  int code;
  const char* messagePart;
};

// GoogleTest finds this function by the type of its argument and shows a failing case by its name;
// without it the struct would be printed as raw bytes.
void PrintTo(const Nesting& c, std::ostream* out) { *out << c.name; }

class DeepFilter : public SafeSaveCli, public ::testing::WithParamInterface<Nesting> {};

TEST_P(DeepFilter, IsReadOrRefusedWithThePosition) {
  const int depth = GetParam().depth;
  // Wraps one plain condition in depth pairs of parentheses, so that depth 2 gives "((序号 = 0))".
  // The condition itself stays valid, which leaves the nesting as the one reason for a refusal.
  const std::string where = std::string(static_cast<std::size_t>(depth), '(') + "序号 = 0" +
                            std::string(static_cast<std::size_t>(depth), ')');
  EXPECT_EQ(run({"edit", save_, "--table", "players", "--where", where, "--set", "出生年 = 1990", "--seed", "1",
                 "--dry-run"}),
            GetParam().code)
      << err_.str();
  // The case that succeeds has an empty message part. Finding an empty string succeeds at position
  // 0, so this check passes for it whatever standard error holds.
  EXPECT_NE(err_.str().find(GetParam().messagePart), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
}

// The cases stand on both sides of the limit. Characters are counted from 1 and the filter starts
// with its parentheses, so the 65th one is character 65. The case of 20000 names the same
// position: reading stops at the first parenthesis too many and does not go down the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeepFilter,
    ::testing::Values(Nesting{"at_the_limit", 64, 0, ""},
                      Nesting{"one_past_the_limit", 65, 2, "at character 65: parentheses nested more than 64 deep"},
                      Nesting{"twenty_thousand", 20000, 2, "at character 65: parentheses nested more than 64 deep"}),
    [](const ::testing::TestParamInfo<Nesting>& c) { return std::string(c.param.name); });

TEST_F(SafeSaveCli, AJsonDiffNestedTwentyThousandDeepIsRefused) {
  // The text before the first bracket is 16 bytes long, so byte 80 in the expected message lies
  // about 64 brackets in. The reader gives up there, long before the 20000th bracket, and its
  // depth does not grow with the input.
  const std::string diff =
      writeCsv("{\"differences\": " + std::string(20000, '[') + std::string(20000, ']') + "}", "deep.json");
  EXPECT_EQ(run({"patch", save_, "--diff", diff, "--no-backup"}), 2);
  EXPECT_NE(err_.str().find("nesting too deep at byte 80"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
}

// ---- An existing output keeps a copy of itself; a sample replaces no file ----

TEST_F(SafeSaveCli, ImportOntoAnotherExistingSaveBacksThatSaveUp) {
  const std::string other = (folder_ / "OTHER.ROS").string();
  // The other save is written with a different checksum order so that its bytes differ from those
  // of the save being read. The ASSERT_NE below holds the test to that: with equal bytes, the
  // backup could not show which of the two files it was copied from.
  writeSample(other, container::ChecksumOrder::Big);
  const std::string otherBytes = readFile(other);
  ASSERT_NE(otherBytes, original_);
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", csv, "--output", other}), 0) << err_.str();
  const std::vector<std::string> made = backups(folder_ / "backup");
  // An assertion and not an expectation, because the next line indexes the first name and would
  // read past the end of an empty list.
  ASSERT_EQ(made.size(), 1u);
  // The backup holds what the output file was before the import replaced it. The save that was
  // read is not the one at risk here, and it is left as it was.
  EXPECT_EQ(readFile(folder_ / "backup" / made[0]), otherBytes);
  EXPECT_EQ(readFile(save_), original_);

  // --no-backup is obeyed for it as for any save.
  fs::remove_all(folder_ / "backup");
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", csv, "--output", other, "--no-backup"}), 0);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

TEST_F(SafeSaveCli, SampleRefusesAnExistingOutputUnlessForced) {
  // The same command runs twice and differs in --force alone. The first run must leave the old
  // bytes. The second must change them, which it can show because the sample it writes differs
  // from the one the fixture made.
  EXPECT_EQ(run({"sample", "--kind", "ROS", "--output", save_, "--seed", "9"}), 2);
  EXPECT_NE(err_.str().find("exists; give --force to replace it"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_EQ(run({"sample", "--kind", "ROS", "--output", save_, "--seed", "9", "--force"}), 0) << err_.str();
  EXPECT_NE(readFile(save_), original_);
}

// ---- Outputs that are not regular files ----

#if !defined(_WIN32)
TEST_F(SafeSaveCli, AnExportToARedirectedStandardOutputAppendsToTheLogItself) {
  const fs::path log = folder_ / "log.txt";
  std::ofstream(log, std::ios::binary) << "earlier\n";
  // The file's inode number is taken before and after the run. Writing a temporary file and
  // renaming it over the log would leave the right name on a new inode, and a shell that still had
  // the old file open would then be writing to a file nobody sees.
  struct stat before {};
  ASSERT_EQ(::stat(log.c_str(), &before), 0);
  // The program needs a standard output of its own, so it runs in a child whose descriptor 1 is
  // replaced before the exec. The test process keeps its own output.
  const pid_t child = ::fork();
  if (child == 0) {
    // Opened for appending, as a shell's ">>" does: each write lands at the end of the file, after
    // the line already there.
    const int descriptor = ::open(log.c_str(), O_WRONLY | O_APPEND);
    ::dup2(descriptor, 1);
    ::execl(CORVANE_CLI_PATH, CORVANE_CLI_PATH, "export", save_.c_str(), "--table", "players", "--output",
            "/dev/stdout", nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Status 127 from the child means that the exec failed. It fails here as well, so a program that
  // never started is not taken for a good export.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  struct stat after {};
  ASSERT_EQ(::stat(log.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  const std::string text = readFile(log);
  // "earlier\n" is 8 bytes and the byte-order mark 3, which makes 11. This shows both that the old
  // line survived and that the export begins right after it.
  EXPECT_EQ(text.substr(0, 11), "earlier\n\xEF\xBB\xBF");
  EXPECT_NE(text.find("序号,"), std::string::npos);
}

// A pattern that backtracks for ages inside one call of the string
// library, where the sandbox never looks at its clock: the command still
// ends soon after the time limit, says so and writes nothing.
TEST_F(SafeSaveCli, AScriptStuckInsideAPatternMatchEndsAtItsTimeLimit) {
  const fs::path script = folder_ / "stuck.lua", log = folder_ / "stderr.txt";
  // The text is forty letters a, and the pattern is "a*" forty times followed by a b that the text
  // does not have. Each "a*" can take any share of the letters, so the matcher goes through an
  // enormous number of ways to split them before it could report no match.
  std::ofstream(script, std::ios::binary) << "print(('a'):rep(40):find(('a*'):rep(40) .. 'b'))\n";
  const pid_t child = ::fork();
  if (child == 0) {
    const int descriptor = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(descriptor, 2);
    ::execl(CORVANE_CLI_PATH, CORVANE_CLI_PATH, "run", script.c_str(), save_.c_str(), "--time-limit", "0.1", nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child must exit by itself with status 2. Being ended by a signal would make WIFEXITED
  // false and fail the test, even if the messages had been written.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  // The whole of standard error is compared, not a part of it, so an extra line or a message cut
  // short would fail.
  EXPECT_EQ(readFile(log), "run: stuck.lua: stopped: the script ran past its time limit\nrun: nothing was written\n");
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_TRUE(!fs::exists(folder_ / "backup") || fs::is_empty(folder_ / "backup"));
}

struct SpecialOutput {
  const char* name;
  // A plain function pointer, which a lambda without captures converts to. The paths lie in a
  // folder the fixture knows at run time, so a case cannot hold its arguments ready-made and
  // builds them from the three paths it is given.
  std::vector<std::string> (*args)(const std::string& save, const std::string& csv, const std::string& fifo);
};

void PrintTo(const SpecialOutput& c, std::ostream* out) { *out << c.name; }

class SaveToAFifo : public SafeSaveCli, public ::testing::WithParamInterface<SpecialOutput> {};

TEST_P(SaveToAFifo, IsRefusedAndTheFifoStays) {
  const fs::path fifo = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  // Nothing reads this pipe. A command that simply opened it for writing would wait for a reader
  // without end, so the refusal has to come from looking at the kind of file first.
  EXPECT_EQ(run(GetParam().args(save_, csv, fifo.string())), 2);
  EXPECT_NE(err_.str().find("not a regular file"), std::string::npos) << err_.str();
  // A save that is renamed into place would leave a regular file under this name, so the pipe
  // still being a pipe shows that nothing was put over it.
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_TRUE(!fs::exists(folder_ / "backup") || fs::is_empty(folder_ / "backup"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveToAFifo,
    ::testing::Values(SpecialOutput{"import_output",
                                    [](const std::string& save, const std::string& csv, const std::string& fifo) {
                                      return std::vector<std::string>{"import",  save, "--table",  "players",
                                                                      "--input", csv,  "--output", fifo};
                                    }},
                      SpecialOutput{"sample_output_forced",
                                    [](const std::string&, const std::string&, const std::string& fifo) {
                                      // With --force the refusal of an existing output no longer
                                      // applies, so what remains to refuse is the kind of file.
                                      // The message checked in the test tells the two apart.
                                      return std::vector<std::string>{"sample",   "--kind", "ROS",
                                                                      "--output", fifo,     "--force"};
                                    }}),
    [](const ::testing::TestParamInfo<SpecialOutput>& c) { return std::string(c.param.name); });

TEST_F(SafeSaveCli, AnExportToAFifoIsWrittenThroughIt) {
  const fs::path fifo = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a pipe for writing waits until someone opens it for reading, so the reader has to run
  // on a thread of its own; reading after the export on one thread would never be reached. The
  // string is shared with that thread and may be looked at only after the join.
  std::thread reader([&] { received = readFile(fifo); });
  EXPECT_EQ(run({"export", save_, "--table", "players", "--output", fifo.string()}), 0) << err_.str();
  reader.join();
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(received.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(received.find("序号,"), std::string::npos);
}

// ---- Standard output that fails: the exit code says what was written ----

struct FailingOutput {
  const char* name;
  std::vector<std::string> args;  // after the command; {save} and {csv} filled in
  // 3 means that the save was written and its report was lost, 2 that nothing was written. A
  // script can tell from this whether running the command again would apply it twice.
  int code;
  bool saved;
  const char* messagePart;
};

void PrintTo(const FailingOutput& c, std::ostream* out) { *out << c.name; }

class FullStandardOutput : public SafeSaveCli, public ::testing::WithParamInterface<FailingOutput> {};

TEST_P(FullStandardOutput, ExitCodeTellsWhetherTheSaveWasWritten) {
  // Row 0 carries a good year and row 1 a word that is no number. The same file thus serves the
  // case that saves and the --strict case, which needs a refused cell.
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n1,nineteen\r\n");
  const std::string diff =
      writeCsv("table,row_a,row_b,title,b\r\nplayers,0,0,出生年," + newYear(0) + "\r\n", "in.diff.csv");
  std::vector<std::string> args;
  // A placeholder is replaced only when it is the whole argument. The cases are built before the
  // fixture has made its folder, so they cannot name the real paths.
  for (const std::string& a : GetParam().args)
    args.push_back(a == "{save}" ? save_ : a == "{csv}" ? csv : a == "{diff}" ? diff : a);
  // Writes to /dev/full fail with "no space left". Standard error goes to an ordinary file, so the
  // message about the failure can still be read.
  const int status = runProgram(args, "/dev/full", (folder_ / "err").string());
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), GetParam().code);
  const std::string err = readFile(folder_ / "err");
  EXPECT_NE(err.find(GetParam().messagePart), std::string::npos) << err;
  EXPECT_EQ(readFile(save_) != original_, GetParam().saved);
}

const std::vector<std::string> kImport{"import", "{save}", "--table", "players", "--input", "{csv}", "--no-backup"};

// Takes the list by value and returns the extended copy, so kImport stays the same for each case
// built from it.
std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<const char*> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The two edit cases that are not dry runs differ in --seed. With a seed given, the save is
// written and the lost report gives 3; without one, the command ends with 2 and the save keeps its
// bytes. The --strict case ends with 2 here, where the same refusal gives 1 when standard output
// works.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullStandardOutput,
    ::testing::Values(
        FailingOutput{"import_saved", kImport, 3, true, "the save was written, but its report could not be"},
        FailingOutput{
            "patch_saved", {"patch", "{save}", "--diff", "{diff}", "--no-backup"}, 3, true, "the save was written"},
        FailingOutput{"edit_saved",
                      {"edit", "{save}", "--table", "players", "--where", "序号 = 0", "--set", "出生年 = 1990",
                       "--seed", "1", "--no-backup"},
                      3,
                      true,
                      "do not run the command again"},
        FailingOutput{
            "edit_seed_unprinted_saves_nothing",
            {"edit", "{save}", "--table", "players", "--where", "序号 = 0", "--set", "出生年 = 1990", "--no-backup"},
            2,
            false,
            "cannot write to standard output"},
        FailingOutput{"import_dry_run", with(kImport, {"--dry-run"}), 2, false, "cannot write to standard output"},
        FailingOutput{"import_strict", with(kImport, {"--strict"}), 2, false, "cannot write to standard output"},
        FailingOutput{"patch_dry_run",
                      {"patch", "{save}", "--diff", "{diff}", "--dry-run"},
                      2,
                      false,
                      "cannot write to standard output"},
        FailingOutput{"edit_dry_run",
                      {"edit", "{save}", "--table", "players", "--set", "出生年 = 1990", "--seed", "1", "--dry-run"},
                      2,
                      false,
                      "cannot write to standard output"},
        FailingOutput{"version", {"--version"}, 2, false, "cannot write to standard output"}),
    [](const ::testing::TestParamInfo<FailingOutput>& c) { return std::string(c.param.name); });

// ---- A FIFO named as the save is refused at once ----

TEST_F(SafeSaveCli, AFifoAsTheSaveIsRefusedWithoutWaiting) {
  const fs::path fifo = folder_ / "f.ROS";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string csv = writeCsv("序号,出生年\r\n0,1990\r\n");
  // One command that reads the save and one that would write it, since both have to open the file.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info", fifo.string()},
        std::vector<std::string>{"import", fifo.string(), "--table", "players", "--input", csv}}) {
    // Each command runs under a child of its own with an alarm set. If opening the pipe blocked,
    // the alarm's signal would end that child, WIFEXITED would be false and the test would fail
    // instead of hanging.
    const pid_t child = ::fork();
    if (child == 0) {
      ::alarm(10);  // a blocked open ends here instead of hanging the tests
      const int status = runProgram(args, (folder_ / "out").string(), (folder_ / "err").string());
      ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 99);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << args[0] << " " << status;
    EXPECT_EQ(WEXITSTATUS(status), 2) << args[0];
    EXPECT_NE(readFile(folder_ / "err").find("not an ordinary file"), std::string::npos) << readFile(folder_ / "err");
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
}
#endif

// ---- Input that could be read two ways is refused ----

struct AmbiguousInput {
  const char* name;
  const char* command;  // import or patch
  // Used by import alone. For patch it is empty, because a patch names the table in each of its
  // differences.
  const char* table;
  std::string document;
  const char* messagePart;
};

void PrintTo(const AmbiguousInput& c, std::ostream* out) { *out << c.name; }

class AmbiguousDocument : public SafeSaveCli, public ::testing::WithParamInterface<AmbiguousInput> {};

TEST_P(AmbiguousDocument, IsRefusedNamingWhereAndWritesNothing) {
  const AmbiguousInput& c = GetParam();
  // CSV and JSON documents are stored under the same name, whose ending belongs to neither, so a
  // case cannot depend on the file's name to tell the two formats apart.
  const std::string file = writeCsv(c.document, "in.doc");
  std::vector<std::string> args{c.command, save_};
  if (std::string(c.command) == "import") {
    args.insert(args.end(), {"--table", c.table, "--input", file});
  } else {
    args.insert(args.end(), {"--diff", file});
  }
  EXPECT_EQ(run(args), 2);
  EXPECT_NE(err_.str().find(c.messagePart), std::string::npos) << err_.str();
  // Standard output must be empty: a refused document may not first report some of its cells as
  // applied.
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(readFile(save_), original_);
  // Not even an empty backup folder may appear, so the refusal has to come before any step of
  // saving.
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

// Fields and differences are counted from 1. In the first case 序号 is field 1, 名称 field 2 and Name
// field 3, and the last two name one column in two languages. The patch with 1990 and 1991 for one
// cell is refused and not settled by order, as either value could be the one meant.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmbiguousDocument,
    ::testing::Values(
        AmbiguousInput{"one_column_in_two_languages", "import", "colleges", "序号,名称,Name\r\n0,A,B\r\n",
                       "\"Name\" in field 3 of the header names a column that field 2 already names"},
        AmbiguousInput{"one_column_twice", "import", "players", "序号,出生年,出生年\r\n0,1990,1991\r\n",
                       "names a column that field 2 already names"},
        AmbiguousInput{"record_number_twice", "import", "players", "序号,Index\r\n0,0\r\n",
                       "repeats the record number column of field 1"},
        AmbiguousInput{"one_cell_twice_in_a_patch", "patch", "",
                       "table,row_a,row_b,title,a,b\r\nplayers,0,0,出生年,1,1990\r\nplayers,0,0,出生年,1,1991\r\n",
                       "differences 1 and 2 both change players row 0 column 出生年"},
        AmbiguousInput{"two_b_columns", "patch", "",
                       "table,row_a,row_b,title,a,b,b\r\nplayers,0,0,出生年,1,1990,1991\r\n",
                       "line 1: the header names \"b\" twice"},
        AmbiguousInput{"repeated_json_key", "patch", "",
                       "{\"differences\": [{\"table\": \"players\", \"row_a\": \"0\", \"row_b\": \"0\", "
                       "\"title\": \"出生年\", \"a\": \"1\", \"b\": \"1990\", \"b\": \"1991\"}]}",
                       "repeated key \"b\""},
        AmbiguousInput{"repeated_differences", "patch", "", "{\"differences\": [], \"differences\": []}",
                       "repeated key \"differences\""},
        AmbiguousInput{"null_new_text", "patch", "",
                       "{\"differences\": [{\"table\": \"players\", \"row_a\": \"0\", \"row_b\": \"0\", "
                       "\"title\": \"姓\", \"a\": \"Li\", \"b\": null}]}",
                       "difference 1: \"b\" is null"},
        AmbiguousInput{"json_list_read_as_json", "patch", "", "[{\"table\": \"players\"}]", "no \"differences\" list"}),
    [](const ::testing::TestParamInfo<AmbiguousInput>& c) { return std::string(c.param.name); });

// ---- Saves stopped for good leave nothing that looks real ----

#if !defined(_WIN32)
TEST_F(SafeSaveCli, ALaterSaveRemovesTemporaryFilesOfKilledSavesButNotOfLiveOnes) {
  const fs::path abandoned = folder_ / "ROSTER.ROS.corvane-123456.tmp";
  const fs::path live = folder_ / "ROSTER.ROS.corvane-654321.tmp";
  const fs::path abandonedBackup = folder_ / "backup" / "20260101000000.ROS.corvane-111111.tmp";
  // The folder has to exist before the loop below, as opening a file stream creates a file but not
  // the folder it lies in.
  fs::create_directories(folder_ / "backup");
  for (const fs::path& file : {abandoned, live, abandonedBackup}) std::ofstream(file, std::ios::binary) << "part";
  // A lock of this kind belongs to the opened file and not to the process. The import runs inside
  // this same process, yet its own opening of the file still meets the lock, so one process can
  // play both the live writer and the later save. The lock lasts until the descriptor is closed at
  // the end.
  const int writer = ::open(live.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", csv}), 0) << err_.str();
  // The two files without a lock go, one beside the save and one in the backup folder. The locked
  // one stays, so it is the lock that decides, not the name or the age.
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_FALSE(fs::exists(abandonedBackup));
  EXPECT_TRUE(fs::exists(live));
  ::close(writer);
}

TEST_F(SafeSaveCli, ABackupHasItsNameOnlyOnceWholeAndTheSavesMode) {
  ::chmod(save_.c_str(), 0600);
  std::vector<std::string> namesWhileWriting;
  // The hook is called at each step of saving; returning 0 lets the step go on, while an error
  // number would make it fail. Here it only looks, and notes which names the backup folder holds
  // at the moment the backup is written.
  container::setFileStepHook([&](FileStep at) {
    if (at == FileStep::WriteBackup) namesWhileWriting = backups(folder_ / "backup");
    return 0;
  });
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", csv}), 0) << err_.str();
  // The hook writes to a variable of this test, so it is taken away before the results are
  // checked.
  container::setFileStepHook({});
  ASSERT_EQ(namesWhileWriting.size(), 1u);
  EXPECT_NE(namesWhileWriting[0].find(".corvane-"), std::string::npos) << namesWhileWriting[0];
  const std::vector<std::string> made = backups(folder_ / "backup");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].find(".corvane-"), std::string::npos) << made[0];
  struct stat backup {};
  ASSERT_EQ(::stat((folder_ / "backup" / made[0]).c_str(), &backup), 0);
  // The mask drops the bits for the kind of file and leaves the permissions. A copy made with
  // default permissions would usually be readable by others although the save itself is not.
  EXPECT_EQ(backup.st_mode & 0777, 0600u);
}
#endif

// ---- Small truths ----

TEST_F(SafeSaveCli, AStrictRefusalSaysWhatWouldHaveBeenApplied) {
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n1,nineteen\r\n");
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", csv, "--strict"}), 1);
  // The summary says "would apply", where a run without --strict says "applied". Row 0 is counted
  // as good even though the refused row 1 keeps it from being written.
  EXPECT_EQ(out_.str(), "would apply 1, normalised 0, rejected 1\n");
  EXPECT_EQ(readFile(save_), original_);
}

TEST_F(SafeSaveCli, AFailedBackupLeavesNoFolderItMade) {
  // None of the three folders exists yet. The import has to make them for the backup and, when
  // writing the backup fails, take all three away again; checking the topmost one covers the whole
  // chain.
  const fs::path nested = folder_ / "made" / "for" / "backups";
  container::ScopedFileFailure failure(FileStep::WriteBackup, ENOSPC);
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", csv, "--backup-dir", nested.string()}), 2);
  EXPECT_FALSE(fs::exists(folder_ / "made"));
  EXPECT_EQ(readFile(save_), original_);
}

TEST_F(SafeSaveCli, AReadOnlySaveIsToldToUseOutput) {
  // Write access refused as a read-only file refuses it (also for root).
  container::ScopedFileFailure readOnly(FileStep::OpenForWriting, EACCES);
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", csv}), 2);
  // The advice must name what a command line offers. "Save As" would be no help to someone who has
  // options and no menu.
  EXPECT_NE(err_.str().find("with --output"), std::string::npos) << err_.str();
  EXPECT_EQ(err_.str().find("Save As"), std::string::npos) << err_.str();
}

// ---- A file far larger than any export of the page fails fast ----

TEST_F(SafeSaveCli, ACsvOfFarMoreLinesThanThePageHasRecordsIsRefusedEarly) {
  std::string document = "序号,出生年\r\n";
  // Every line repeats record 0, so the document is also full of duplicates. The message expected
  // below speaks of the number of lines, which shows that the size is checked before such
  // complaints.
  for (int i = 0; i < 100000; ++i) document += "0,1990\r\n";
  const std::string csv = writeCsv(document);
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", csv}), 2);
  EXPECT_NE(err_.str().find("lines; the table has fewer records"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
}

}  // namespace
