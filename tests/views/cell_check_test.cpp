#include "views/cell_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace views {
namespace {

constexpr const char* kPrevious = "PREV";

struct CheckCase {
  CellKind kind;
  long long maximum;
  long long minimum;
  std::string typed;
  std::string expected;
  CheckResult result;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
  return out << "kind " << static_cast<int>(c.kind) << " [" << c.minimum << ", " << c.maximum << "] \"" << c.typed
             << "\"";
}

class CheckCellValueTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCellValueTest, DecidesTheFinalText) {
  const CheckCase& c = GetParam();
  const CheckOutcome outcome = checkCellValue(kPrevious, c.kind, c.typed, c.maximum, c.minimum);
  EXPECT_EQ(outcome.text, c.expected);
  EXPECT_EQ(outcome.result, c.result);
}

const std::string kFullWidth12 = "\xEF\xBC\x91\xEF\xBC\x92";                               // "１２"
const std::string kFive = "\xE4\xBA\x94\xE4\xB8\xAA\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";  // 五个中文字
const std::string kSix = kFive + "\xE5\x95\x8A";                                           // + 啊

INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckCellValueTest,
    ::testing::Values(
        // Integers: canonical text within the bounds, nothing else.
        CheckCase{CellKind::Integer, 126, -1, "126", "126", CheckResult::Accepted},
        CheckCase{CellKind::Integer, 126, -1, "-1", "-1", CheckResult::Accepted},
        CheckCase{CellKind::Integer, 126, -1, "0", "0", CheckResult::Accepted},
        CheckCase{CellKind::Integer, 126, -1, "127", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, "-2", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, "12a", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, "012", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, "", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, "+5", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, "5 ", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, " 5", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, "-0", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 126, -1, kFullWidth12, kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 9999999999LL, 0, "99999999999999999999999", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Integer, 2147483647LL, -2147483648LL, "-2147483648", "-2147483648", CheckResult::Accepted},
        // Texts: cut to the GBK byte limit, never put back.
        CheckCase{CellKind::Text, 10, -1, "abcdefghijkl", "abcdefghij", CheckResult::Normalised},
        CheckCase{CellKind::Text, 10, -1, kFive, kFive, CheckResult::Accepted},
        CheckCase{CellKind::Text, 10, -1, kSix, kFive, CheckResult::Normalised},
        CheckCase{CellKind::Text, 10, -1, "abcdefghi" + kFive, "abcdefghi", CheckResult::Normalised},
        CheckCase{CellKind::Text, -1, -1, std::string(300, 'x'), std::string(300, 'x'), CheckResult::Accepted},
        CheckCase{CellKind::Text, 10, -1, "", "", CheckResult::Accepted},
        // Colours: FF000000..FFFFFFFF in upper case.
        CheckCase{CellKind::Colour, -1, -1, "ff336699", "FF336699", CheckResult::Normalised},
        CheckCase{CellKind::Colour, -1, -1, "ff00ff00", "FF00FF00", CheckResult::Normalised},
        CheckCase{CellKind::Colour, -1, -1, "FF000000", "FF000000", CheckResult::Accepted},
        CheckCase{CellKind::Colour, -1, -1, "FFFFFFFF", "FFFFFFFF", CheckResult::Accepted},
        CheckCase{CellKind::Colour, -1, -1, "FFFFFFFF12", "FFFFFFFF", CheckResult::Normalised},
        CheckCase{CellKind::Colour, -1, -1, "FF3366", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Colour, -1, -1, "00336699", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Colour, -1, -1, "FEFFFFFF", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::Colour, -1, -1, "zz", kPrevious, CheckResult::PutBack},
        // Positive reals: exactly "0", or above the tolerance as "%.6g".
        CheckCase{CellKind::PositiveReal, -1, -1, "0", "0", CheckResult::Accepted},
        CheckCase{CellKind::PositiveReal, -1, -1, "0.5", "0.5", CheckResult::Accepted},
        CheckCase{CellKind::PositiveReal, -1, -1, "1.23456789", "1.23457", CheckResult::Normalised},
        CheckCase{CellKind::PositiveReal, -1, -1, "2.50kg", "2.5", CheckResult::Normalised},
        CheckCase{CellKind::PositiveReal, -1, -1, "0.0", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::PositiveReal, -1, -1, "-2", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::PositiveReal, -1, -1, "abc", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::PositiveReal, -1, -1, "0.00000001", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::PositiveReal, -1, -1, "1e39", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::PositiveReal, -1, -1, "inf", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::PositiveReal, -1, -1, "1e400", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::PositiveReal, -1, -1, "1e-50", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::BoundedReal, 10, 0, "1e-50", "0", CheckResult::Normalised},
        // Bounded reals: "%.6g", then the bounds with the tolerance.
        CheckCase{CellKind::BoundedReal, 10, 0, "10.00000001", "10", CheckResult::Normalised},
        CheckCase{CellKind::BoundedReal, 10, 0, "10.5", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::BoundedReal, 10, 0, "-0.5", kPrevious, CheckResult::PutBack},
        CheckCase{CellKind::BoundedReal, 10, 0, "abc", "0", CheckResult::Normalised},
        CheckCase{CellKind::BoundedReal, 10, 0, "3.25", "3.25", CheckResult::Accepted}));

TEST(CheckCellValue, PutBackGivesTheTextBeforeEdit) {
  EXPECT_EQ(checkCellValue("77", CellKind::Integer, "x", 99, 0).text, "77");
  EXPECT_EQ(checkCellValue("12", CellKind::Integer, "100", 99, 0).text, "12");
}

TEST(KeepCellText, KeepsTheTypedTextUnchanged) {
  const CheckOutcome outcome = keepCellText(" any 文本 ");
  EXPECT_EQ(outcome.text, " any 文本 ");
}

}  // namespace
}  // namespace views
