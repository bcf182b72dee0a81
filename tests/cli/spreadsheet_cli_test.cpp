// Spreadsheets from outside: a sheet keyed by player name imports without
// "序号", from a CSV or an XLSX workbook written by openpyxl or LibreOffice
// Calc; rows that name no one or several are listed and never guessed,
// --strict refuses them, and a file that is no workbook (or a zip bomb)
// writes nothing. Exports: --format xlsx, and --all as one workbook.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "exchange/csv.h"
#include "exchange/xlsx_input.h"
#include "save_fixture.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;
using Table = std::vector<exchange::CsvRow>;

// Leaves lockWait_ unset, so run() keeps the command's own default wait.
class SpreadsheetCli : public cli_test::SampleSaveCli {
 protected:
  SpreadsheetCli() : SampleSaveCli("spreadsheet") {}
  // Reads the table back through the export command. Row 0 holds the titles and record n is in row
  // n + 1. It calls run(), which clears out_ and err_, so messages of an earlier command must be
  // checked before this is called.
  Table players() {
    // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
    EXPECT_EQ(run({"export", save_, "--table", "players"}), 0) << err_.str();
    Table rows;
    EXPECT_FALSE(exchange::parseCsv(out_.str(), rows));
    return rows;
  }
  // Finds the column by its title, so the tests do not depend on the order of the columns.
  std::string field(const Table& rows, std::size_t record, const std::string& title) {
    const auto at = std::find(rows[0].begin(), rows[0].end(), title);
    EXPECT_NE(at, rows[0].end()) << title;
    return rows[record + 1][static_cast<std::size_t>(at - rows[0].begin())];
  }
};

// The fixtures give records 4 and 3 new ratings and record 1 a speed (22)
// below the column's range, which is put back (tests/data/xlsx).
class MadeElsewhere : public SpreadsheetCli, public ::testing::WithParamInterface<const char*> {};

TEST_P(MadeElsewhere, ImportsByNameThroughTheChecks) {
  // Taken before the import, as the reference for the values that must not change.
  const Table before = players();
  const std::string sheet = std::string(CORVANE_TEST_DATA) + "/xlsx/" + GetParam();
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", sheet, "--match", "name", "--no-backup"}), 0)
      << err_.str();
  EXPECT_NE(err_.str().find("import: reading sheet \"Ratings\""), std::string::npos) << err_.str();
  // Row 1 also brings a new 技.扣篮, which is applied (33 below): a value out of range costs its own
  // cell, not the whole row.
  EXPECT_NE(err_.str().find("rejected: row 1 column 技.速度: 22\n"), std::string::npos) << err_.str();
  const Table after = players();
  EXPECT_EQ(field(after, 4, "技.扣篮"), "77");
  EXPECT_EQ(field(after, 4, "技.速度"), "66");
  EXPECT_EQ(field(after, 3, "技.扣篮"), "55");
  EXPECT_EQ(field(after, 3, "技.速度"), "44");
  EXPECT_EQ(field(after, 1, "技.扣篮"), "33");
  EXPECT_EQ(field(after, 1, "技.速度"), field(before, 1, "技.速度"));
  // These records are compared over all columns, so a value written to the wrong player would be
  // noticed.
  for (std::size_t record : {0u, 2u, 5u}) EXPECT_EQ(after[record + 1], before[record + 1]) << record;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MadeElsewhere,
                         ::testing::Values("made-by-openpyxl.xlsx", "made-by-libreoffice.xlsx"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // GoogleTest allows no dots or hyphens in test names, so the file names
                           // cannot be used as they are.
                           return std::string(info.param).find("openpyxl") != std::string::npos ? "Openpyxl"
                                                                                                : "LibreOfficeCalc";
                         });

