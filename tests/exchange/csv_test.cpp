/*
 * Checks writing and parsing of CSV text against exact strings. The writing tests compare single
 * fields and one line; the parsing cases feed a document to parseCsv and compare the rows it fills
 * in, and one of them parses what csvLine wrote. An empty optional from parseCsv means success, so
 * rows are compared only after that assertion holds.
 */
#include "exchange/csv.h"

#include <gtest/gtest.h>

namespace {

using exchange::CsvRow;

TEST(CsvWrite, QuotesOnlyWhatMustBeQuoted) {
  EXPECT_EQ(exchange::csvField("plain"), "plain");
  EXPECT_EQ(exchange::csvField("a,b"), "\"a,b\"");
  EXPECT_EQ(exchange::csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(exchange::csvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(exchange::csvField("cr\r"), "\"cr\r\"");
  EXPECT_EQ(exchange::csvLine({"序号", "名", ""}), "序号,名,\r\n");
}

struct ParseCase {
  const char* name;
  std::string document;
  std::vector<CsvRow> rows;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }

class CsvParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, ReadsRows) {
  std::vector<CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(GetParam().document, rows).has_value());
  EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    ::testing::Values(
        ParseCase{"crlf_with_bom", "\xEF\xBB\xBF序号,名\r\n0,林\r\n", {{"序号", "名"}, {"0", "林"}}},
        ParseCase{"lf_without_final_newline", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        ParseCase{"quoted_separators", "a\r\n\"x,y\"\r\n\"l1\r\nl2\"\r\n", {{"a"}, {"x,y"}, {"l1\r\nl2"}}},
        ParseCase{"doubled_quotes", "\"he said \"\"no\"\"\"\n", {{"he said \"no\""}}},
        ParseCase{"empty_fields", ",,\n", {{"", "", ""}}},
        ParseCase{
            "round_trip_of_written_line", exchange::csvLine({"a,b", "\"q\"", "c\nd"}), {{"a,b", "\"q\"", "c\nd"}}}));

TEST(CsvParse, ReportsTheLineOfAnUnclosedQuote) {
  std::vector<CsvRow> rows;
  const auto error = exchange::parseCsv("a\r\nb\r\n\"open,\r\n", rows);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->line, 3u);
}

TEST(CsvParse, RefusesTextAfterAClosingQuote) {
  std::vector<CsvRow> rows;
  EXPECT_TRUE(exchange::parseCsv("\"a\"b,c\n", rows).has_value());
}

}  // namespace
