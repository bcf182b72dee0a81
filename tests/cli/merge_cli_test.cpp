// merge through corvane-cli: the edits made to one copy of a roster (MINE)
// carried onto another copy that changed on its own (THEIRS).
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "container/file_lock.h"
#include "exchange/csv.h"
#include "sample/sample_save.h"
#include "save_fixture.h"
#include "workbook/workbook.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;

// One cell of the players table: record number, title, text.
struct PlayerCell {
  // Counted from 0, as the 序号 column has it.
  int record;
  std::string title, text;
};

struct MergeCase {
  const char* name;
  // Each list is applied to a fresh copy of BASE; an empty list leaves that copy the same as BASE.
  std::vector<PlayerCell> mine, theirs;  // the edits made to each copy of BASE
  std::vector<std::string> flags;
  int exitCode;
  std::string counts;                // the report's last line
  // A cell may be listed although its text is the one THEIRS already has, as for a conflict left
  // alone. The test works out by itself which of the listed cells count as differences.
  std::vector<PlayerCell> expected;  // cells of OUT; any other cell is THEIRS'
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeTest : public cli_test::SampleSaveCli {
 protected:
  MergeTest() : SampleSaveCli("merge") {}

  // Copies BASE under a new name and applies the edits through the import command, one run for
  // each edit, so the copies are made the way a user would make them. The name must be new in the
  // folder, since copy_file throws when its target exists.
  std::string copyWith(const std::string& name, const std::vector<PlayerCell>& edits) {
    const std::string path = (folder_ / name).string();
    fs::copy_file(save_, path);
    for (const PlayerCell& edit : edits) {
      // Builds a CSV of two lines, such as "序号,身高" and "1,201.5". Going through csvLine matters
      // for texts with commas, quotes or line ends, which have to be quoted to stay one field.
      const std::string csv = writeCsv(exchange::csvLine({"序号", edit.title}) +
                                       exchange::csvLine({std::to_string(edit.record), edit.text}));
      // An expectation, because GoogleTest's fatal assertions return without a value and cannot be
      // used in a function that returns one.
      EXPECT_EQ(run({"import", path, "--table", "players", "--input", csv, "--no-backup"}), 0) << err_.str();
    }
    return path;
  }
  // Opens the file anew and so reads what is on disk. It runs no command, so out_ and err_ still
  // hold the output of the last run after it. It looks at the players table only; for other tables
  // there is tableCell further down.
  std::string cell(const std::string& path, int record, const std::string& title) {
    workbook::Workbook book;
    EXPECT_TRUE(book.open(path));
    const views::Grid& grid = book.grid(cli_test::kPlayers);
    // Row 0 of the grid holds the titles, so record 1 is grid row 2. Column 0 is the record
    // number, and the search starts after it.
    for (int c = 1; c < grid.columnCount(); ++c) {
      if (grid.cell(0, c) == title) return grid.cell(record + 1, c);
    }
    ADD_FAILURE() << "no column " << title;
    return {};
  }
  static std::string lastLine(const std::string& text) {
    // Drops the final line end first; otherwise the last line end found would be that one and the
    // result empty. For "a\nb\n" it gives "b". With a single line rfind gives npos, and npos + 1
    // is 0, so the whole line is returned.
    const std::string trimmed = text.substr(0, text.size() - 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
  }
};

class MergeCli : public MergeTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeCli, CarriesMineOntoTheirs) {
  const MergeCase& c = GetParam();
  const std::string mine = copyWith("MINE.ROS", c.mine);
  const std::string theirs = copyWith("THEIRS.ROS", c.theirs);
  // The bytes of THEIRS are kept from before the merge, as the merge reads that file and writes
  // its result to another.
  const std::string theirsBytes = readFile(theirs);
  const std::string out = (folder_ / "OUT.ROS").string();
  const std::string report = (folder_ / "report.txt").string();
  std::vector<std::string> args{"merge", save_, mine, theirs, "--output", out, "--report", report, "--no-backup"};
  args.insert(args.end(), c.flags.begin(), c.flags.end());
  // Standard error and the report are both shown on a failure, since a conflict is explained in
  // the report and a refusal on standard error.
  EXPECT_EQ(run(args), c.exitCode) << err_.str() << readFile(report);
  EXPECT_EQ(lastLine(readFile(report)), c.counts) << readFile(report);
  // THEIRS itself is never touched.
  EXPECT_TRUE(readFile(theirs) == theirsBytes);
  for (const PlayerCell& expected : c.expected)
    EXPECT_EQ(cell(out, expected.record, expected.title), expected.text) << expected.title;
  // Every other cell is THEIRS': the only differences are the ones expected.
  std::size_t differing = 0;
  // Counts the listed cells whose text is not already in THEIRS. In the conflict case 身高 of record
  // 1 is expected to be 188, which THEIRS has, and adds nothing, while record 3 with 177 adds one.
  for (const PlayerCell& expected : c.expected)
    differing += cell(theirs, expected.record, expected.title) != expected.text;
  // diff exits with 0 for equal saves and 1 for differing ones, so the expected code follows from
  // the count.
  ASSERT_EQ(run({"diff", theirs, out, "--format", "csv"}), differing == 0 ? 0 : 1);
  std::vector<exchange::CsvRow> rows;
  // parseCsv returns a value that tests true when it fails, hence ASSERT_FALSE for a good parse.
  ASSERT_FALSE(exchange::parseCsv(out_.str(), rows));
  // The first row is the header, so the differences are one fewer than the rows. An edit carried
  // to a wrong cell would raise the number even if all the listed cells were right.
  EXPECT_EQ(rows.size() - 1, differing) << out_.str();
}

// A conflict makes the exit code 1 only while nobody has said which side wins. With --prefer it is
// still counted, but the code is 0. A record that finds no partner gives 0 as well. A change that
// both sides made alike counts neither as applied nor as a conflict, because THEIRS has it
// already.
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
  // One file stands for BASE, MINE and THEIRS, so there is nothing to carry. The output must then
  // equal it byte for byte: a merge without changes may not rewrite anything on its way through.
  ASSERT_EQ(run({"merge", save_, save_, save_, "--output", out, "--no-backup"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "merge: applies 0, conflicts 0, unmatched 0\napplied 0, normalised 0, rejected 0\n");
  EXPECT_TRUE(readFile(out) == original_);

  const std::string mine = copyWith("MINE.ROS", {{1, "身高", "201.5"}, {4, "名", "Quill"}});
  // With MINE also given as THEIRS, both sides made the same changes against BASE. None has to be
  // applied, and the output is MINE to the byte. OUT exists from the merge above and is replaced.
  ASSERT_EQ(run({"merge", save_, mine, mine, "--output", out, "--no-backup"}), 0) << err_.str();
  EXPECT_TRUE(readFile(out) == readFile(mine));
}

TEST_F(MergeTest, ByNameFindsThePlayerWhereTheirsMovedHim) {
  // THEIRS holds the players one place on: record k has record k + 1's player.
  const std::string theirs = (folder_ / "THEIRS.ROS").string();
  fs::copy_file(save_, theirs);
  // The export without --output goes to out_, which the parser below turns into rows to be put in
  // a new order.
  ASSERT_EQ(run({"export", save_, "--table", "players"}), 0);
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(out_.str(), rows));
  // Sets the first title outright, so that nothing the export may have put in front of it, such as
  // a byte-order mark, gets into the rebuilt CSV.
  rows.front().front() = "序号";
  std::string rotated = exchange::csvLine(rows.front());
  const std::size_t count = rows.size() - 1;
  for (std::size_t k = 0; k < count; ++k) {
    // Record j stands in rows[j + 1], after the header. Record k receives the player of record k +
    // 1, and the last record the player of record 0, so nobody is lost: with three records, 0, 1
    // and 2 receive the players of 1, 2 and 0.
    exchange::CsvRow row = rows[(k + 1) % count + 1];
    // The number has to follow the new place. With its old number the row would be imported back
    // to where it came from, and nothing would have moved.
    row.front() = std::to_string(k);
    rotated += exchange::csvLine(row);
  }
  ASSERT_EQ(run({"import", theirs, "--table", "players", "--input", writeCsv(rotated), "--no-backup"}), 0);

  const std::string mine = copyWith("MINE.ROS", {{2, "身高", "201.5"}});
  const std::string out = (folder_ / "OUT.ROS").string();
  ASSERT_EQ(run({"merge", save_, mine, theirs, "--output", out, "--match", "name", "--no-backup"}), 0) << err_.str();
  // MINE edited record 2, and that player is record 1 in THEIRS, so the new height has to turn up
  // there.
  EXPECT_EQ(cell(out, 1, "身高"), "201.5");
  // Paired by name, MINE and the output are alike in all the cells diff compares: the edit
  // arrived, and nothing else came with it.
  EXPECT_EQ(run({"diff", mine, out, "--match", "name"}), 0) << out_.str();
  // By row, record 2 holds another player now, whose height differs from
  // the one MINE changed: a conflict, left as THEIRS.
  ASSERT_EQ(run({"merge", save_, mine, theirs, "--output", out, "--no-backup"}), 1) << err_.str();
  // Takes the text before the first colon, which is the word that opens the first line of the
  // report.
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
  // The position of the column is looked up by its title, so the test does not depend on the order
  // of the table's columns.
  const auto column = std::find(rows[0].begin(), rows[0].end(), "球队2") - rows[0].begin();
  // rows[1] is record 0. The new team must differ from the present one or there would be no edit
  // to carry: a 1 becomes 2, and anything else becomes 1.
  const std::string team = rows[1][static_cast<std::size_t>(column)] == "1" ? "2" : "1";
  const std::string csv = writeCsv(exchange::csvLine({"序号", "球队2"}) + exchange::csvLine({"0", team}));
  ASSERT_EQ(run({"import", mine, "--table", "matchups", "--input", csv, "--no-backup"}), 0) << err_.str();
  const std::string out = (folder_ / "OUT.ROS").string();
  // The first pass names no table and the second names this one. Both have to find the same edit.
  for (const std::vector<std::string>& flags : {std::vector<std::string>{}, {"--table", "matchups"}}) {
    std::vector<std::string> args{"merge", save_, mine, save_, "--output", out, "--no-backup"};
    args.insert(args.end(), flags.begin(), flags.end());
    ASSERT_EQ(run(args), 0) << err_.str();
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')),
              "applies: matchups row 0 column 球队2: " + rows[1][static_cast<std::size_t>(column)] + " -> " + team);
    // THEIRS is BASE itself here, so carrying the one edit has to give a save equal to MINE.
    EXPECT_EQ(run({"diff", mine, out}), 0) << out_.str();
  }
}

