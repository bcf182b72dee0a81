// The one rule for numbers in cells: integers, reals, record numbers and
// the shown form of a single, as the checks, the writers and the sort read
// them.
#include "views/cell_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "views/cell_check.h"

namespace views {
namespace {

// The value at which cellInteger saturates. Its negative end is -kMax, one above the smallest long
// long, so the range is symmetric.
constexpr long long kMax = std::numeric_limits<long long>::max();
// One character of three UTF-8 bytes; a case below cuts it after two to show that a partial digit
// ends the number.
const std::string kFullWidthNine = "\xEF\xBC\x99";  // "９"

struct IntegerCase {
  const char* name;
  std::string text;
  long long value;
};

std::ostream& operator<<(std::ostream& out, const IntegerCase& c) { return out << c.name; }

class CellIntegerTest : public testing::TestWithParam<IntegerCase> {};

// Reading skips blanks, takes a sign and stops at the first thing that is no digit, so "12a" gives
// 12. Full-width digits count like ASCII ones: "1" followed by "９" gives 19.
TEST_P(CellIntegerTest, ReadsTheLeadingInteger) { EXPECT_EQ(cellInteger(GetParam().text), GetParam().value); }

// Cells the edit check never saw are read leniently when saved: the
// leading number, else 0.
INSTANTIATE_TEST_SUITE_P(Cases, CellIntegerTest,
                         testing::Values(IntegerCase{"TrailingLetters", "12a", 12}, IntegerCase{"Empty", "", 0},
                                         IntegerCase{"Word", "abc", 0}, IntegerCase{"Negative", "-5", -5},
                                         IntegerCase{"LeadingBlank", " 7", 7},
                                         IntegerCase{"LeadingTabAndNewline", "\t\n42", 42},
                                         IntegerCase{"Plus", "+8", 8}, IntegerCase{"FullWidthNine", kFullWidthNine, 9},
                                         IntegerCase{"FullWidthAfterAscii", "1" + kFullWidthNine, 19},
                                         IntegerCase{"HalfAFullWidthDigit", "1\xEF\xBC", 1},
                                         IntegerCase{"OneBelowSaturation", "9223372036854775806", kMax - 1},
                                         IntegerCase{"Saturation", "9223372036854775807", kMax},
                                         IntegerCase{"OnePastSaturation", "9223372036854775808", kMax},
                                         IntegerCase{"FarPastSaturation", "99999999999999999999999", kMax},
                                         IntegerCase{"NegativeSaturation", "-9223372036854775808", -kMax}),
                         [](const testing::TestParamInfo<IntegerCase>& param) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the typed text itself could not serve.
                           return std::string(param.param.name);
                         });

// What the stored numbers, record numbers and seeds are read by: the whole
// text or nothing, and only a value the type holds.
struct ExactCase {
  const char* name;
  std::string text;
  // The same text is read as three types, and each may hold or refuse it independently of the
  // others.
  std::optional<long long> wide;
  std::optional<std::int32_t> narrow;
  std::optional<std::uint64_t> seed;
};

std::ostream& operator<<(std::ostream& out, const ExactCase& c) { return out << c.name; }

class ExactIntegerTest : public testing::TestWithParam<ExactCase> {};

// An absent value keeps a refusal apart from a real zero: "0" gives 0, while "" gives nothing. The
// lenient cellInteger returns 0 for both.
TEST_P(ExactIntegerTest, ReadsTheWholeTextOrNothing) {
  const ExactCase& c = GetParam();
  EXPECT_EQ(exactInteger<long long>(c.text), c.wide);
  EXPECT_EQ(exactInteger<std::int32_t>(c.text), c.narrow);
  EXPECT_EQ(exactInteger<std::uint64_t>(c.text), c.seed);
}

constexpr auto kNone = std::nullopt;
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

// The limits are crossed one type at a time. 2147483648 is one too many for the 32-bit type but
// fits the other two; 9223372036854775808 fits only the unsigned one; 18446744073709551616 fits
// none. "-7" has no unsigned reading and must not wrap round to a huge seed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactIntegerTest,
    testing::Values(
        ExactCase{"Digits", "42", 42, 42, 42u}, ExactCase{"Zero", "0", 0, 0, 0u},
        ExactCase{"Negative", "-7", -7, -7, kNone}, ExactCase{"Empty", "", kNone, kNone, kNone},
        ExactCase{"LoneMinus", "-", kNone, kNone, kNone}, ExactCase{"Plus", "+7", kNone, kNone, kNone},
        ExactCase{"LeadingBlank", " 7", kNone, kNone, kNone}, ExactCase{"TrailingBlank", "7 ", kNone, kNone, kNone},
        ExactCase{"TrailingLetter", "7a", kNone, kNone, kNone}, ExactCase{"Real", "7.0", kNone, kNone, kNone},
        ExactCase{"FullWidth", kFullWidthNine, kNone, kNone, kNone},
        ExactCase{"PastInt32", "2147483648", 2147483648LL, kNone, 2147483648u},
        ExactCase{"Int32Minimum", "-2147483648", -2147483648LL, std::numeric_limits<std::int32_t>::min(), kNone},
        ExactCase{"PastLongLong", "9223372036854775808", kNone, kNone, 9223372036854775808u},
        ExactCase{"LargestSeed", "18446744073709551615", kNone, kNone, kLargestSeed},
        ExactCase{"PastLargestSeed", "18446744073709551616", kNone, kNone, kNone}),
    [](const testing::TestParamInfo<ExactCase>& param) { return std::string(param.param.name); });

