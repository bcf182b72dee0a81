// diff, patch and check through corvane-cli: a diff taken between a save
// and its edited copy carries the edit to another copy of the save.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "compare/json.h"
#include "container/file_io.h"
#include "exchange/csv.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace {

namespace fs = std::filesystem;

// Runs corvane-cli commands in-process through cli::runCli, inside a temporary folder made for the
// running test. The usual path is to copy the generated save, edit the copy with "import", capture
// "diff" output, write it to a file, "patch" another copy and compare bytes or exported cells. The
// helpers share out_ and err_, which hold the output of the latest run alone. Output needed later
// must therefore be copied or written out before the next run, and exportTable and import count as
// runs too.
class DiffPatchCli : public ::testing::Test {
 protected:
  // The generated save is what the tests start from, so a failure to write it is fatal here:
  // googletest then skips the test body but still calls TearDown.
  void SetUp() override {
    // The clock count and the test name together keep tests that run side by side, or one after
    // another, out of each other's folders.
    folder_ = fs::temp_directory_path() /
              ("corvane-diff-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // A parameterised test has a slash in its name, as in "PairsEachRecordOnce/first_renamed", so
    // the path can be more than one level deep and needs create_directories.
    fs::create_directories(folder_);
    original_ = path("ORIGINAL.ROS");
    sample::SampleOptions options;
    options.scale = sample::Scale::Small;
    ASSERT_TRUE(sample::writeSampleFile(original_, options).ok());
  }
  // Removes the saves, diffs and any backup folder together, whether the test passed or not.
  void TearDown() override { fs::remove_all(folder_); }

  // Builds a path and creates nothing, so tests also use it for files that are yet to be written
  // or must not exist.
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  // Binary mode keeps Windows from translating line ends, which would spoil byte comparisons. A
  // file that cannot be opened reads as an empty string without a failure being reported.
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Binary mode keeps "\r\n" in a diff exactly as given. The stream is a temporary that closes at
  // the end of its statement, so the file is complete before the path is returned. An existing
  // file of that name is replaced.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  // The source is original_ in every call. A test that needs a second copy of an already edited
  // save has to call fs::copy_file itself.
  std::string copyOf(const std::string& name) {
    fs::copy_file(original_, path(name), fs::copy_options::overwrite_existing);
    return path(name);
  }
  // Clears both streams before the command, so exact comparisons see one run. Backups are pointed
  // at "backup" in the test's folder, which lets a test tell from that path whether one was made.
  // The result is the command's exit code.
  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    cli::Environment env{out_, err_};
    env.backupSetting = [this] { return path("backup"); };
    return cli::runCli(args, env);
  }
  // parseCsv returns a value only on an error. The check is an EXPECT because googletest's ASSERT
  // macros need a function that returns void; after a failure the caller still gets whatever rows
  // were filled.
  std::vector<exchange::CsvRow> csvOf(const std::string& text) {
    std::vector<exchange::CsvRow> rows;
    EXPECT_FALSE(exchange::parseCsv(text, rows).has_value());
    return rows;
  }
  // Goes through the command itself, so it replaces out_ and err_. Row 0 of the result is the
  // header, and the records follow it.
  std::vector<exchange::CsvRow> exportTable(const std::string& file, const std::string& table) {
    EXPECT_EQ(run({"export", file, "--table", table}), 0) << err_.str();
    return csvOf(out_.str());
  }
  // The first row names the columns and the 序号 cell in each later row picks the record, so a few
  // cells can be edited without listing the rest. "edit.csv" is overwritten on each call. A failed
  // ASSERT leaves this helper only, and the calling test carries on.
  void import(const std::string& file, const std::string& table, const std::vector<exchange::CsvRow>& rows) {
    std::string csv;
    for (const exchange::CsvRow& row : rows) csv += exchange::csvLine(row);
    ASSERT_EQ(run({"import", file, "--table", table, "--input", write("edit.csv", csv), "--no-backup"}), 0)
        << err_.str();
    // Exit code 0 is not enough: a warning about a value that was adjusted or skipped would mean
    // the save does not hold what the test thinks it does.
    ASSERT_EQ(err_.str(), "");
  }
  // The original with a few cells of three tables edited, texts among them.
  std::string edited() {
    // Six cells change: two for each of players 1 and 3, one for college 2 and one for matchup 0.
    // Tests that expect "applied 6" or list the differences depend on this count.
    const std::string file = copyOf("EDITED.ROS");
    import(file, "players", {{"序号", "身高", "名"}, {"1", "201.5", "Zebedee"}, { "3", "188", "Quill" }});
    import(file, "colleges", {{"序号", "名称"}, { "2", "Nowhere State" }});
    import(file, "matchups", {{"序号", "球队2"}, { "0", "1" }});
    return file;
  }