TEST_F(SpreadsheetCli, ACsvByNameNeedsNoRecordNumberAndListsWhatItCannotPlace) {
  const Table before = players();
  // The name comes from the save itself, so the first row of the CSV is sure to name a player who
  // exists.
  const std::string last = field(before, 2, "姓"), first = field(before, 2, "名");
  // The titles are English and in another order than last name, first name, skill, yet "Skill:
  // Dunk" has to reach the column that the export calls 技.扣篮.
  const std::string good =
      writeCsv("Skill: Dunk,First name,Last name\n61," + first + "," + last + "\n50,Atall,Nobody\n", "good.csv");
  // With --strict one row without a match refuses the whole file, including the row that does
  // match. The status is 1, apart from the 2 of a command that failed.
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", good, "--match", "name", "--strict"}), 1);
  // Rows are counted as lines of the file: titles on 1, the matching player on 2, Nobody Atall on
  // 3.
  EXPECT_NE(err_.str().find("unmatched: row 3 Nobody Atall\n"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  // The same file without --strict: the unmatched row is passed over and the other one is saved.
  ASSERT_EQ(run({"import", save_, "--table", "players", "--input", good, "--match", "name", "--no-backup"}), 0)
      << err_.str();
  EXPECT_EQ(field(players(), 2, "技.扣篮"), "61");
}

TEST_F(SpreadsheetCli, AnExportedWorkbookImportsBackUnchanged) {
  // No --format is given below; the .xlsx ending alone has to select a workbook.
  const std::string one = (folder_ / "players.xlsx").string(), all = (folder_ / "all.xlsx").string();
  ASSERT_EQ(run({"export", save_, "--table", "players", "--output", one}), 0) << err_.str();
  // This workbook has English titles and the first one the default titles, so the imports below
  // cover both.
  ASSERT_EQ(run({"export", save_, "--all", "--output", all, "--titles", "en"}), 0) << err_.str();
  std::vector<std::string> sheets;
  ASSERT_FALSE(exchange::xlsxSheetNames(readFile(all), sheets));
  // A fixed count, to be changed whenever --all writes more or fewer sheets.
  ASSERT_EQ(sheets.size(), 29u);
  EXPECT_EQ(sheets.front(), "Players");
  // A sheet named by its table's slug.
  ASSERT_EQ(run({"import", save_, "--table", "1", "--input", all, "--sheet", "colleges", "--dry-run"}), 2);
  // The import ends with 2 because the colleges sheet is aimed at table 1, the players; this line
  // shows that the slug still found the sheet.
  EXPECT_NE(err_.str().find("reading sheet \"Colleges\""), std::string::npos) << err_.str();
  for (const std::string& input : {one, all}) {
    // The first workbook holds no colleges sheet and is refused with 2. In the second the sheet is
    // found from the table, without --sheet.
    ASSERT_EQ(run({"import", save_, "--table", "colleges", "--input", input, "--dry-run"}), input == one ? 2 : 0)
        << err_.str();
    ASSERT_EQ(run({"import", save_, "--table", "players", "--input", input, "--dry-run"}), 0) << err_.str();
    // Zero applied means that every value came back equal to the one in the save.
    EXPECT_EQ(out_.str(), "applied 0, normalised 0, rejected 0\n");
  }
  EXPECT_EQ(readFile(save_), original_);
}

struct Refused {
  const char* name;
  std::vector<std::string> args;  // after "import FILE"
  const char* message;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

class RefusedSheet : public SpreadsheetCli, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedSheet, WritesNothing) {
  std::vector<std::string> args{"import", save_};
  for (std::string arg : GetParam().args) {
    // The word in the case's arguments stands for a file that can be written only now, as folder_
    // does not exist when the cases are built. PK\3\4 is the signature that starts a zip file, so
    // the content looks like a workbook at first sight.
    if (arg == "NOT_A_WORKBOOK") arg = writeCsv("PK\3\4 but nothing more", "fake.xlsx");
    args.push_back(arg);
  }
  EXPECT_EQ(run(args), 2);
  EXPECT_NE(err_.str().find(GetParam().message), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  // The refusal comes before the backup step, so the folder is not even created.
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

// x.csv is not created by the test, so the wrong --match value has to be reported ahead of any
// trouble with the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSheet,
    ::testing::Values(
        Refused{"NotAWorkbook", {"--table", "players", "--input", "NOT_A_WORKBOOK"}, "it is no XLSX workbook"},
        Refused{"UnknownMatch",
                {"--table", "players", "--input", "x.csv", "--match", "guess"},
                "--match takes row or name"},
        Refused{"UnknownSheet",
                {"--table", "players", "--input", std::string(CORVANE_TEST_DATA) + "/xlsx/made-by-openpyxl.xlsx",
                 "--sheet", "Other"},
                "it has no sheet \"Other\" (its sheets: \"Ratings\")"},
        Refused{"KeylessTableByName",
                {"--table", "schedule-82", "--input", std::string(CORVANE_TEST_DATA) + "/xlsx/made-by-openpyxl.xlsx",
                 "--match", "name"},
                "has no key of its own to match by name"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(SpreadsheetCli, AZipBombIsRefusedAndWritesNothing) {
  // A sheet part of 300 MB of blanks, packed to well under a megabyte, in a
  // workbook that is otherwise whole.
  const std::string good = (folder_ / "good.xlsx").string();
  // A real export serves as the base, so that the size of one part is the only thing to object to.
  ASSERT_EQ(run({"export", save_, "--table", "players", "--output", good}), 0);
  const std::string script = (folder_ / "bomb.py").string(), bomb = (folder_ / "bomb.xlsx").string();
  // The blanks go in after the first <sheetData>, where XML allows white space, and the other
  // parts are copied as they are. 300 << 20 is 314,572,800 bytes, which deflate can shrink about a
  // thousandfold.
  std::ofstream(script) << "import sys, zipfile\n"
                           "src = zipfile.ZipFile(sys.argv[1])\n"
                           "out = zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED)\n"
                           "for item in src.infolist():\n"
                           "    data = src.read(item)\n"
                           "    if item.filename == 'xl/worksheets/sheet1.xml':\n"
                           "        data = data.replace(b'<sheetData>', b'<sheetData>' + b' ' * (300 << 20), 1)\n"
                           "    out.writestr(item, data, compresslevel=9)\n"
                           "out.close()\n";
  // Making the archive needs python3; a status other than 0 skips the test instead of failing it.
  if (std::system(("python3 " + script + " " + good + " " + bomb).c_str()) != 0) GTEST_SKIP() << "no python3";
  // The packed file stays below 4,194,304 bytes, so a limit on the file's own size would not
  // explain the refusal; it has to come from what the file unpacks to.
  ASSERT_LT(fs::file_size(bomb), 4u << 20);
  EXPECT_EQ(run({"import", save_, "--table", "players", "--input", bomb}), 2);
  EXPECT_NE(err_.str().find("a zip bomb?"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
}

}  // namespace