// What a rating the card draws and a number of seconds in the environment
// are read by: a decimal real and nothing else, whatever the locale.
TEST(ExactReal, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(exactReal("63.7"), 63.7);
  EXPECT_EQ(exactReal("-2"), -2.0);
  EXPECT_EQ(exactReal("1e3"), 1000.0);
  EXPECT_EQ(exactReal("0.5"), 0.5);
  for (const char* refused : {"", " 1", "1 ", "1,5", "12a", "-", "."}) EXPECT_FALSE(exactReal(refused)) << refused;
}

// Stricter than reading a cell's number: "3a" must not name record 3, and a number too large is
// refused rather than saturated. The checks for false test that no value is present, not that it
// is 0.
TEST(RecordNumber, OnlyPlainDigitsNameARecord) {
  EXPECT_EQ(recordNumber("0"), 0u);
  EXPECT_EQ(recordNumber("17"), 17u);
  EXPECT_FALSE(recordNumber("3a"));
  EXPECT_FALSE(recordNumber(" 3"));
  EXPECT_FALSE(recordNumber("-1"));
  EXPECT_FALSE(recordNumber("+3"));
  EXPECT_FALSE(recordNumber(""));
  EXPECT_FALSE(recordNumber("99999999999999999999999"));
}

// 0.0F and -0.0F compare equal, so the sign of a zero shows only in its bits.
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(CellSingle, StoredValuesOutsideTheRangeBecomeZeroOrInfiniteOfTheirSign) {
  EXPECT_EQ(cellSingle("200.5"), 200.5F);
  EXPECT_EQ(cellSingle(" +3"), 3.0F);
  EXPECT_EQ(cellSingle("abc"), 0.0F);
  EXPECT_EQ(cellSingle(".5"), 0.5F);
  EXPECT_EQ(cellSingle("-.5"), -0.5F);
  EXPECT_EQ(cellSingle("5."), 5.0F);
  EXPECT_EQ(cellSingle("1e-50"), 0.0F);
  // 1e39 is too large for a single but fits a double, whereas 1e400 below fits neither. Both must
  // end as infinity, just as 1e-50 and 1e-400 must both end as zero.
  EXPECT_EQ(cellSingle("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(cellSingle("-1e39"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(cellSingle("1e400"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(bitsOf(cellSingle("1e-400")), 0x00000000u);
  EXPECT_EQ(bitsOf(cellSingle("-1e-400")), 0x80000000u) << "the zero keeps its sign";
  EXPECT_EQ(bitsOf(cellSingle("-1e-50")), 0x80000000u);
  // A non-finite single loaded from a file shows as a word and reads back.
  EXPECT_EQ(cellSingle(formatSingle(std::numeric_limits<float>::infinity())), std::numeric_limits<float>::infinity());
  // A NaN is unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(cellSingle(formatSingle(std::numeric_limits<float>::quiet_NaN()))));
}

// Typed mode differs in two ways: "inf" and "nan" count as text without a number and give 0, and a
// tiny negative value becomes plain zero instead of -0. A value too large still becomes infinite.
TEST(CellSingle, TypedValuesKnowNoWordsAndFlushTinyOnes) {
  EXPECT_EQ(cellSingle("inf", OutOfRange::Typed), 0.0F);
  EXPECT_EQ(cellSingle("nan", OutOfRange::Typed), 0.0F);
  EXPECT_EQ(cellSingle(".5", OutOfRange::Typed), 0.5F);
  EXPECT_EQ(bitsOf(cellSingle("-1e-400", OutOfRange::Typed)), 0x00000000u);
  EXPECT_EQ(cellSingle("1e39", OutOfRange::Typed), std::numeric_limits<float>::infinity());
  EXPECT_EQ(cellSingle("0.00000000000000000000000000000000000000000000000001", OutOfRange::Typed), 0.0F);
}

TEST(CellDouble, OrdersByTheLeadingNumber) {
  // The blank is skipped and the exponent belongs to the number, so -2.5e1 gives -25 before the x
  // ends it.
  EXPECT_EQ(cellDouble(" -2.5e1x"), -25.0);
  EXPECT_EQ(cellDouble(".5"), 0.5);
  EXPECT_EQ(cellDouble("x1"), 0.0);
  // Unlike cellSingle, an overflow stops at the largest finite double.
  EXPECT_EQ(cellDouble("1e400"), std::numeric_limits<double>::max());
  EXPECT_EQ(cellDouble("-1e400"), -std::numeric_limits<double>::max());
}

TEST(FormatSingle, SixSignificantDigitsInTheCLocale) {
  EXPECT_EQ(formatSingle(0.5F), "0.5");
  // Seven digits before the point exceed the six allowed, so the form switches to an exponent and
  // 1.234567 rounds to 1.23457.
  EXPECT_EQ(formatSingle(1234567.0F), "1.23457e+06");
  EXPECT_EQ(formatSingle(-0.0F), "-0");
  EXPECT_EQ(formatSingle(100.0F), "100");
}

// The checks read typed numbers through the same rule.
TEST(CellNumbersInChecks, FullWidthRealsAndTextLimitZero) {
  // "９" reads as 9 but is not the canonical text of 9: put back.
  EXPECT_EQ(checkCellValue("1", CellKind::Integer, kFullWidthNine, 99, 0).result, CheckResult::PutBack);
  EXPECT_EQ(checkCellValue("1", CellKind::Integer, "9223372036854775806", kMax, 0).result, CheckResult::Accepted);
  // Read leniently this saturates to kMax, which is within the bounds; only its digits, which are
  // not those of kMax, show that it must be refused.
  EXPECT_EQ(checkCellValue("1", CellKind::Integer, "9223372036854775808", kMax, 0).result, CheckResult::PutBack);
  // ".5" reads as 0.5, within 0 to 10, and is rewritten in the canonical form.
  const CheckOutcome half = checkCellValue("1", CellKind::BoundedReal, ".5", 10, 0);
  EXPECT_EQ(half.text, "0.5");
  EXPECT_EQ(half.result, CheckResult::Normalised);
  // A limit of 0 is a real limit and cuts the text to nothing, unlike -1. The old text does not
  // return, since a text is cut rather than put back.
  const CheckOutcome none = checkCellValue("old", CellKind::Text, "any", 0, 0);
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.result, CheckResult::Normalised);
}

}  // namespace
}  // namespace views