  // A cell of an exported table: record number, title.
  static std::string cellIn(const std::vector<exchange::CsvRow>& rows, std::size_t record, const std::string& title) {
    // Record numbers start at 0 and the header takes row 0, so record 1 is rows[2]. The title must
    // be in the header: for a missing one, find gives the header's size, an index past the end of
    // the row.
    const exchange::CsvRow& header = rows.front();
    const auto at = std::find(header.begin(), header.end(), title) - header.begin();
    return rows[record + 1][static_cast<std::size_t>(at)];
  }
  // A copy of the original whose players of category 1 stand one place on:
  // record k holds record k + 1's player.
  std::string reorderedCopy() {
    const std::string reordered = copyOf("REORDERED.ROS");
    // The rows have to come from an export of the whole table, so that each player moves with
    // every exported column and not just his name.
    std::vector<exchange::CsvRow> rows = exportTable(original_, "players");
    rows.front().front() = "序号";  // without the byte order mark
    std::vector<exchange::CsvRow> rotated{rows.front()};
    const std::size_t count = rows.size() - 1;
    for (std::size_t k = 0; k < count; ++k) {
      // The remainder wraps the last record round to the first player. With three records, k = 0,
      // 1, 2 reads rows 2, 3, 1, which are records 1, 2, 0.
      exchange::CsvRow row = rows[(k + 1) % count + 1];
      // The row still carries the number it was exported under. Without the new number, import
      // would write each player back to his old record and nothing would move.
      row.front() = std::to_string(k);
      rotated.push_back(row);
    }
    import(reordered, "players", rotated);
    return reordered;
  }

  // Set in SetUp and removed whole in TearDown; every file a test makes lies below it.
  fs::path folder_;
  // The generated save that copies are taken from. Tests read it but do not edit it, since it is
  // also the "before" side of most diffs.
  std::string original_;
  // Standard output and standard error of the latest run. cli::Environment is built with these
  // streams, so the fixture must outlive the call.
  std::ostringstream out_, err_;
};

