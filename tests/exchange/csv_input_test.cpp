// The checks a CSV goes through before it is read as a table: a cell's text
// as UTF-8 without a NUL, refused at the byte where it goes wrong, and the
// bounds on a file and on one line, exactly at the limit and one byte past
// it, from a file and from a pipe.
#include "exchange/csv_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
using exchange::CellTextFault;
using exchange::CsvInputErrorKind;

// One cell text with the verdict expected of it, so that a new case is one more line in the list.
struct CellCase {
  const char* name;
  std::string text;
  std::optional<CellTextFault> fault;  // none: the text is taken
  // Left at 0 for a text that is taken, as the test returns before it compares this.
  std::size_t byte;                    // 1-based, where the fault starts
};

// GoogleTest finds this by argument-dependent lookup and prints the name, where it would otherwise
// dump the object's raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CellTexts : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTexts, AreTakenOrRefusedAtTheirFirstBadByte) {
  const CellCase& c = GetParam();
  const auto problem = exchange::cellTextProblem(c.text);
  // An ASSERT, not an EXPECT: the lines below dereference both optionals, so they must agree on
  // holding a value first.
  ASSERT_EQ(problem.has_value(), c.fault.has_value()) << exchange::printableText(c.text);
  if (!problem) return;
  EXPECT_EQ(problem->fault, *c.fault);
  EXPECT_EQ(problem->byte, c.byte) << exchange::printableText(c.text);
}

