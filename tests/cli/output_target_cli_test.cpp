// Where a save may go: never over a file that may not be written or a loop
// of links, onto a new path one save at a time, and only where the command
// line names one place.
#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include "container/file_lock.h"
#include "save_fixture.h"

namespace {

using namespace cli_test;
using container::FileStep;

// ---- An output that may not be written, under any spelling ----

#if !defined(_WIN32)  // links need privileges on Windows

struct RefusedTarget {
  // Becomes the test's name through the generator that ends the list of cases, so it has to be
  // unique and hold only letters, digits and underscores.
  const char* name;
  // The output's path, made in the save's folder (ROSTER.ROS is the save).
  std::string (*output)(const fs::path& folder);
  bool readOnly;  // write access refused, as a read-only file refuses it (also for root)
  // Searched for in standard error. Exit code 2 alone would not tell this refusal from a wrong
  // argument.
  const char* messagePart;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in a
// failure, not a dump of the struct's bytes.
void PrintTo(const RefusedTarget& c, std::ostream* out) { *out << c.name; }

class RefusedOutput : public SafeSaveCli, public ::testing::WithParamInterface<RefusedTarget> {};

// Every name in the folder with its bytes, or the target of a link; an
// empty backup folder is left out.
std::map<std::string, std::string> folderState(const fs::path& folder) {
  std::map<std::string, std::string> state;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // symlink_status looks at the link itself. A status that follows links would fail on the
    // looping ones that some cases create.
    if (fs::is_symlink(entry.symlink_status())) {
      // A link is recorded by its target text and never read through, so a loop can be recorded
      // too, and a link replaced by a regular file shows as a change.
      state[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (name != "backup" || !fs::is_empty(entry.path())) {
      // A backup folder that holds something also ends here and gets an entry of its own, so a
      // backup made by a refused save makes the two maps differ.
      state[name] = readFile(entry.path());
    }
  }
  return state;
}

// The steps depend on their order: the case first makes its links or copies, then the CSV is
// written, then the folder is recorded, and only then is writing refused and the import run.
TEST_P(RefusedOutput, ExitsTwoAndLeavesEveryFileAsItWas) {
  const RefusedTarget& c = GetParam();
  const std::string output = c.output(folder_);
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  // Taken after c.output() and writeCsv(), which both add names to the folder; an earlier record
  // would differ from the later one even if the import did nothing.
  const auto before = folderState(folder_);
  // The hook answers EACCES for opening a file for writing and 0 for every other step, so reading
  // the save and the CSV is not made to fail. The two cases with looping links run without it and
  // have to be refused for the links alone.
  if (c.readOnly) container::setFileStepHook([](FileStep at) { return at == FileStep::OpenForWriting ? EACCES : 0; });
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", csv, "--output", output}), 2);
  // The hook is set through a free function and not through the fixture, so it is cleared here
  // before it can reach another test. The check above is an EXPECT, which does not return early,
  // so this line is reached even when the exit code is wrong.
  container::setFileStepHook({});
  EXPECT_NE(err_.str().find(c.messagePart), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str().find("applied"), std::string::npos) << out_.str();
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of whole saves on a
  // mismatch.
  EXPECT_TRUE(folderState(folder_) == before) << "the folder changed";
}

// The first four cases refuse write access, three of them to the input itself under another name
// and one to a separate file. The last two leave access alone and give a path that resolves to no
// file.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedOutput,
                         ::testing::Values(RefusedTarget{"read_only_input_by_another_spelling",
                                                         [](const fs::path& f) {
                                                           // Joining paths does not normalise them, so the text
                                                           // keeps its "/./" and differs from save_ while
                                                           // naming the same file. Comparing the two strings
                                                           // would miss that.
                                                           return (f / "." / "ROSTER.ROS").string();
                                                         },
                                                         true, "may not be written"},
                                           RefusedTarget{"read_only_input_through_a_symbolic_link",
                                                         [](const fs::path& f) {
                                                           // A relative target is resolved from the folder of
                                                           // the link, so this points at the save beside it
                                                           // wherever the test folder lies.
                                                           fs::create_symlink("ROSTER.ROS", f / "LINK.ROS");
                                                           return (f / "LINK.ROS").string();
                                                         },
                                                         true, "may not be written"},
                                           RefusedTarget{"read_only_input_through_a_hard_link",
                                                         [](const fs::path& f) {
                                                           // A hard link has no target to follow. It is a
                                                           // second name for the same file, and only the file's
                                                           // identity shows that.
                                                           fs::create_hard_link(f / "ROSTER.ROS", f / "HARD.ROS");
                                                           return (f / "HARD.ROS").string();
                                                         },
                                                         true, "may not be written"},
                                           RefusedTarget{"another_read_only_save",
                                                         [](const fs::path& f) {
                                                           // The same bytes in a file of its own: the output is
                                                           // not the input here, so the refusal cannot rest on
                                                           // the two being one file.
                                                           fs::copy_file(f / "ROSTER.ROS", f / "OTHER.ROS");
                                                           return (f / "OTHER.ROS").string();
                                                         },
                                                         true, "may not be written"},
                                           RefusedTarget{"a_link_to_itself",
                                                         [](const fs::path& f) {
                                                           // Making a link does not need its target to exist,
                                                           // so a link can name itself. Following it never
                                                           // arrives at a file.
                                                           fs::create_symlink("SELF.ROS", f / "SELF.ROS");
                                                           return (f / "SELF.ROS").string();
                                                         },
                                                         false, "symbolic links"},
                                           RefusedTarget{"a_loop_of_two_links",
                                                         [](const fs::path& f) {
                                                           // Dangling until the next line makes B.ROS, which
                                                           // closes the loop: A.ROS leads to B.ROS and back.
                                                           fs::create_symlink("B.ROS", f / "A.ROS");
                                                           fs::create_symlink("A.ROS", f / "B.ROS");
                                                           return (f / "A.ROS").string();
                                                         },
                                                         false, "symbolic links"}),
                         [](const ::testing::TestParamInfo<RefusedTarget>& c) { return std::string(c.param.name); });
#endif

// ---- Two saves onto one new path ----

TEST_F(SafeSaveCli, ASaveOntoANewPathWaitsForTheOneMakingIt) {
  const fs::path output = folder_ / "NEW.ROS";
  container::FileLock held;
  // Nothing exists at this path yet, and the lock must be had all the same. A wait of zero takes
  // it at once or fails, and ASSERT stops the test there, since without the lock the refusal below
  // would prove nothing.
  ASSERT_TRUE(held.acquire(output.string(), std::chrono::milliseconds(0), container::FileLock::Missing::LockFolder));
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  const std::vector<std::string> args{"import",  save_, "--table",  "players",
                                      "--input", csv,   "--output", output.string()};
  EXPECT_EQ(run(args), 2);
  // Ties the exit code to the lock; a mistake in the arguments would also give 2.
  EXPECT_NE(err_.str().find("being saved by another program"), std::string::npos) << err_.str();
  EXPECT_FALSE(fs::exists(output));
  // Released by hand rather than at the end of the scope, so that the very same arguments can be
  // run again. Their success shows that the lock alone stood in the way.
  held.release();
  EXPECT_EQ(run(args), 0) << err_.str();
  EXPECT_TRUE(fs::exists(output));
}

#if !defined(_WIN32)
// Each import changes another player in a copy of its own of the save (so
// that only OUT's lock keeps them apart) and writes the result to one new
// OUT: every save that says it was made is in OUT or in the backup the next
// one made of it.
TEST_F(SafeSaveCli, SavesOntoOneNewPathAtOnceLoseNone) {
  constexpr int kImports = 12;
  // A save of a realistic size takes long enough to write that the imports
  // overlap.
  writeSample(save_, container::ChecksumOrder::None, sample::Scale::Realistic);
  // The fixture's copy of the bytes is out of date once the save is rewritten; the last check of
  // this test compares against the new ones.
  original_ = readFile(save_);
  std::vector<std::string> years;
  for (int i = 0; i < kImports; ++i) {
    // Import i sets player i to years[i], and editOf() later tells the files apart by that pair.
    years.push_back(newYear(i));
    writeCsv("序号,出生年\r\n" + std::to_string(i) + "," + years.back() + "\r\n", "in" + std::to_string(i) + ".csv");
    fs::copy_file(save_, folder_ / ("IN" + std::to_string(i) + ".ROS"));
  }
  const fs::path output = folder_ / "NEW.ROS";
  std::vector<pid_t> children;
  for (int i = 0; i < kImports; ++i) {
    const std::string n = std::to_string(i);
    const pid_t child = ::fork();
    // The child only starts the program and leaves through _exit, which skips the destructors and
    // exit handlers it inherited, so it neither tears down the shared fixture nor reports test
    // results. A program that did not exit normally becomes status 99, which fails the check in
    // the parent.
    if (child == 0) {
      const int status = runProgram({"import", (folder_ / ("IN" + n + ".ROS")).string(), "--table", "players",
                                     "--input", (folder_ / ("in" + n + ".csv")).string(), "--output", output.string(),
                                     "--backup-dir", (folder_ / "backup").string()},
                                    (folder_ / ("out" + n)).string(), (folder_ / ("err" + n)).string(), "60");
      ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 99);
    }
    // The position in this list is the import's number, which lets the waiting loop match each
    // status with its error file.
    children.push_back(child);
  }
  std::set<int> saved;
  for (int i = 0; i < kImports; ++i) {
    int status = 0;
    ::waitpid(children[static_cast<std::size_t>(i)], &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(folder_ / ("err" + std::to_string(i)));
    // The check above does not stop the test, so a failed import is merely left out here and the
    // files are still compared with those that did report success.
    if (WEXITSTATUS(status) == 0) saved.insert(i);
  }
  // Which import's edit each file holds.
  const auto editOf = [&years](const fs::path& path) {
    workbook::Workbook book;
    EXPECT_TRUE(book.open(path.string()));
    for (int i = 0; i < kImports; ++i) {
      // Player i sits in grid row i + 1, so import 3 is recognised by the year in row 4. Each
      // import starts from an unedited copy, so a file carries one edit and the first match
      // settles it.
      if (book.grid(kPlayers).cell(i + 1, kBirthYear) == years[static_cast<std::size_t>(i)]) return i;
    }
    // No import has this number, so a file without a known edit makes the final comparison fail.
    return -1;
  };
  // A multiset keeps repeats: an edit found in both OUT and a backup would count twice and not
  // match, where a set would hide it.
  std::multiset<int> found{editOf(output)};
  if (fs::exists(folder_ / "backup")) {
    for (const auto& backup : fs::directory_iterator(folder_ / "backup")) found.insert(editOf(backup.path()));
  }
  // With all 12 imports saved, the first finds no file to back up and the other 11 each leave one
  // backup, which together with OUT makes 12 edits.
  EXPECT_EQ(found, std::multiset<int>(saved.begin(), saved.end()));
  EXPECT_EQ(readFile(save_), original_);
}
#endif

// ---- One place per option ----

struct RepeatedOption {
  const char* name;
  std::vector<std::string> args;  // FILE, CSV, A.ROS and B.ROS stand for paths in the folder
  // The option as the error message has to spell it, dashes included.
  const char* option;
};

void PrintTo(const RepeatedOption& c, std::ostream* out) { *out << c.name; }

class RepeatedOptions : public SafeSaveCli, public ::testing::WithParamInterface<RepeatedOption> {};

TEST_P(RepeatedOptions, AreRefusedWithExitTwoAndNothingWritten) {
  const std::string csv = writeCsv("序号,出生年\r\n0," + newYear(0) + "\r\n");
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "FILE") arg = save_;
    if (arg == "CSV") arg = csv;
    // The report file is placed in the folder as well, so the check for leftover files at the end
    // looks where a write would have landed.
    if (arg == "A.ROS" || arg == "B.ROS" || arg == "r.txt") arg = (folder_ / arg).string();
  }
  EXPECT_EQ(run(args), 2);
  const std::string message = err_.str();
  EXPECT_NE(message.find("the option " + std::string(GetParam().option) + " may be given only once"), std::string::npos)
      << message;
  // A single line break means the message is one line with nothing after it, such as a usage text.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(readFile(save_), original_);
  for (const char* name : {"A.ROS", "B.ROS", "r.txt", "backup"}) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
}

