// What patch --diff takes in: a JSON diff whose numbers, format version,
// kind or match say nothing this program wrote is refused (exit 2) before
// the target is touched, and a diff holds no more lines for a table than two
// saves could differ in, in either form, refused as it is read.
#include <gtest/gtest.h>

#include <string>

#include "compare/diff_line_bound.h"
#include "save_fixture.h"

namespace {

using cli_test::readFile;

// One diff that must be refused. The texts are std::string and not pointers because many are built
// from the bounds when the cases are set up.
struct RefusedDiff {
  const char* name;
  std::string document;
  std::string message;  // what standard error holds after "patch: <file>: "
};

void PrintTo(const RefusedDiff& c, std::ostream* out) { *out << c.name; }

// Both arguments are pasted in as raw JSON, so a text value has to bring its own quotes. An empty
// patch leaves the key out: header("", "null") gives {"match": null, "differences": []}.
std::string header(const std::string& patch, const std::string& match = "\"row\"") {
  return "{" + (patch.empty() ? std::string() : "\"patch\": " + patch + ", ") + "\"match\": " + match +
         ", \"differences\": []}";
}

// Lines for "对战" records the target lacks (from 1000 on, so that each is
// listed as unmatched): `perRecord` lines for each of `records` records,
// then `extra` more lines for the first.
std::string matchupLines(std::size_t records, std::size_t perRecord, std::size_t extra, bool json) {
  std::string document = json ? "{\"differences\": [" : "table,row_a,row_b,title,a,b\r\n";
  bool first = true;
  const auto add = [&](std::size_t record) {
    const std::string row = std::to_string(1000 + record);
    if (json) {
      // The comma goes before each entry but the first, so the list stays valid JSON whatever the
      // counts are.
      document += first ? "\n" : ",\n";
      document += "{\"table\": \"matchups\", \"row_a\": \"" + row + "\", \"row_b\": \"" + row +
                  "\", \"title\": \"球队1\", \"a\": \"0\", \"b\": \"1\"}";
    } else {
      document += "matchups," + row + "," + row + ",球队1,0,1\r\n";
    }
    first = false;
  };
  for (std::size_t r = 0; r < records; ++r) {
    for (std::size_t k = 0; k < perRecord; ++k) add(r);
  }
  // The extra lines go to record 0, which has been seen already, so they raise the number of lines
  // without adding a record. That lets a case pass the line bound while staying within the record
  // bound.
  for (std::size_t k = 0; k < extra; ++k) add(0);
  return document + (json ? "]}" : "");
}

class RefusedDiffs : public cli_test::SampleSaveCli, public ::testing::WithParamInterface<RefusedDiff> {
 protected:
  RefusedDiffs() : SampleSaveCli("patch-input") {}
};

TEST_P(RefusedDiffs, ExitTwoSayingWhyAndTouchNothing) {
  // JSON and CSV documents get the same file name, so the name gives no hint of the form.
  const std::string diff = writeCsv(GetParam().document, "d.diff");
  EXPECT_EQ(run({"patch", save_, "--diff", diff}), 2);
  // The whole of standard error is compared, so a second message or a warning fails the test too.
  EXPECT_EQ(err_.str(), "patch: " + diff + ": " + GetParam().message + "\n");
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "backup"));
}