TEST_F(DiffPatchCli, DiffOfASaveWithItselfIsEmptyInEveryForm) {
  // "diff" exits with 0 when the saves agree and 1 when they differ. The tests below use the exit
  // code alone where they only need to know which of the two it was.
  EXPECT_EQ(run({"diff", original_, original_}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "identical\n");
  EXPECT_EQ(run({"diff", original_, copyOf("COPY.ROS"), "--format", "csv", "--match", "name"}), 0) << err_.str();
  // Even an empty CSV diff has its byte order mark and header. Pairing by name adds a last column,
  // "key", which a diff by row does not have.
  EXPECT_EQ(out_.str(), "\xEF\xBB\xBFtable,row_a,row_b,title,a,b,key\r\n");
  EXPECT_EQ(run({"diff", original_, original_, "--format", "json"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "{\"match\": \"row\", \"differences\": []}\n");
}

TEST_F(DiffPatchCli, DiffAfterImportListsExactlyTheImportedCells) {
  // The old values are exported before the diff runs, because exporting after it would overwrite
  // the output under test.
  const std::vector<exchange::CsvRow> players = exportTable(original_, "players");
  const std::vector<exchange::CsvRow> colleges = exportTable(original_, "colleges");
  const std::vector<exchange::CsvRow> matchups = exportTable(original_, "matchups");
  const auto cell = cellIn;
  const std::string file = edited();
  ASSERT_EQ(run({"diff", original_, file, "--format", "csv"}), 1) << err_.str();
  // The order is part of the check: tables run players, colleges, matchups, then records ascend.
  // Within a record 名 comes before 身高, although the import named them the other way round, so the
  // diff does not follow the order of the edit.
  const std::vector<exchange::CsvRow> expected{
      {"table", "row_a", "row_b", "title", "a", "b"},
      {"players", "1", "1", "名", cell(players, 1, "名"), "Zebedee"},
      {"players", "1", "1", "身高", cell(players, 1, "身高"), "201.5"},
      {"players", "3", "3", "名", cell(players, 3, "名"), "Quill"},
      {"players", "3", "3", "身高", cell(players, 3, "身高"), "188"},
      {"colleges", "2", "2", "名称", cell(colleges, 2, "名称"), "Nowhere State"},
      {"matchups", "0", "0", "球队2", cell(matchups, 0, "球队2"), "1"},
  };
  // The raw output opens with a byte order mark, yet the expected first cell is plain "table", so
  // this also relies on parseCsv dropping the mark.
  EXPECT_EQ(csvOf(out_.str()), expected);
  // The text form says the same, one line a cell.
  ASSERT_EQ(run({"diff", original_, file, "--table", "colleges"}), 1);
  EXPECT_EQ(out_.str(), "colleges row 2 column 名称: " + cell(colleges, 2, "名称") + " -> Nowhere State\n");
}

// The parameter is the value for --format. Both forms are saved as "changes.diff" and "patch" gets
// no format flag, so it has to tell CSV from JSON without help from the file's name.
class PatchForm : public DiffPatchCli, public ::testing::WithParamInterface<const char*> {};

// Equal bytes ask for more than equal cells: "patch" must also store the new texts in the file
// just as "import" did, or the two saves would differ while exporting the same tables.
TEST_P(PatchForm, OntoTheOriginalGivesTheEditedFileByteForByte) {
  const std::string file = edited();
  ASSERT_EQ(run({"diff", original_, file, "--format", GetParam()}), 1);
  const std::string diff = write("changes.diff", out_.str());
  const std::string target = copyOf("TARGET.ROS");
  ASSERT_EQ(run({"patch", target, "--diff", diff, "--no-backup"}), 0) << err_.str();
  // The six cells that edited() changes, each counted once.
  EXPECT_EQ(out_.str(), "applied 6, normalised 0, rejected 0\n");
  EXPECT_EQ(err_.str(), "");
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary saves into the
  // log.
  EXPECT_TRUE(read(target) == read(file));
}

// The lambda makes the format part of the test name, so a failure reads ".../csv" or ".../json"
// and not ".../0".
INSTANTIATE_TEST_SUITE_P(Forms, PatchForm, ::testing::Values("csv", "json"),
                         [](const auto& param) { return std::string(param.param); });

TEST_F(DiffPatchCli, PatchByNameLandsEveryValueOnTheSamePlayerInAReorderedSave) {
  const std::string reordered = reorderedCopy();
  ASSERT_EQ(run({"diff", original_, reordered, "--match", "name"}), 0) << out_.str();
  // By name the two saves agree, by row they differ. This second check proves that the players
  // really moved; without it the rest could pass on a copy that was never reordered.
  ASSERT_EQ(run({"diff", original_, reordered}), 1);

  // Height, weight and number are not part of the key that pairs players, so the edited records
  // still pair by name. Players 1 and 4 here stand at records 0 and 3 in the reordered save.
  const std::string file = copyOf("EDITED.ROS");
  import(file, "players", {{"序号", "身高", "体重", "号码"}, {"1", "201.5", "250", "7"}, { "4", "177", "160", "55" }});
  ASSERT_EQ(run({"diff", original_, file, "--match", "name", "--format", "csv"}), 1);
  const std::string diff = write("changes.csv", out_.str());
  ASSERT_EQ(run({"patch", reordered, "--diff", diff, "--match", "name", "--no-backup"}), 0) << err_.str();
  // Two players with three columns each.
  EXPECT_EQ(out_.str(), "applied 6, normalised 0, rejected 0\n");
  // Paired by name, the patched save and the edited one hold the same players.
  EXPECT_EQ(run({"diff", file, reordered, "--match", "name"}), 0) << out_.str();
}

TEST_F(DiffPatchCli, PatchReportsRecordsItCannotFindAndStrictRefusesThem) {
  // Without an "a" column the patch expects nothing of the target's texts.
  const std::string diff = write("changes.csv",
                                 "table,row_a,row_b,title,b\r\n"
                                 "players,999,999,身高,201\r\n"
                                 "players,1,1,身高,202\r\n"
                                 "players,5,,,\r\n");
  const std::string target = copyOf("TARGET.ROS");
  const std::string before = read(target);
  // With --strict a single unmatched record stops the whole patch. The good cell is only counted,
  // as "would apply 1", and the target keeps its bytes.
  EXPECT_EQ(run({"patch", target, "--diff", diff, "--strict", "--no-backup"}), 1);
  EXPECT_EQ(err_.str(), "unmatched: table players row 999\n");
  EXPECT_EQ(out_.str(), "would apply 1, normalised 0, rejected 0\n");
  EXPECT_TRUE(read(target) == before);

  // The same patch without --strict exits with 0 and applies the good cell, but still names the
  // record it could not find.
  EXPECT_EQ(run({"patch", target, "--diff", diff, "--no-backup"}), 0) << err_.str();
  EXPECT_EQ(err_.str(), "unmatched: table players row 999\n");
  ASSERT_EQ(run({"diff", original_, target}), 1);
  // Only the text before the first colon is compared, which names the place of the first
  // difference and leaves the old height out.
  EXPECT_EQ(out_.str().substr(0, out_.str().find(':')), "players row 1 column 身高");
}

TEST_F(DiffPatchCli, MarkdownIsAChangelogOfTheEditByRecordName) {
  const std::vector<exchange::CsvRow> players = exportTable(original_, "players");
  const std::vector<exchange::CsvRow> colleges = exportTable(original_, "colleges");
  const std::vector<exchange::CsvRow> matchups = exportTable(original_, "matchups");
  const auto cell = cellIn;
  // Gives the start of a changed player's line: his old full name as the heading, then 名 with its
  // old value as the first change. With family name F and given name G it reads "F G: 名 G", and
  // the expected text adds " → Zebedee".
  const auto player = [&](std::size_t record) {
    return cell(players, record, "姓") + " " + cell(players, record, "名") + ": 名 " + cell(players, record, "名");
  };
  const std::string file = edited();
  ASSERT_EQ(run({"diff", original_, file, "--format", "markdown"}), 1) << err_.str();
  // Each table has its own heading and a blank line after its list. Records go by the name they
  // had before the edit; a matchup has no name, so its record number stands in.
  EXPECT_EQ(out_.str(),
            "## 球员\n\n"
            "- " +
                player(1) + " → Zebedee, 身高 " + cell(players, 1, "身高") +
                " → 201.5\n"
                "- " +
                player(3) + " → Quill, 身高 " + cell(players, 3, "身高") +
                " → 188\n\n"
                "## 大学\n\n"
                "- " +
                cell(colleges, 2, "名称") + ": 名称 " + cell(colleges, 2, "名称") +
                " → Nowhere State\n\n"
                "## 对战\n\n"
                "- 序号 0: 球队2 " +
                cell(matchups, 0, "球队2") + " → 1\n\n");
  // By name a renamed player is one removed and one new, each named.
  ASSERT_EQ(
      run({"diff", original_, file, "--format", "markdown", "--match", "name", "--table", "players", "--titles", "en"}),
      1);
  // Several searches follow, each looking for one line, so the order and the other lines of the
  // English form are left open here.
  const std::string english = out_.str();
  EXPECT_EQ(english.substr(0, english.find('\n')), "## Players") << english;
  EXPECT_NE(english.find("- Removed: " + cell(players, 1, "姓") + " " + cell(players, 1, "名") + "\n"),
            std::string::npos)
      << english;
  EXPECT_NE(english.find("- New: " + cell(players, 1, "姓") + " Zebedee\n"), std::string::npos) << english;
  // With nothing to report the changelog is a sentence instead of an empty document, and the exit
  // code is still 0.
  ASSERT_EQ(run({"diff", original_, original_, "--format", "markdown", "--titles", "en"}), 0);
  EXPECT_EQ(out_.str(), "The two saves are the same.\n");
}

// Texts Markdown would read as markup are escaped, a line break inside a
// text stays on its line, an emptied value is named as such, and a player
// without a 姓 or a 名 is named by the other alone.
TEST_F(DiffPatchCli, MarkdownChangelogEscapesMarkupAndNamesEmptiedValuesInEitherLanguage) {
  // The edits under test are made on top of these names, so this save and not the original is the
  // left side of the diff.
  const std::string before = copyOf("BEFORE.ROS");
  import(before, "players", {{"序号", "姓", "名"}, {"1", "", "Ne|ne"}, { "3", "O*Neal", "" }});
  const std::vector<exchange::CsvRow> players = exportTable(before, "players");
  const std::string heightOf1 = cellIn(players, 1, "身高"), given5 = cellIn(players, 5, "名");
  const std::string name5 = cellIn(players, 5, "姓") + " " + given5;
  const std::string after = path("AFTER.ROS");
  // copyOf would start again from the original and lose the names just imported, which would then
  // show up as changes.
  fs::copy_file(before, after);
  import(after, "players", {{"序号", "身高"}, { "1", "201.5" }});
  import(after, "players", {{"序号", "姓"}, { "3", "" }});
  import(after, "players", {{"序号", "名"}, { "5", "two\r\nlines" }});
  // The flag goes to --titles and the expected text is the whole output, so headings, column
  // titles and the word for an emptied value are all checked per language.
  struct Language {
    const char* flag;
    std::string expected;
  };
  // In the expected text the "\r\n" inside player 5's new name has become two spaces, one for each
  // character, so the list item stays on one line. Player 3 is still called O\*Neal although the
  // edit empties that very name.
  for (const Language& language :
       {Language{"zh", "## 球员\n\n- Ne\\|ne: 身高 " + heightOf1 + " → 201.5\n- O\\*Neal: 姓 O\\*Neal → （空）\n- " +
                           name5 + ": 名 " + given5 + " → two  lines\n\n"},
        Language{"en", "## Players\n\n- Ne\\|ne: Height " + heightOf1 +
                           " → 201.5\n- O\\*Neal: Last name O\\*Neal → (empty)\n- " + name5 + ": First name " + given5 +
                           " → two  lines\n\n"}}) {
    ASSERT_EQ(run({"diff", before, after, "--format", "markdown", "--table", "players", "--titles", language.flag}), 1)
        << err_.str();
    EXPECT_EQ(out_.str(), language.expected) << language.flag;
  }
}

// A record on one side only has no title and no values; by name it keeps
// its key (the same the CSV gives), by row it has none.
TEST_F(DiffPatchCli, JsonOfARecordOnOneSideHasNullTitleAndValuesAndItsKeyByName) {
  const std::string file = copyOf("RENAMED.ROS");
  import(file, "players", {{"序号", "名"}, { "1", "Zebedee" }});
  // The given name is part of the key, so renaming a player breaks the pair: his old record stands
  // on the first side only and his new one on the second.
  ASSERT_EQ(run({"diff", original_, file, "--format", "csv", "--match", "name"}), 1);
  const std::vector<exchange::CsvRow> rows = csvOf(out_.str());
  // The header and one row for each side.
  ASSERT_EQ(rows.size(), 3u) << out_.str();
  ASSERT_EQ(run({"diff", original_, file, "--format", "json", "--match", "name"}), 1);
  compare::JsonValue document;
  ASSERT_FALSE(compare::parseJson(out_.str(), document)) << out_.str();
  const compare::JsonValue* differences = document.member("differences");
  ASSERT_TRUE(differences && differences->items.size() == 2) << out_.str();
  using Type = compare::JsonValue::Type;
  // Entry 0 is the record found only in the first save and entry 1 the one found only in the
  // second. The missing side's row is Null, and a row that is present is a String, not a number.
  for (std::size_t i = 0; i < 2; ++i) {
    const compare::JsonValue& entry = differences->items[i];
    const bool onlyInA = i == 0;
    EXPECT_EQ(entry.member("row_a")->type, onlyInA ? Type::String : Type::Null) << out_.str();
    EXPECT_EQ(entry.member("row_b")->type, onlyInA ? Type::Null : Type::String) << out_.str();
    for (const char* name : {"title", "a", "b"}) EXPECT_EQ(entry.member(name)->type, Type::Null) << name;
    ASSERT_EQ(entry.member("key")->type, Type::String) << out_.str();
    // The key is the last CSV column, and i + 1 skips the CSV header.
    EXPECT_EQ(entry.member("key")->text, rows[i + 1].back());
  }
  EXPECT_NE(differences->items[0].member("key")->text, differences->items[1].member("key")->text);

  // A record on one side only can also come up by row, when one save has more records. The
  // realistic sample has more teams than the small one, so the last difference is a team that
  // exists only in the second save.
  const std::string larger = path("LARGER.ROS");
  sample::SampleOptions options;
  options.scale = sample::Scale::Realistic;
  ASSERT_TRUE(sample::writeSampleFile(larger, options).ok());
  ASSERT_EQ(run({"diff", original_, larger, "--format", "json", "--table", "teams"}), 1);
  // The second parse reuses document, so the differences pointer taken from the first parse must
  // not be used from here on.
  ASSERT_FALSE(compare::parseJson(out_.str(), document)) << out_.str();
  const compare::JsonValue& added = document.member("differences")->items.back();
  EXPECT_EQ(added.member("row_a")->type, Type::Null);
  for (const char* name : {"title", "a", "b", "key"}) EXPECT_EQ(added.member(name)->type, Type::Null) << name;
}

TEST_F(DiffPatchCli, APatchFileWithItsHeaderPairsRecordsAsItWasMade) {
  // Record 2 of the original stands at record 1 here, so pairing by name and pairing by row lead
  // to different players.
  const std::string reordered = reorderedCopy();
  const std::string file = copyOf("EDITED.ROS");
  import(file, "players", {{"序号", "身高"}, { "2", "201.5" }});

  ASSERT_EQ(run({"diff", original_, file, "--match", "name", "--format", "json"}), 1);
  const std::string diff = out_.str();
  // Without a header a diff still pairs by row unless told; a patch file
  // names its match, and "patch" follows it.
  const std::string patch = write("changes.json",
                                  "{\"patch\": {\"version\": 1, \"kind\": \".ROS\", \"title\": "
                                  "\"Heights\", \"description\": \"\"}, " +
                                      diff.substr(1));
  // The patch goes onto a second copy, because the last part of the test needs the reordered save
  // unpatched.
  const std::string target = path("TARGET.ROS");
  fs::copy_file(reordered, target);
  ASSERT_EQ(run({"patch", target, "--diff", patch, "--no-backup"}), 0) << err_.str();
  EXPECT_EQ(run({"diff", file, target, "--match", "name"}), 0) << out_.str();
  // By row, record 2 of the reordered save is another player, whose height
  // is not the one the diff started from: a conflict, left alone.
  ASSERT_EQ(run({"patch", reordered, "--diff", write("plain.json", diff), "--no-backup"}), 1) << err_.str();
  EXPECT_EQ(err_.str().substr(0, err_.str().find(':')), "conflict");
  // The refused patch changed nothing that matters: the edited height is still missing, so the two
  // saves differ by name.
  EXPECT_EQ(run({"diff", file, reordered, "--match", "name"}), 1);
}

// ---- By name, a player without a family name is nobody else ----

struct KeyCase {
  // Also the test's name suffix, which googletest limits to letters, digits and underscores.
  const char* name;
  const char* format;
  // The key as an older Corvane wrote it, put in place of today's; empty
  // to keep the diff as written.
  std::string olderKey;
};

// Makes googletest show the case by its name; without a printer it would dump the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class PatchByNameKey : public DiffPatchCli, public ::testing::WithParamInterface<KeyCase> {};

// A key that lost its empty first field would read "Nene|1990|1|1", and counted from the left that
// is family name Nene, given name 1990: record 2. The final checks on both heights would catch a
// patch that landed there.
TEST_P(PatchByNameKey, LandsOnThePlayerItNames) {
  const KeyCase& c = GetParam();
  // Record 1 has no family name; record 2's family name is record 1's
  // given name, and his given name record 1's birth year.
  const std::string base = copyOf("BASE.ROS");
  import(base, "players",
         {{"序号", "姓", "名", "出生年", "出生月", "出生日", "身高"},
          {"1", "", "Nene", "1990", "1", "1", "190"},
          { "2",
            "Nene",
            "1990",
            "1985",
            "2",
            "3",
            "180" }});
  const std::string file = path("EDITED.ROS");
  fs::copy_file(base, file);
  import(file, "players", {{"序号", "身高"}, { "1", "201.5" }});
  ASSERT_EQ(run({"diff", base, file, "--match", "name", "--format", c.format}), 1);
  std::string diff = out_.str();
  // Fixes the shape of the key, with the leading bar holding the place of the empty family name.
  // It also guards the replacement below, since find would otherwise give npos and replace would
  // throw.
  ASSERT_NE(diff.find("|Nene|1990|1|1"), std::string::npos) << diff;
  // 14 is the length of "|Nene|1990|1|1", bar included. One cell was changed, so there is a single
  // entry whose key needs replacing.
  if (!c.olderKey.empty()) diff.replace(diff.find("|Nene|1990|1|1"), 14, c.olderKey);
  const std::string target = path("TARGET.ROS");
  fs::copy_file(base, target);
  ASSERT_EQ(run({"patch", target, "--diff", write("changes.diff", diff), "--match", "name", "--no-backup"}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "applied 1, normalised 0, rejected 0\n");
  const std::vector<exchange::CsvRow> players = exportTable(target, "players");
  EXPECT_EQ(cellIn(players, 1, "身高"), "201.5");
  // The neighbour whose names resemble the shortened key keeps his own height.
  EXPECT_EQ(cellIn(players, 2, "身高"), "180");
}

INSTANTIATE_TEST_SUITE_P(Cases, PatchByNameKey,
                         ::testing::Values(KeyCase{"csv", "csv", ""}, KeyCase{"json", "json", ""},
                                           // Before empty fields kept their place, the key
                                           // left out the empty family name.
                                           KeyCase{"json_key_written_without_the_empty_field", "json",
                                                   "Nene|1990|1|1"}),
                         [](const auto& param) { return std::string(param.param.name); });

// Two players of one name in the diff, one of them renamed in the target:
// the other lands on his own record, the renamed one on nothing, as `diff`
// pairs them; neither lands on the one left of that name.
struct RepeatedNameCase {
  // Shown by PrintTo and used as the test's name suffix.
  const char* name;
  int renamed;       // the record renamed in the target
  std::size_t kept;  // the record that keeps the name
};

void PrintTo(const RepeatedNameCase& c, std::ostream* out) { *out << c.name; }

class PatchByNameRepeated : public DiffPatchCli, public ::testing::WithParamInterface<RepeatedNameCase> {};

// The two players share a name and differ in birth date, and the diff changes a different column
// on each: height on record 1, weight on record 2. A change that lands on the wrong record
// therefore shows up in a column that should have kept its value.
TEST_P(PatchByNameRepeated, PairsEachRecordOnce) {
  const RepeatedNameCase& c = GetParam();
  const std::string base = copyOf("BASE.ROS");
  import(base, "players",
         {{"序号", "姓", "名", "出生年", "出生月", "出生日", "身高", "体重"},
          {"1", "Ames", "Al", "1980", "1", "2", "190", "200"},
          { "2",
            "Ames",
            "Al",
            "1990",
            "3",
            "4",
            "180",
            "210" }});
  const std::string file = path("EDITED.ROS");
  fs::copy_file(base, file);
  import(file, "players", {{"序号", "身高"}, { "1", "201.5" }});
  import(file, "players", {{"序号", "体重"}, { "2", "250" }});
  ASSERT_EQ(run({"diff", base, file, "--match", "name", "--format", "json"}), 1);
  const std::string diff = write("changes.json", out_.str());
  const std::string target = path("TARGET.ROS");
  fs::copy_file(base, target);
  import(target, "players", {{"序号", "名"}, { std::to_string(c.renamed), "Bo" }});
  ASSERT_EQ(run({"patch", target, "--diff", diff, "--match", "name", "--no-backup"}), 0) << err_.str();
  // The message gives the record's row in the diff and its key. For second_renamed it is row 2
  // with [Ames|Al|1990|3|4], while record 1 gets 201.5 and record 2 keeps 180 and 210.
  EXPECT_EQ(err_.str(), "unmatched: table players row " + std::to_string(c.renamed) + " [Ames|Al|" +
                            (c.renamed == 1 ? "1980|1|2" : "1990|3|4") + "]\n");
  const std::vector<exchange::CsvRow> players = exportTable(target, "players");
  EXPECT_EQ(cellIn(players, 1, "身高"), c.kept == 1 ? "201.5" : "190");
  EXPECT_EQ(cellIn(players, 1, "体重"), "200");
  EXPECT_EQ(cellIn(players, 2, "身高"), "180");
  EXPECT_EQ(cellIn(players, 2, "体重"), c.kept == 2 ? "250" : "210");
}

INSTANTIATE_TEST_SUITE_P(Cases, PatchByNameRepeated,
                         ::testing::Values(RepeatedNameCase{"second_renamed", 2, 1},
                                           RepeatedNameCase{"first_renamed", 1, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

// Two colleges of one name, both changed: nothing tells them apart in a
// target, so neither lands anywhere, least of all both on one.
TEST_F(DiffPatchCli, PatchByNameLeavesRecordsItCannotTellApart) {
  // A college's key is its name alone, as the "[Dup]" in the messages shows, so unlike players
  // these two have no birth date to part them.
  const std::string base = copyOf("BASE.ROS");
  import(base, "colleges", {{"序号", "名称", "声音ID"}, {"1", "Dup", "5"}, { "2", "Dup", "6" }});
  const std::string file = path("EDITED.ROS");
  fs::copy_file(base, file);
  import(file, "colleges", {{"序号", "声音ID", "国籍编号"}, {"1", "11", "1"}, { "2", "22", "2" }});
  ASSERT_EQ(run({"diff", base, file, "--match", "name", "--format", "json"}), 1);
  const std::string diff = write("changes.json", out_.str());
  // The second round renames record 2 in the target, which leaves one Dup for two entries of the
  // diff. That one must not be taken as a match just because it is the only one left.
  for (const std::string renamed : {"", "Other"}) {
    SCOPED_TRACE(renamed);
    const std::string target = path("TARGET.ROS");
    // MinGW's library refuses overwrite_existing: the old copy goes first.
    fs::remove(target);
    fs::copy_file(base, target);
    if (!renamed.empty()) import(target, "colleges", {{"序号", "名称"}, { "2", renamed }});
    const std::string before = read(target);
    ASSERT_EQ(run({"patch", target, "--diff", diff, "--match", "name", "--no-backup"}), 0) << err_.str();
    // Both entries are reported in both rounds, and the exit code stays 0 because --strict is not
    // given.
    EXPECT_EQ(err_.str(), "unmatched: table colleges row 1 [Dup]\nunmatched: table colleges row 2 [Dup]\n");
    EXPECT_EQ(out_.str(), "applied 0, normalised 0, rejected 0\n");
  }
}

// ---- What the patch expects to find, and what the target holds ----

struct ConflictCase {
  // Shown by PrintTo and used as the test's name suffix.
  const char* name;
  std::string targetHeight;  // record 1's height in the target; the patch goes from the original's to 201.5
  // Added after the fixed "patch" arguments, so a case lists only what sets it apart.
  std::vector<std::string> flags;
  // 1 means a conflict was left standing. A conflict settled by --prefer patch gives 0.
  int exitCode;
  bool conflict;       // a conflict line on standard error
  std::string height;  // record 1's height afterwards
};

void PrintTo(const ConflictCase& c, std::ostream* out) { *out << c.name; }

class PatchConflict : public DiffPatchCli, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(PatchConflict, KeepsTheTargetsChangeUnlessThePatchIsPreferred) {
  const ConflictCase& c = GetParam();
  // The height the diff records as its old value, and so the one the conflict message quotes as
  // what the patch expects.
  const std::string before = cellIn(exportTable(original_, "players"), 1, "身高");
  const std::string file = copyOf("EDITED.ROS");
  import(file, "players", {{"序号", "身高"}, { "1", "201.5" }});
  ASSERT_EQ(run({"diff", original_, file, "--format", "json"}), 1);
  const std::string diff = write("changes.json", out_.str());
  const std::string target = copyOf("TARGET.ROS");
  // An empty targetHeight leaves the target as it was copied, with the very height the patch
  // expects.
  if (!c.targetHeight.empty()) import(target, "players", {{"序号", "身高"}, { "1", c.targetHeight }});
  std::vector<std::string> args{"patch", target, "--diff", diff, "--no-backup"};
  args.insert(args.end(), c.flags.begin(), c.flags.end());
  EXPECT_EQ(run(args), c.exitCode) << err_.str();
  // The conflict is reported even when the patch wins, so a user of --prefer patch still learns
  // which value was overwritten.
  EXPECT_EQ(err_.str(), c.conflict ? "conflict: table players row 1 column 身高: patch expects " + before +
                                         ", target has " + c.targetHeight + "\n"
                                   : "");
  EXPECT_EQ(cellIn(exportTable(target, "players"), 1, "身高"), c.height);
}

// A conflict needs a target that holds neither the old nor the new value: 201.5 is already what
// the patch wants and passes quietly. The cases with 190 rely on the sample giving record 1 some
// other height. A dry run reports the same conflict and exit code as a real one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatchConflict,
    ::testing::Values(ConflictCase{"target_as_the_patch_expects", "", {}, 0, false, "201.5"},
                      ConflictCase{"target_changed_keeps_its_text", "190", {}, 1, true, "190"},
                      ConflictCase{"prefer_patch_takes_the_patch", "190", {"--prefer", "patch"}, 0, true, "201.5"},
                      ConflictCase{"dry_run_tells_the_conflict", "190", {"--dry-run"}, 1, true, "190"},
                      ConflictCase{"target_made_the_same_change", "201.5", {}, 0, false, "201.5"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DiffPatchCli, CheckPrintsOneLineAFindingAndTheFileState) {
  ASSERT_EQ(run({"check", original_}), 0) << err_.str();
  // Compared from "checksum:" to the end of the output; whatever is printed before it is left
  // open.
  EXPECT_EQ(out_.str().substr(out_.str().find("checksum:")), "checksum: none\nclean\n");

  // The first college's name aimed at the first team record: a pointer that
  // leaves the text areas.
  workbook::Workbook book;
  ASSERT_TRUE(book.open(original_, container::OpenAccess::ReadOnly).ok());
  // The start of the colleges region is record 0, and its first four bytes are the pointer to 名称,
  // as the finding below confirms.
  const std::size_t position = book.tables().region(container::TableId::Colleges).start;
  const auto target = static_cast<std::int64_t>(book.tables().region(container::TableId::Teams).start);
  // A copy, so the fault goes into a new file and the opened book keeps its good tables for the
  // expected message.
  container::Bytes bytes = book.image().bytes;
  // encodePointer takes the pointer's own position along with its target, so the value is worked
  // out for this one spot in the file.
  container::writeLeUint(bytes, position, 4, static_cast<std::uint32_t>(container::encodePointer(position, target)));
  ASSERT_TRUE(container::writeFileAtomically(path("FAULT.ROS"), bytes).ok());
  ASSERT_EQ(run({"check", path("FAULT.ROS")}), 1) << err_.str();
  // Only the first line is compared. mainTextEnd() is the first byte after the texts while the
  // message names the last byte inside them, hence the - 1.
  EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')),
            "colleges row 0 column 名称: : its pointer aims at byte " + std::to_string(target) +
                ", outside the text areas (bytes " + std::to_string(book.tables().pool().spillStart()) + " to " +
                std::to_string(book.tables().mainTextEnd() - 1) + ")");
  ASSERT_EQ(run({"check", path("FAULT.ROS"), "--json"}), 1);
  EXPECT_NE(out_.str().find("\"problem\": \"text-outside\""), std::string::npos) << out_.str();
  // Exit code 2 sets a file that cannot be checked at all apart from 1, a save that was checked
  // and has findings.
  EXPECT_EQ(run({"check", write("NOTES.SRO", "not a save with tables")}), 2);
}

struct BadInput {
  const char* name;
  // The command itself is the first entry, and "{other}" is also replaced, by a save of the
  // Association kind. A placeholder must be the whole argument, since the test compares and does
  // not search inside it.
  std::vector<std::string> args;  // after the command; {diff} is the diff file, {save} a save
  // Written to "changes.diff" in every case, though only the "patch" cases pass that file on.
  std::string diffText;
  // A part of the message is enough, so its wording around that part can change without touching
  // the case.
  std::string messagePart;
};

// googletest uses this operator to print the parameter, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const BadInput& c) { return out << c.name; }

class DiffPatchRefuse : public DiffPatchCli, public ::testing::WithParamInterface<BadInput> {};

// Common to all cases: exit code 2, a message of exactly one line, and a save whose bytes are
// unchanged.
TEST_P(DiffPatchRefuse, WithExitTwoOneLineAndNothingWritten) {
  const std::string diff = write("changes.diff", GetParam().diffText);
  ASSERT_TRUE(sample::writeSampleFile(path("OTHER.FXG"), {.kind = container::SaveKind::Association}).ok());
  std::vector<std::string> args;
  for (const std::string& a : GetParam().args)
    args.push_back(a == "{diff}" ? diff : a == "{save}" ? original_ : a == "{other}" ? path("OTHER.FXG") : a);
  const std::string before = read(original_);
  EXPECT_EQ(run(args), 2);
  const std::string message = err_.str();
  EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_TRUE(read(original_) == before);
  // The "patch" cases do not pass --no-backup, so this shows that bad input is refused before a
  // backup is made.
  EXPECT_FALSE(fs::exists(path("backup")));
}

// The cases cover unknown option values, names the save does not have, malformed CSV or JSON, and
// headers that do not fit. A patch version must be a whole number, not negative and at most 1, so
// "1" as a string, 1.5, -1 and 2 are all refused. A "match" in the file that disagrees with
// --match is refused in both directions, with or without a "patch" header.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiffPatchRefuse,
    ::testing::Values(BadInput{"diff_of_two_kinds", {"diff", "{save}", "{other}"}, "", "different kinds"},
                      BadInput{"diff_match_unknown", {"diff", "{save}", "{save}", "--match", "age"}, "", "--match"},
                      BadInput{"diff_format_unknown", {"diff", "{save}", "{save}", "--format", "xml"}, "", "--format"},
                      BadInput{"patch_unknown_table",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "table,row_a,row_b,title,a,b\r\nno-such,1,1,身高,1,2\r\n",
                               "no table \"no-such\""},
                      BadInput{"patch_unknown_title",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "table,row_a,row_b,title,a,b\r\nplayers,1,1,No such,1,2\r\n",
                               "unknown column title"},
                      BadInput{"patch_header_without_b",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "table,row_a,row_b,title,a\r\n",
                               "\"b\""},
                      BadInput{"patch_broken_json",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"differences\": [{\"table\": \"players\", ",
                               "expected a member name"},
                      BadInput{"diff_titles_unknown",
                               {"diff", "{save}", "{save}", "--format", "markdown", "--titles", "fr"},
                               "",
                               "--titles"},
                      BadInput{"patch_from_a_newer_format",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"patch\": {\"version\": 2, \"kind\": \".ROS\"}, \"differences\": []}",
                               "newer version of Corvane (patch format 2; this one reads up to format 1)"},
                      BadInput{"patch_version_not_a_number",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"patch\": {\"version\": \"1\"}, \"differences\": []}",
                               "whole-number \"version\""},
                      BadInput{"patch_version_with_a_fraction",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"patch\": {\"version\": 1.5, \"kind\": \".ROS\"}, \"differences\": []}",
                               "whole-number \"version\""},
                      BadInput{"patch_version_below_zero",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"patch\": {\"version\": -1, \"kind\": \".ROS\"}, \"differences\": []}",
                               "whole-number \"version\""},
                      BadInput{"patch_json_without_closing_bracket",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"differences\": [{\"table\": \"players\", \"row_a\": \"1\", \"row_b\": \"1\", "
                               "\"title\": \"身高\", \"a\": \"1\", \"b\": \"2\"}}",
                               "expected ',' or ']'"},
                      BadInput{"patch_made_from_another_kind",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"patch\": {\"version\": 1, \"kind\": \".FXG\"}, \"differences\": []}",
                               "made from a .FXG save, not a .ROS one"},
                      BadInput{"patch_by_row_applied_by_name",
                               {"patch", "{save}", "--diff", "{diff}", "--match", "name"},
                               "{\"match\": \"row\", \"differences\": []}",
                               "pairs records by row; --match name contradicts it"},
                      BadInput{"patch_by_name_applied_by_row",
                               {"patch", "{save}", "--diff", "{diff}", "--match", "row"},
                               "{\"patch\": {\"version\": 1, \"kind\": \".ROS\"}, \"match\": \"name\", "
                               "\"differences\": []}",
                               "pairs records by name; --match row contradicts it"},
                      BadInput{"patch_prefer_unknown",
                               {"patch", "{save}", "--diff", "{diff}", "--prefer", "target"},
                               "{\"differences\": []}",
                               "--prefer takes patch"},
                      BadInput{"patch_json_number_for_text",
                               {"patch", "{save}", "--diff", "{diff}"},
                               "{\"differences\": [{\"table\": \"players\", \"row_a\": 1}]}",
                               "difference 1"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
