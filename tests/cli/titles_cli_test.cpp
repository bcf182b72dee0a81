// Exports with English titles: the header in English, and such a file
// imports back into the save it came from without changing a byte; English
// titles name the cells an import changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "exchange/csv.h"
#include "sample/sample_save.h"
#include "save_fixture.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;

class TitlesCli : public cli_test::SampleSaveCli {
 protected:
  TitlesCli() : SampleSaveCli("titles-cli") {}
  // Gives the first CSV row, which holds the column titles. Empty input yields an empty row
  // instead of calling front() on an empty vector, so the caller's size checks report the problem.
  exchange::CsvRow headerOf(const std::string& document) {
    std::vector<exchange::CsvRow> rows;
    EXPECT_FALSE(exchange::parseCsv(document, rows).has_value());
    return rows.empty() ? exchange::CsvRow{} : rows.front();
  }
};

struct Page {
  const char* table;
  const char* firstTitleZh;
  const char* firstTitleEn;
};

// googletest prints a failing case through this operator; without it the struct would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Page& p) { return out << p.table; }

class EnglishExport : public TitlesCli, public ::testing::WithParamInterface<Page> {};

TEST_P(EnglishExport, ImportsBackByteIdentical) {
  const Page& page = GetParam();
  ASSERT_EQ(run({"export", save_, "--table", page.table}), 0) << err_.str();
  // Copied now because the next run() clears out_ before it starts the command.
  const std::string chinese = out_.str();
  const std::string csv = (folder_ / "en.csv").string();
  ASSERT_EQ(run({"export", save_, "--table", page.table, "--titles", "en", "--output", csv}), 0) << err_.str();
  const std::string english = readFile(csv);

  const exchange::CsvRow zh = headerOf(chinese);
  const exchange::CsvRow en = headerOf(english);
  // Both size checks are fatal because the lines below index columns 0 and 1 of each header.
  ASSERT_EQ(en.size(), zh.size());
  ASSERT_GE(en.size(), 2u);
  EXPECT_EQ(zh[0], "序号");
  EXPECT_EQ(en[0], "Index");
  EXPECT_EQ(zh[1], page.firstTitleZh);
  EXPECT_EQ(en[1], page.firstTitleEn);
  EXPECT_EQ(english.substr(0, 3), "\xEF\xBB\xBF");
  // Only the header line differs.
  EXPECT_EQ(english.substr(english.find("\r\n")), chinese.substr(chinese.find("\r\n")));

  // The whole export goes back in, so each cell meets its own value: none may count as applied or
  // normalised, and the save must still equal the bytes SetUp read.
  ASSERT_EQ(run({"import", save_, "--table", page.table, "--input", csv, "--no-backup"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "applied 0, normalised 0, rejected 0\n");
  EXPECT_EQ(readFile(save_), original_);
}

INSTANTIATE_TEST_SUITE_P(Pages, EnglishExport,
                         ::testing::Values(Page{"players", "姓", "Last name"}, Page{"colleges", "名称", "Name"},
                                           Page{"schedule-82", "年", "Year"}, Page{"awards", "队名", "Team name"},
                                           Page{"hall-of-fame", "姓", "Last name"}),
                         [](const ::testing::TestParamInfo<Page>& p) {
                           // googletest allows only letters, digits and underscores in a case
                           // name, so schedule-82 becomes schedule_82.
                           std::string name = p.param.table;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST_F(TitlesCli, ImportTakesTitlesOfEitherLanguageInOneHeader) {
  const std::string csv = (folder_ / "edit.csv").string();
  // Record 0 gets 23 and 50. Unlike the English export above, this file has no byte order mark and
  // gives only some of the columns.
  std::ofstream(csv, std::ios::binary) << "Index,号码,Loyalty\r\n0,23,50\r\n";
  ASSERT_EQ(run({"import", save_, "--table", "Players", "--input", csv, "--no-backup"}), 0) << err_.str();
  ASSERT_EQ(run({"export", save_, "--table", "players"}), 0) << err_.str();
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(out_.str(), rows).has_value());
  ASSERT_GE(rows.size(), 2u);
  // Finds a title in the header and returns the first record's cell at the same position; "(none)"
  // tells a missing column from an empty cell. This export has no --titles option, so what went in
  // as Loyalty is looked up as 忠诚.
  const auto field = [&](const std::string& title) {
    const auto it = std::find(rows[0].begin(), rows[0].end(), title);
    return it == rows[0].end() ? std::string("(none)") : rows[1][static_cast<std::size_t>(it - rows[0].begin())];
  };
  EXPECT_EQ(field("号码"), "23");
  EXPECT_EQ(field("忠诚"), "50");
}

TEST_F(TitlesCli, ExportRefusesAnUnknownTitleLanguage) {
  // Exit code 2 comes with a message naming the option, and nothing may reach the output.
  EXPECT_EQ(run({"export", save_, "--table", "players", "--titles", "fr"}), 2);
  EXPECT_NE(err_.str().find("--titles"), std::string::npos) << err_.str();
  EXPECT_TRUE(out_.str().empty());
}

}  // namespace