TEST_F(MergeTest, DryRunReportsAndWritesNothing) {
  const std::string mine = copyWith("MINE.ROS", {{1, "身高", "201.5"}});
  // THEIRS has two changes: one on the cell MINE changed too, and one on record 2 that MINE left
  // alone. Only the first may appear in the report, as a change made by THEIRS alone needs no
  // decision.
  const std::string theirs = copyWith("THEIRS.ROS", {{1, "身高", "188"}, {2, "身高", "190"}});
  const std::string out = (folder_ / "OUT.ROS").string();
  ASSERT_EQ(run({"merge", save_, mine, theirs, "--output", out, "--dry-run", "--format", "csv"}), 1) << err_.str();
  // Read after the merge without disturbing its output, because cell opens the file by itself and
  // runs no command.
  const std::string base = cell(save_, 1, "身高");
  // The whole output is compared: the byte-order mark, the header, one line for the conflict and
  // then the summary of the import. Applied is 0 because the conflict was left as THEIRS, which
  // the last field of its line says. The exit code is 1 for the open conflict even in a dry run.
  EXPECT_EQ(out_.str(),
            "\xEF\xBB\xBFstate,table,row_base,row_theirs,title,base,mine,theirs,taken\r\n"
            "conflict,players,1,1,身高," +
                base +
                ",201.5,188,theirs\r\n"
                "applied 0, normalised 0, rejected 0\n");
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

// ---- The report: never in the place of a file the merge reads or writes ----

#if !defined(_WIN32)  // links need privileges on Windows, which has no /dev/full either

struct ReportSpelling {
  const char* name;
  // The report's path for BASE ROSTER.ROS, MINE.ROS, THEIRS.ROS and OUT.ROS
  // in `folder`; it may make a link there.
  std::string (*report)(const fs::path& folder);
  // The message has to use this word, so that the user learns which of the four files the report
  // would have replaced.
  const char* named;  // BASE, MINE, THEIRS or OUT
  bool outExists;
  bool dryRun;
};

void PrintTo(const ReportSpelling& c, std::ostream* out) { *out << c.name; }

class ReportInThePlaceOfAFile : public MergeTest, public ::testing::WithParamInterface<ReportSpelling> {};

TEST_P(ReportInThePlaceOfAFile, IsRefusedWithExitTwoAndNothingWritten) {
  const ReportSpelling& c = GetParam();
  const std::string mine = copyWith("MINE.ROS", {{1, "身高", "201.5"}});
  const std::string theirs = copyWith("THEIRS.ROS", {{2, "身高", "188"}});
  const fs::path out = folder_ / "OUT.ROS";
  // A copy of THEIRS stands in for an earlier output, so the case meets a real save under that
  // name.
  if (c.outExists) fs::copy_file(theirs, out);
  const std::vector<std::string> before{readFile(save_), readFile(mine), readFile(theirs), readFile(out)};
  // Called only after MINE and THEIRS have been made, because a hard link needs its target to
  // exist.
  const std::string report = c.report(folder_);
  // Looks at the path itself and not at what it points to. It is compared again after the run,
  // when a link replaced by a regular file would show.
  const bool link = fs::is_symlink(report);
  std::vector<std::string> args{"merge", save_, mine, theirs, "--output", out.string(), "--report", report};
  if (c.dryRun) args.push_back("--dry-run");
  EXPECT_EQ(run(args), 2) << out_.str();
  const std::string message = err_.str();
  EXPECT_NE(message.find("is " + std::string(c.named) + "; choose another file"), std::string::npos) << message;
  // One line end means one message: the command stops at the refusal and adds nothing after it.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(out_.str(), "");
  EXPECT_TRUE((std::vector<std::string>{readFile(save_), readFile(mine), readFile(theirs), readFile(out)}) == before);
  // Existence is checked apart from the bytes, so that an empty OUT left behind by the refused
  // command would be noticed.
  EXPECT_EQ(fs::exists(out), c.outExists);
  EXPECT_EQ(fs::is_symlink(report), link);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

// Each case reaches a file of the merge by another route, so comparing the paths as texts would
// miss most of them. A hard link has a path of its own and shares only the file's identity. The
// folder "nowhere" does not exist, so that path has to be simplified by its text. The dangling
// link points to an OUT that is still to be written.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportInThePlaceOfAFile,
    ::testing::Values(
        ReportSpelling{"theirs", [](const fs::path& f) { return (f / "THEIRS.ROS").string(); }, "THEIRS", false, false},
        ReportSpelling{"theirs_under_dry_run", [](const fs::path& f) { return (f / "." / "THEIRS.ROS").string(); },
                       "THEIRS", false, true},
        ReportSpelling{"base_through_a_symbolic_link",
                       [](const fs::path& f) {
                         // A relative target is resolved from the folder the link lies in, so the
                         // bare file name leads to BASE whatever the working directory is.
                         fs::create_symlink("ROSTER.ROS", f / "report.txt");
                         return (f / "report.txt").string();
                       },
                       "BASE", false, false},
        ReportSpelling{"mine_through_a_hard_link",
                       [](const fs::path& f) {
                         fs::create_hard_link(f / "MINE.ROS", f / "report.txt");
                         return (f / "report.txt").string();
                       },
                       "MINE", false, false},
        ReportSpelling{"existing_out", [](const fs::path& f) { return (f / "OUT.ROS").string(); }, "OUT", true, false},
        ReportSpelling{"new_out_by_another_spelling",
                       [](const fs::path& f) { return (f / "nowhere" / ".." / "OUT.ROS").string(); }, "OUT", false,
                       false},
        ReportSpelling{"new_out_through_a_dangling_link",
                       [](const fs::path& f) {
                         // Nothing exists at the target yet. Writing through this link would
                         // create OUT, which is why a check limited to existing files would not
                         // catch it.
                         fs::create_symlink("OUT.ROS", f / "report.txt");
                         return (f / "report.txt").string();
                       },
                       "OUT", false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- The report: written once the merge has written OUT, and only then ----

enum class Obstacle { None, OutIsAFolder, FullDisk, OutLocked };

struct ReportTiming {
  const char* name;
  Obstacle obstacle;
  bool dryRun;
  const char* report;  // a path in the test's folder, or a device
  int exitCode;
  // A written output does not imply a written report: the case of the report lost after the save
  // has the first and not the second. The reverse holds for a dry run, which writes its report and
  // no output.
  bool outWritten, reportWritten;
  const char* messagePart;  // on standard error; "" for none
};

void PrintTo(const ReportTiming& c, std::ostream* out) { *out << c.name; }

class ReportOfAMerge : public MergeTest, public ::testing::WithParamInterface<ReportTiming> {};

TEST_P(ReportOfAMerge, IsWrittenOnlyOnceTheMergeIs) {
  const ReportTiming& c = GetParam();
  // Shortens the time a command waits for a lock, so that the case with the locked output ends
  // after a fifth of a second.
  lockWait_ = std::chrono::milliseconds(200);
  // Made before the obstacles below are set up, because copyWith saves a file itself and would run
  // into the hook that plays the full disk.
  const std::string mine = copyWith("MINE.ROS", {{1, "身高", "201.5"}});
  const fs::path out = folder_ / "OUT.ROS";
  const std::string report = c.report[0] == '/' ? std::string(c.report) : (folder_ / c.report).string();
  // Declared here and not inside the condition, so that in the locked case the lock is still held
  // while the merge runs.
  container::FileLock held;
  if (c.obstacle == Obstacle::OutIsAFolder) fs::create_directory(out);
  if (c.obstacle == Obstacle::OutLocked) {
    fs::copy_file(save_, out);
    ASSERT_TRUE(held.acquire(out.string(), std::chrono::milliseconds(0)));
  }
  // A missing output and a folder both give an empty text, so for them any regular file with
  // content counts as written later.
  const std::string outBefore = fs::is_regular_file(out) ? readFile(out) : std::string();
  if (c.obstacle == Obstacle::FullDisk)
    container::setFileStepHook(
        [](container::FileStep at) { return at == container::FileStep::WriteTemporary ? ENOSPC : 0; });
  std::vector<std::string> args{"merge", save_, mine, save_, "--output", out.string(), "--report", report};
  if (c.dryRun) args.push_back("--dry-run");
  EXPECT_EQ(run(args), c.exitCode) << err_.str();
  // The hook is shared by the whole process. It is removed right after the run, before a failing
  // check could end the test and leave later saves without disk space.
  container::setFileStepHook({});
  EXPECT_NE(err_.str().find(c.messagePart), std::string::npos) << err_.str();
  // An empty message part is found in any text, so the check above says nothing for the cases that
  // succeed. For them standard error has to be empty.
  if (!*c.messagePart) EXPECT_EQ(err_.str(), "");
  // Existing is not enough to count as written: in the locked case OUT is there from the start,
  // and only a change of its bytes would show that the merge wrote it.
  EXPECT_EQ(fs::is_regular_file(out) && readFile(out) != outBefore, c.outWritten);
  // A device is left out of this check, since /dev/full exists whether or not a report was sent to
  // it.
  if (c.report[0] != '/') {
    EXPECT_EQ(fs::exists(report), c.reportWritten);
    if (c.reportWritten) EXPECT_EQ(lastLine(readFile(report)), "merge: applies 1, conflicts 0, unmatched 0");
  }
  EXPECT_TRUE(readFile(save_) == original_);
}

// The two cases with /dev/full differ in the dry run alone. When the save has been written, a lost
// report gives 3 and the message says so; in a dry run nothing was written and the same failure
// gives 2. The obstacles that stop the save itself leave no report, so a report on disk never
// speaks of a merge that did not happen.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportOfAMerge,
    ::testing::Values(
        ReportTiming{"merged", Obstacle::None, false, "report.txt", 0, true, true, ""},
        ReportTiming{"dry_run", Obstacle::None, true, "report.txt", 0, false, true, ""},
        ReportTiming{"out_is_a_folder", Obstacle::OutIsAFolder, false, "report.txt", 2, false, false, "is a folder"},
        ReportTiming{"full_disk", Obstacle::FullDisk, false, "report.txt", 2, false, false, "No space left"},
        ReportTiming{"out_locked", Obstacle::OutLocked, false, "report.txt", 2, false, false, "another program"},
        ReportTiming{"report_lost_after_the_save", Obstacle::None, false, "/dev/full", 3, true, false,
                     "the save was written, but its report could not be written to /dev/full"},
        ReportTiming{"report_lost_in_a_dry_run", Obstacle::None, true, "/dev/full", 2, false, false,
                     "merge: cannot write the report /dev/full"}),
    [](const auto& param) { return std::string(param.param.name); });

// A report sent to a FIFO nobody reads yet: the merge is saved and its
// locks let go before it waits for the reader.
TEST_F(MergeTest, AReportToAFifoWithoutReaderHoldsNoLockWhileItWaits) {
  const std::string mine = copyWith("MINE.ROS", {{1, "身高", "201.5"}});
  const std::string theirs = copyWith("THEIRS.ROS", {});
  const fs::path out = folder_ / "OUT.ROS", fifo = folder_ / "report.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The merge has to wait in another process while this one tries the locks and then becomes the
  // reader it waits for.
  const pid_t child = ::fork();
  if (child == 0) {
    const int status = cli_test::runProgram(
        {"merge", save_, mine, theirs, "--output", out.string(), "--report", fifo.string(), "--no-backup"},
        (folder_ / "out").string(), (folder_ / "err").string(), "60");
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 99);
  }
  // Both locks free while the merge waits: THEIRS's, and the one of OUT's
  // folder that a new OUT takes.
  bool free = false;
  // Asks up to 500 times with 20 milliseconds between, about ten seconds in all. It stops as soon
  // as the locks are free, so the usual run is short.
  for (int wait = 0; wait < 500 && !free; ++wait) {
    // Made anew in each round, so that a lock taken by a round that only half succeeded is not
    // kept into the next one.
    container::FileLock onTheirs, onOut;
    // The order matters: until OUT exists the locks are not tried at all. Trying them earlier
    // could find them free because the merge had not begun, or get in the way of the merge taking
    // them. A wait of zero makes each attempt answer at once.
    free = fs::exists(out) && onTheirs.acquire(theirs, std::chrono::milliseconds(0)) &&
           onOut.acquire(out.string(), std::chrono::milliseconds(0));
    if (!free) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(free) << "the merge still held a lock, or had not saved, while it waited for the report's reader";
  // Has to come before the wait for the child: the child waits for a reader, and waiting for the
  // child first would leave both stuck.
  const std::string report = readFile(fifo);  // lets the merge go on
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << readFile(folder_ / "err");
  EXPECT_EQ(lastLine(report), "merge: applies 1, conflicts 0, unmatched 0");
  EXPECT_EQ(cell(out.string(), 1, "身高"), "201.5");
}
#endif

// ---- Line ends inside cell texts stay inside their line ----

struct LineReport {
  const char* name;
  std::vector<PlayerCell> mine, theirs;  // merge: edits of BASE; import: the cells of the CSV
  // The word "import" in first place chooses the command and is not passed on as an option; the
  // rest are options of that command.
  std::vector<std::string> flags;        // import when it starts so, else merge
  std::string line;                      // one of the report's lines, whole
};

void PrintTo(const LineReport& c, std::ostream* out) { *out << c.name; }

class LineEndsInCells : public MergeTest, public ::testing::WithParamInterface<LineReport> {};

TEST_P(LineEndsInCells, AreWrittenEscapedOnTheirLine) {
  const LineReport& c = GetParam();
  // The name in the sample save is known only at run time, so the expected lines carry the word
  // BASE in its place, which is filled in below.
  const std::string base = cell(save_, 1, "姓");
  std::vector<std::string> args;
  if (!c.flags.empty() && c.flags.front() == "import") {
    std::string csv = exchange::csvLine({"序号", c.mine.front().title});
    // An import case uses the first cell of its list and no other.
    csv += exchange::csvLine({std::to_string(c.mine.front().record), c.mine.front().text});
    args = {"import", save_, "--table", "players", "--input", writeCsv(csv), "--no-backup"};
    args.insert(args.end(), c.flags.begin() + 1, c.flags.end());
  } else {
    args = {"merge",
            save_,
            copyWith("MINE.ROS", c.mine),
            copyWith("THEIRS.ROS", c.theirs),
            "--output",
            (folder_ / "OUT.ROS").string(),
            "--no-backup"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
  }
  // The exit code is not looked at, because it differs between the cases: an open conflict ends
  // with 1. What counts here is the shape of the lines.
  run(args);
  std::string line = c.line;
  for (std::size_t at; (at = line.find("BASE")) != std::string::npos;) line.replace(at, 4, base);
  // Every line is one of the report's own, and the expected one is whole.
  const std::string all = out_.str() + err_.str();
  std::istringstream lines(all);
  bool found = false;
  for (std::string each; std::getline(lines, each);) {
    found = found || each == line;
    // A line end written as it is would cut a line in two, and the second piece, such as "Wei",
    // starts with none of these words. A lone carriage return does not split a line here, but it
    // makes the comparison with the expected line fail.
    const bool known = each.rfind("applies: ", 0) == 0 || each.rfind("conflict: ", 0) == 0 ||
                       each.rfind("merge: ", 0) == 0 || each.rfind("applied ", 0) == 0 ||
                       each.rfind("rejected: ", 0) == 0 || each.rfind("players row ", 0) == 0;
    EXPECT_TRUE(known) << "a line broken off: \"" << each << "\" in\n" << all;
  }
  EXPECT_TRUE(found) << line << "\nnot in\n" << all;
}

// The escapes are written as text: a carriage return becomes the four characters \x0D and a line
// feed \x0A, so "19\r\n80" is reported as 19\x0D\x0A80. The cases cover the different lines that
// quote a cell, among them a conflict, which quotes three texts at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineEndsInCells,
    ::testing::Values(LineReport{"rejected_cell",
                                 {{1, "出生年", "19\r\n80"}},
                                 {},
                                 {"import"},
                                 "rejected: row 1 column 出生年: 19\\x0D\\x0A80"},
                      LineReport{"dry_run_change",
                                 {{1, "姓", "Li\nWei"}},
                                 {},
                                 {"import", "--dry-run"},
                                 "players row 1 column 姓: BASE -> Li\\x0AWei"},
                      LineReport{"merge_applies",
                                 {{1, "姓", "Li\r\nWei"}},
                                 {},
                                 {},
                                 "applies: players row 1 column 姓: BASE -> Li\\x0D\\x0AWei"},
                      LineReport{
                          "merge_conflict",
                          {{1, "姓", "A\nB"}},
                          {{1, "姓", "C\rD"}},
                          {},
                          "conflict: players row 1 column 姓: base BASE, mine A\\x0AB, theirs C\\x0DD (keeps theirs)"}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- By name, each record of BASE lands on its own record of THEIRS ----

// One cell of a table: its slug, record number, title, text.
struct TableCell {
  std::string table;
  // Counted from 0 like the 序号 column; tableCell adds one for the header row of the export.
  int record;
  std::string title, text;
};

struct ByNameCase {
  const char* name;
  // The edits of BASE are made before it is copied, so MINE and THEIRS start with them too and
  // they count as no change on either side.
  std::vector<TableCell> base, mine, theirs;  // base: edits that make BASE; the others: edits of copies of it
  std::vector<std::string> flags;
  int exitCode;
  std::string counts;               // the report's last line
  std::vector<TableCell> expected;  // cells of OUT
};

void PrintTo(const ByNameCase& c, std::ostream* out) { *out << c.name; }

class MergeByName : public MergeTest, public ::testing::WithParamInterface<ByNameCase> {
 protected:
  // Does for any table what copyWith does for players, on a file that already exists. A failed
  // assertion returns from this function only; the test goes on, but is marked as failed.
  void edit(const std::string& path, const std::vector<TableCell>& cells) {
    for (const TableCell& cell : cells) {
      const std::string csv = writeCsv(exchange::csvLine({"序号", cell.title}) +
                                       exchange::csvLine({std::to_string(cell.record), cell.text}));
      ASSERT_EQ(run({"import", path, "--table", cell.table, "--input", csv, "--no-backup"}), 0) << err_.str();
    }
  }
  // Reads a cell of any table through the export command, and so replaces what out_ held. An
  // unknown title gives a position one past the last field, which at() refuses with an exception
  // instead of reading beyond the row.
  std::string tableCell(const std::string& path, const TableCell& at) {
    EXPECT_EQ(run({"export", path, "--table", at.table}), 0) << err_.str();
    std::vector<exchange::CsvRow> rows;
    EXPECT_FALSE(exchange::parseCsv(out_.str(), rows));
    const auto column = std::find(rows.front().begin(), rows.front().end(), at.title) - rows.front().begin();
    return rows.at(static_cast<std::size_t>(at.record) + 1).at(static_cast<std::size_t>(column));
  }
};

TEST_P(MergeByName, PairsRecordsOneToOneAsDiffDoes) {
  const ByNameCase& c = GetParam();
  // Has to come before the two copies: records changed after copying would look like edits made by
  // one side.
  edit(save_, c.base);
  const std::string mine = (folder_ / "MINE.ROS").string(), theirs = (folder_ / "THEIRS.ROS").string();
  fs::copy_file(save_, mine);
  fs::copy_file(save_, theirs);
  edit(mine, c.mine);
  edit(theirs, c.theirs);
  const std::string out = (folder_ / "OUT.ROS").string();
  const std::string report = (folder_ / "report.txt").string();
  std::vector<std::string> args{"merge",    save_,  mine,      theirs, "--output",   out,
                                "--report", report, "--match", "name", "--no-backup"};
  args.insert(args.end(), c.flags.begin(), c.flags.end());
  EXPECT_EQ(run(args), c.exitCode) << err_.str() << readFile(report);
  EXPECT_EQ(lastLine(readFile(report)), c.counts) << readFile(report);
  for (const TableCell& expected : c.expected)
    EXPECT_EQ(tableCell(out, expected), expected.text)
        << expected.table << " " << expected.record << " " << expected.title;
}

// In the cases with the repeated name MINE changes both colleges called Dup, while THEIRS has one
// of them left. The first takes it and receives 11; the second finds no partner and its 22 is
// counted as unmatched, so record 2 keeps its 7. If both landed on record 1, they would compete
// for one cell, which the case without --prefer would show as a conflict.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeByName,
    ::testing::Values(
        // A player without a family name, and one whose family name is the
        // first one's given name and whose given name is his birth year:
        // two players, whatever their texts run together as.
        ByNameCase{"empty_family_name_is_nobody_else",
                   {{"players", 1, "姓", ""},
                    {"players", 1, "名", "Nene"},
                    {"players", 1, "出生年", "1990"},
                    {"players", 1, "出生月", "1"},
                    {"players", 1, "出生日", "1"},
                    {"players", 2, "姓", "Nene"},
                    {"players", 2, "名", "1990"},
                    {"players", 2, "身高", "180"}},
                   {{"players", 1, "身高", "201.5"}},
                   {},
                   {"--prefer", "mine"},
                   0,
                   "merge: applies 1, conflicts 0, unmatched 0",
                   {{"players", 1, "身高", "201.5"}, {"players", 2, "身高", "180"}}},
        // Two colleges of one name, one renamed in THEIRS: the other pairs
        // with the one left, the renamed one with nothing.
        ByNameCase{"repeated_name_pairs_once",
                   {{"colleges", 1, "名称", "Dup"}, {"colleges", 2, "名称", "Dup"}, {"colleges", 2, "声音ID", "7"}},
                   {{"colleges", 1, "声音ID", "11"}, {"colleges", 2, "声音ID", "22"}},
                   {{"colleges", 2, "名称", "Dup Two"}},
                   {"--prefer", "mine"},
                   0,
                   "merge: applies 1, conflicts 0, unmatched 1",
                   {{"colleges", 1, "声音ID", "11"}, {"colleges", 2, "声音ID", "7"}}},
        ByNameCase{"repeated_name_without_prefer_is_no_conflict",
                   {{"colleges", 1, "名称", "Dup"}, {"colleges", 2, "名称", "Dup"}, {"colleges", 2, "声音ID", "7"}},
                   {{"colleges", 1, "声音ID", "11"}, {"colleges", 2, "声音ID", "22"}},
                   {{"colleges", 2, "名称", "Dup Two"}},
                   {},
                   0,
                   "merge: applies 1, conflicts 0, unmatched 1",
                   {{"colleges", 1, "声音ID", "11"}, {"colleges", 2, "声音ID", "7"}}}),
    [](const auto& param) { return std::string(param.param.name); });

// THEIRS holds fewer player statistics than BASE and MINE: a statistics
// index MINE set goes into THEIRS only where THEIRS has that record, as an
// edit of THEIRS takes it.
TEST_F(MergeTest, StatisticsIndexesAreCheckedAgainstTheirsOwnStatistics) {
  const std::string base = (folder_ / "BASE.ROS").string();
  ASSERT_TRUE(sample::writeSampleFile(base, {.scale = sample::Scale::Realistic}).ok());
  workbook::Workbook theirsBook;
  ASSERT_TRUE(theirsBook.open(save_, container::OpenAccess::ReadOnly));
  // The limit is read from THEIRS itself and not written down as a number, so the cases follow the
  // size of the sample.
  const std::size_t theirStats = theirsBook.tables().region(container::TableId::PlayerStats).count;
  // Indexes start at 0, so the count less one is the last record and the count itself the first
  // one missing. The value -1 is taken although it names no record. Both sides of the limit are
  // tried, and 100 as a value well past it.
  const struct {
    std::string typed;
    bool taken;
  } cases[] = {
      {"-1", true}, {std::to_string(theirStats - 1), true}, {std::to_string(theirStats), false}, {"100", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string mine = (folder_ / "MINE.ROS").string();
    // MinGW's library refuses overwrite_existing: the old copy goes first.
    fs::remove(mine);
    fs::copy_file(base, mine);
    const std::string csv = writeCsv(exchange::csvLine({"序号", "赛季数据1"}) + exchange::csvLine({"1", c.typed}));
    ASSERT_EQ(run({"import", mine, "--table", "players", "--input", csv, "--no-backup"}), 0) << err_.str();
    const std::string out = (folder_ / "OUT.ROS").string();
    fs::remove(out);
    // The two saves come from samples of different scale, so the cell in THEIRS need not have the
    // text of BASE and the edit can be a conflict. --prefer mine settles it for MINE, which leaves
    // the check of the index to decide. The command exits with 0 even when that check refuses the
    // cell.
    ASSERT_EQ(
        run({"merge", base, mine, save_, "--output", out, "--table", "players", "--prefer", "mine", "--no-backup"}), 0)
        << err_.str();
    // Compared with the expectation in both directions: an index that THEIRS has must arrive, and
    // one it lacks must not. The next check asks that a refused one is also named on standard
    // error, and that a taken one is not.
    EXPECT_EQ(cell(out, 1, "赛季数据1") == c.typed, c.taken) << out_.str();
    EXPECT_EQ(err_.str().find("rejected: row 1 column 赛季数据1: " + c.typed) != std::string::npos, !c.taken)
        << err_.str();
  }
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
    // The fields are the table, the row in the first save and the row in the second. An empty
    // first row means that the record is only in the larger save. The header has a word there and
    // is passed over. A set is used because several lines may speak of one record.
    if (row.size() > 2 && row[1].empty()) onlyInLarger.insert(row[0] + " row " + row[2]);
  }
  // Without such records the comparison below would hold between two empty sets and prove nothing.
  ASSERT_FALSE(onlyInLarger.empty());
  const std::string out = (folder_ / "OUT.ROS").string();

  // BASE and THEIRS are the small save and MINE is the large one. The records without a partner
  // are listed, but they are no conflict, so the exit code is 0.
  EXPECT_EQ(run({"merge", save_, larger, save_, "--output", out, "--dry-run"}), 0) << err_.str();
  std::set<std::string> listed;
  std::istringstream more(out_.str());
  for (std::string line; std::getline(more, line);) {
    if (line.rfind("unmatched: ", 0) != 0) continue;
    const std::string suffix = " (only in mine)";
    // Keeps the subtraction in the next line from wrapping around on a line shorter than the
    // ending.
    ASSERT_GE(line.size(), suffix.size()) << line;
    EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
    // "unmatched: " is 11 characters long. Cutting it and the ending off "unmatched: players row 9
    // (only in mine)" leaves "players row 9", the form in which the set from diff holds its
    // records.
    listed.insert(line.substr(11, line.size() - 11 - suffix.size()));
  }
  // Equal sets mean that no record is left out and none is listed that diff does not know. The
  // count checked next has to be the size of the set, so a record counted twice would show there.
  EXPECT_EQ(listed, onlyInLarger);
  EXPECT_NE(out_.str().find(", unmatched " + std::to_string(onlyInLarger.size()) + "\n"), std::string::npos);

  // Now the large save is BASE and THEIRS, and MINE lacks some of its records. That must not be
  // read as their removal.
  EXPECT_EQ(run({"merge", larger, save_, larger, "--output", out, "--dry-run"}), 0) << err_.str();
  std::istringstream fewer(out_.str());
  for (std::string line; std::getline(fewer, line);) {
    const std::size_t row = line.find(" row ");
    if (row == std::string::npos) continue;
    // Takes the table between the first space and " row ", and then the number up to the next
    // space or colon. From "applies: players row 12 column" it gets "players" and "12", which are
    // joined as in the set above.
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
  // Also the position in the argument list, where 0 is the command and 1 is BASE, so it can be
  // used as an index. 0 leaves all three saves of the same kind.
  int otherKindAt = 0;  // 2: MINE, 3: THEIRS is a save of another kind
};

void PrintTo(const BadMerge& c, std::ostream* out) { *out << c.name; }

class MergeRefuses : public MergeTest, public ::testing::WithParamInterface<BadMerge> {};

TEST_P(MergeRefuses, WithExitTwoOneLineAndNothingWritten) {
  const std::string out = (folder_ / "OUT.ROS").string();
  std::vector<std::string> args{"merge", save_, save_, save_};
  std::string otherBytes;
  if (const int at = GetParam().otherKindAt) {
    // The path of the other save replaces the argument itself, so its bytes can be read again at
    // the end through the same position.
    args[at] = (folder_ / "OTHER.FXG").string();
    ASSERT_TRUE(sample::writeSampleFile(args[at], {.kind = container::SaveKind::Association}).ok());
    otherBytes = readFile(args[at]);
  }
  args.insert(args.end(), GetParam().flags.begin(), GetParam().flags.end());
  // The cases cannot know the test's folder, so the word OUT stands for the output path and is
  // replaced when it is the whole argument.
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
    // The save of the other kind is an input like the rest, and a refused merge has to leave it as
    // it was.
    EXPECT_TRUE(readFile(args[GetParam().otherKindAt]) == otherBytes);
  }
}

// The report in a missing folder is refused with 2 and no output, so its path is tried before the
// save is written. That differs from a report that can be opened but not filled, which comes to
// light after the save and gives 3. The last two cases give the other kind of save as MINE and
// then as THEIRS, since each is compared with the rest.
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