// Each case gives one option twice and is otherwise an ordinary command. The repeat counts even
// when both values are equal, as in import_input and merge_report, and also for options that name
// no path, such as --prefer.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedOptions,
    ::testing::Values(
        RepeatedOption{
            "import_output",
            {"import", "FILE", "--table", "players", "--input", "CSV", "--output", "A.ROS", "--output", "B.ROS"},
            "--output"},
        RepeatedOption{
            "import_input", {"import", "FILE", "--table", "players", "--input", "CSV", "--input", "CSV"}, "--input"},
        RepeatedOption{
            "edit_output",
            {"edit", "FILE", "--table", "players", "--set", "出生年 = 1990", "--output", "A.ROS", "--output", "B.ROS"},
            "--output"},
        RepeatedOption{"merge_report",
                       {"merge", "FILE", "FILE", "FILE", "--output", "A.ROS", "--report", "r.txt", "--report", "r.txt"},
                       "--report"},
        RepeatedOption{"merge_prefer",
                       {"merge", "FILE", "FILE", "FILE", "--output", "A.ROS", "--prefer", "mine", "--prefer", "theirs"},
                       "--prefer"},
        RepeatedOption{"export_table", {"export", "FILE", "--table", "players", "--table", "teams"}, "--table"},
        RepeatedOption{
            "sample_output", {"sample", "--kind", "ROS", "--output", "A.ROS", "--output", "B.ROS"}, "--output"}),
    [](const ::testing::TestParamInfo<RepeatedOption>& c) { return std::string(c.param.name); });

}  // namespace