// These three are defined ahead of the cases because the cases use them while they are built, and
// variables in one file are initialised from top to bottom.
const std::size_t kMatchupRecords = compare::diffRecordsAllowed("matchups");
const std::size_t kMatchupLines = compare::diffLinesAllowed("matchups");
// Divides without a remainder, as the last test in this file checks, so records times lines per
// record gives exactly the line bound.
const std::size_t kLinesPerRecord = kMatchupLines / kMatchupRecords;

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDiffs,
    ::testing::Values(
        RefusedDiff{"version_zero", header("{\"version\": 0, \"kind\": \".ROS\"}"),
                    "\"patch\" has \"version\" 0; patch formats start at 1"},
        RefusedDiff{"kind_empty", header("{\"version\": 1, \"kind\": \"\"}"),
                    "\"kind\" in \"patch\" needs the extension of a save, as \".ROS\""},
        RefusedDiff{"kind_not_a_text", header("{\"version\": 1, \"kind\": 5}"),
                    "\"kind\" in \"patch\" needs the extension of a save, as \".ROS\""},
        RefusedDiff{"match_unknown", header("", "\"rows\""), "\"match\" is \"row\" or \"name\""},
        RefusedDiff{"match_unknown_in_a_patch", header("{\"version\": 1, \"kind\": \".ROS\"}", "\"Name\""),
                    "\"match\" is \"row\" or \"name\""},
        RefusedDiff{"match_not_a_text", header("", "null"), "\"match\" is \"row\" or \"name\""},
        RefusedDiff{"number_of_signs_only", "{\"differences\": [], \"n\": -+-.eE}",
                    "a number needs a digit at byte 27"},
        RefusedDiff{"csv_lines_past_the_tables_cells", matchupLines(kMatchupRecords, kLinesPerRecord, 1, false),
                    "line " + std::to_string(kMatchupLines + 2) + ": more than " + std::to_string(kMatchupLines) +
                        " lines for table \"matchups\"; no two saves differ in more of its cells"},
        RefusedDiff{"json_lines_past_the_tables_cells", matchupLines(kMatchupRecords, kLinesPerRecord, 1, true),
                    "difference " + std::to_string(kMatchupLines + 1) + ": more than " + std::to_string(kMatchupLines) +
                        " lines for table \"matchups\"; no two saves differ in more of its cells"},
        RefusedDiff{"csv_records_past_two_saves", matchupLines(kMatchupRecords + 1, 1, 0, false),
                    "line " + std::to_string(kMatchupRecords + 2) + ": more than " + std::to_string(kMatchupRecords) +
                        " records of table \"matchups\"; no two saves hold more"},
        RefusedDiff{"json_records_past_two_saves", matchupLines(kMatchupRecords + 1, 1, 0, true),
                    "difference " + std::to_string(kMatchupRecords + 1) + ": more than " +
                        std::to_string(kMatchupRecords) + " records of table \"matchups\"; no two saves hold more"},
        RefusedDiff{"lines_of_a_table_no_save_has",
                    std::string("table,row_a,row_b,title,a,b\n") +
                        [] {
                          std::string lines;
                          for (int i = 0; i < 65; ++i) lines += "x,,,,,\n";
                          return lines;
                        }(),
                    "line 66: more than 64 lines for table \"x\"; no two saves differ in more of its cells"}),
    [](const ::testing::TestParamInfo<RefusedDiff>& c) { return std::string(c.param.name); });

class DiffBounds : public cli_test::SampleSaveCli {
 protected:
  DiffBounds() : SampleSaveCli("patch-bounds") {}
};

// Exactly the bounds are read (every record then listed as unmatched), and
// blank lines are no lines at all.
TEST_F(DiffBounds, ADiffOfExactlyTheBoundsAndBlankLinesIsRead) {
  for (const bool json : {false, true}) {
    std::string document = matchupLines(kMatchupRecords, kLinesPerRecord, 0, json);
    // Far more line breaks than the bound allows, so counting blank lines would bring up the "more
    // than" message.
    if (!json) document += std::string(100000, '\n');
    const std::string diff = writeCsv(document, json ? "d.json" : "d.csv");
    // The exit code is not checked, since none of these records exists in the save; the messages
    // show how far the diff was read.
    run({"patch", save_, "--diff", diff, "--dry-run"});
    // Each unmatched record is listed, so only the start of the output is printed on a failure.
    EXPECT_EQ(err_.str().find("more than"), std::string::npos) << err_.str().substr(0, 300);
    // The last record, row 1263 with 264 records. Its mention shows that the diff was read to its
    // end.
    EXPECT_NE(err_.str().find("unmatched: table matchups row " + std::to_string(1000 + kMatchupRecords - 1)),
              std::string::npos)
        << json;
  }
  EXPECT_EQ(readFile(save_), original_);
}

TEST(DiffLinesAllowed, TwiceTheCapacityAndAFewMoreRecordsEachOnceForEveryColumnAndOnItsOwn) {
  EXPECT_EQ(compare::diffRecordsAllowed("matchups"), 2 * 100 + 64u);
  EXPECT_EQ(compare::diffRecordsAllowed("对战"), compare::diffRecordsAllowed("matchups"));
  // kLinesPerRecord relies on this. Together with the next check it means at least two lines for
  // each record.
  EXPECT_EQ(compare::diffLinesAllowed("matchups") % compare::diffRecordsAllowed("matchups"), 0u);
  EXPECT_GT(compare::diffLinesAllowed("matchups"), compare::diffRecordsAllowed("matchups"));
  EXPECT_EQ(compare::diffRecordsAllowed("players"), 2 * 5000 + 64u);
  // An unknown name has no capacity to double, which leaves the 64 extra ones.
  EXPECT_EQ(compare::diffLinesAllowed("no-such-table"), 64u);
}

}  // namespace