// The byte expected is where the bad sequence starts, not where it breaks: 王 takes three bytes, so
// the cut sequence behind it is reported at 4, and the one broken by "a" at its third byte is
// reported at 1. Texts with a NUL are given their length, as a plain literal would end at it. The
// literal before "a" is split because a hex escape would take that letter as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellTexts,
    ::testing::Values(CellCase{"ascii", "Li", std::nullopt, 0}, CellCase{"chinese", "王伟", std::nullopt, 0},
                      CellCase{"two_byte_form_ending_the_text", "Jos\xC3\xA9", std::nullopt, 0},
                      CellCase{"four_byte_form", "\xF0\x9F\x8F\x80 ball", std::nullopt, 0},
                      CellCase{"highest_code_point", "\xF4\x8F\xBF\xBF", std::nullopt, 0},
                      CellCase{"last_before_the_surrogates", "\xED\x9F\xBF", std::nullopt, 0},
                      CellCase{"stray_byte", "W\xFFng", CellTextFault::NotUtf8, 2},
                      CellCase{"lone_continuation_byte", "ab\x80", CellTextFault::NotUtf8, 3},
                      CellCase{"overlong_slash_in_two_bytes", "a\xC0\xAF", CellTextFault::NotUtf8, 2},
                      CellCase{"overlong_with_lead_c1", "\xC1\xBF", CellTextFault::NotUtf8, 1},
                      CellCase{"overlong_in_three_bytes", "ab\xE0\x80\xAF", CellTextFault::NotUtf8, 3},
                      CellCase{"overlong_in_four_bytes", "\xF0\x8F\xBF\xBF", CellTextFault::NotUtf8, 1},
                      CellCase{"high_surrogate", "x\xED\xA0\x80", CellTextFault::NotUtf8, 2},
                      CellCase{"low_surrogate", "xy\xED\xBF\xBF", CellTextFault::NotUtf8, 3},
                      CellCase{"past_the_last_code_point", "\xF4\x90\x80\x80", CellTextFault::NotUtf8, 1},
                      CellCase{"cut_short_at_the_end", "王\xE4\xBC", CellTextFault::NotUtf8, 4},
                      CellCase{"continuation_missing_inside",
                               "\xE7\x8E"
                               "a",
                               CellTextFault::NotUtf8, 1},
                      CellCase{"nul_inside", std::string("Li\0u", 4), CellTextFault::NulByte, 3},
                      CellCase{"nul_first", std::string("\0u", 2), CellTextFault::NulByte, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CellTextWording, NamesTheByte) {
  // Three bytes are bad here, yet the wording gives only the first, counted from 1 after "ab".
  EXPECT_EQ(exchange::describeInEnglish(*exchange::cellTextProblem("ab\xE0\x80\xAF")), "it is not UTF-8 (byte 3)");
  EXPECT_EQ(exchange::describeInEnglish(*exchange::cellTextProblem(std::string("a\0", 2))), "it holds a NUL byte");
  // The length 7 counts L, the NUL, the stray byte, the three bytes of 王 and the newline. Control
  // and stray bytes come out as escapes, while a whole character stays readable.
  EXPECT_EQ(exchange::printableText(std::string("L\0\xFF王\n", 7)), "L\\x00\\xFF王\\x0A");
}

// Small bounds, so that "exactly the limit" is a file of a few bytes.
constexpr exchange::CsvInputLimits kLimits{64, 16};

// One document read under the small bounds, used for both the file and the pipe so that the two
// ways of reading must agree.
struct InputCase {
  const char* name;
  std::string document;
  std::optional<CsvInputErrorKind> refusal;  // none: read whole
  // Has a default so that cases refused for another reason, or not at all, can leave it out.
  std::size_t line = 0;                      // for LineTooLong
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// A line of exactly the line limit; it has to change together with that limit.
std::string sixteen(char c) { return std::string(16, c); }

// The file limit counts newlines: three lines of 17 bytes make 51, and 12 letters with a newline
// bring it to 64, while 13 letters make 65. The line limit does not count the newline, as 16
// letters followed by one are taken. In the two file cases no line passes 16 bytes, and the line
// cases stay far below 64 bytes, so each can trip only the bound it is about.
const InputCase kInputCases[] = {
    InputCase{"file_of_exactly_the_limit",
              sixteen('a') + "\n" + sixteen('b') + "\n" + sixteen('c') + "\n" + std::string(12, 'd') + "\n",
              std::nullopt},
    InputCase{"file_one_byte_over_the_limit",
              sixteen('a') + "\n" + sixteen('b') + "\n" + sixteen('c') + "\n" + std::string(13, 'd') + "\n",
              CsvInputErrorKind::FileTooLarge},
    InputCase{"line_of_exactly_the_limit", "x\n" + sixteen('a') + "\ny\n", std::nullopt},
    InputCase{"last_line_of_exactly_the_limit_without_newline", "x\n" + sixteen('a'), std::nullopt},
    InputCase{"line_one_byte_over_the_limit_names_its_line", "x\r\ny\r\n" + sixteen('a') + "a\nz\n",
              CsvInputErrorKind::LineTooLong, 3},
    InputCase{"last_line_over_the_limit_without_newline", "x\ny\nz\n" + sixteen('a') + "b",
              CsvInputErrorKind::LineTooLong, 4},
    InputCase{"first_line_over_the_limit", sixteen('a') + "bb\n", CsvInputErrorKind::LineTooLong, 1},
    InputCase{"empty", "", std::nullopt},
};

class CsvInputRead : public ::testing::TestWithParam<InputCase> {
 protected:
  // One path per test, as ctest runs them side by side.
  static fs::path path() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Both names of a parameterised test contain a slash, as in "Cases/CsvInputRead" and
    // "FromAFile/empty", which would otherwise name folders that do not exist.
    std::string name = std::string("corvane-csv-input-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name) c = c == '/' ? '-' : c;
    return fs::path(::testing::TempDir()) / name;
  }
  // The ASSERT inside leaves only this helper, so the calling test still goes on to remove its
  // file.
  void expectOutcome(const std::optional<exchange::CsvInputError>& error, const std::string& read,
                     const std::string& file) const {
    const InputCase& c = GetParam();
    ASSERT_EQ(error.has_value(), c.refusal.has_value()) << (error ? exchange::describeInEnglish(*error) : read);
    if (!error) {
      EXPECT_TRUE(read == c.document);
      return;
    }
    EXPECT_EQ(error->kind, *c.refusal);
    EXPECT_EQ(error->file, file);
    // The limit reported is the one that was passed: 16 for a line, 64 for the file.
    EXPECT_EQ(error->limit, *c.refusal == CsvInputErrorKind::LineTooLong ? kLimits.lineBytes : kLimits.fileBytes);
    if (*c.refusal == CsvInputErrorKind::LineTooLong) {
      EXPECT_EQ(error->line, c.line);
    }
    // A refused file hands nothing on.
    EXPECT_EQ(read, "untouched");
  }
};

TEST_P(CsvInputRead, FromAFile) {
  const fs::path file = path();
  // The stream is a temporary, closed and flushed at the end of this statement, before the read.
  // Binary mode keeps the line endings, and so the byte counts, as they are written.
  std::ofstream(file, std::ios::binary) << GetParam().document;
  // A marker that no document contains: a file that is taken must replace it, even the empty one,
  // and a refused file must leave it.
  std::string read = "untouched";
  const auto error = exchange::readCsvInput(file.string(), read, kLimits);
  expectOutcome(error, read, file.string());
  fs::remove(file);
}

#if !defined(_WIN32)
// A pipe has no size to refuse it by: the bound holds on what is read.
TEST_P(CsvInputRead, FromAPipe) {
  const fs::path fifo = path();
  // mkfifo fails when the path exists, so whatever an earlier run left there goes first.
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO waits for its other end, so the writer needs no timing.
  std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << GetParam().document; });
  std::string read = "untouched";
  const auto error = exchange::readCsvInput(fifo.string(), read, kLimits);
  // A thread must be joined before it is destroyed, or the program is terminated. The writer also
  // refers to the path, which has to outlive it.
  writer.join();
  expectOutcome(error, read, fifo.string());
  fs::remove(fifo);
}
#endif

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CsvInputRead, ::testing::ValuesIn(kInputCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CsvInputWording, NamesTheLineAndTheLimit) {
  // The error is filled in by hand, so the wording is tested at a real size without a file that
  // large.
  exchange::CsvInputError error;
  error.kind = CsvInputErrorKind::LineTooLong;
  error.file = "in.csv";
  error.line = 3;
  // 16 shifted by 20 is 16777216 bytes, which the text gives as 16 MB.
  error.limit = 16u << 20;
  EXPECT_EQ(exchange::describeInEnglish(error),
            "\"in.csv\" line 3 is longer than 16 MB; that is no table of this game");
}

}  // namespace
