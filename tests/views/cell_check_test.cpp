/*
 * Checks how a text typed into a cell becomes the final text, and that a number held in a grid is
 * judged the same way without going through text. The first group feeds typed texts with a kind
 * and bounds to checkCellValue and compares both the text and the result: accepted as typed,
 * normalised to another spelling, or put back to the text before the edit. The second group
 * formats stored 32-bit numbers, runs the text check on them and uses its answer as the reference
 * for acceptsHeldNumber. Both groups share kPrevious as the text before the edit.
 */
#include "views/cell_check.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "views/cell_format.h"

namespace views {
namespace {

// No case types this text, so finding it in the outcome shows that the old text was restored.
constexpr const char* kPrevious = "PREV";

struct CheckCase {
  CellKind kind;
  // For numbers this is the upper bound, for texts the limit in GBK bytes, where -1 means no
  // limit. It stands before the minimum, as in the call of checkCellValue, so {126, -1} means -1
  // to 126.
  long long maximum;
  long long minimum;
  std::string typed;
  std::string expected;
  CheckResult result;
};

// GoogleTest prints a failing parameter through this operator. The bounds come out as [minimum,
// maximum], the reverse of their order in the struct.
std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
  return out << "kind " << static_cast<int>(c.kind) << " [" << c.minimum << ", " << c.maximum << "] \"" << c.typed
             << "\"";
}

class CheckCellValueTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCellValueTest, DecidesTheFinalText) {
  const CheckCase& c = GetParam();
  // The result is compared besides the text, since the same final text can come from an accepted
  // entry or a normalised one.
  const CheckOutcome outcome = checkCellValue(kPrevious, c.kind, c.typed, c.maximum, c.minimum);
  EXPECT_EQ(outcome.text, c.expected);
  EXPECT_EQ(outcome.result, c.result);
}

const std::string kFullWidth12 = "\xEF\xBC\x91\xEF\xBC\x92";                               // "１２"
// Five characters take 15 bytes in UTF-8 but 10 in GBK, so they just fill a limit of 10.
const std::string kFive = "\xE4\xBA\x94\xE4\xB8\xAA\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";  // 五个中文字
// Needs kFive to be initialised first, so it must stay below it. Its 12 GBK bytes are one
// character too many for a limit of 10.
const std::string kSix = kFive + "\xE5\x95\x8A";                                           // + 啊

// In the text cases "abcdefghi" uses 9 of 10 bytes and the next character needs 2, so it is
// dropped whole and 9 bytes remain. "1e-50" is put back for a positive real, where zero must be
// typed as "0", but becomes "0" for a bounded real whose range includes zero. "abc" likewise reads
// as 0 there and is normalised, while a range without zero would give it no such value.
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

// A number over the maximum is not clamped: "100" against 99 gives back "12", not "99".
TEST(CheckCellValue, PutBackGivesTheTextBeforeEdit) {
  EXPECT_EQ(checkCellValue("77", CellKind::Integer, "x", 99, 0).text, "77");
  EXPECT_EQ(checkCellValue("12", CellKind::Integer, "100", 99, 0).text, "12");
}

// Blanks at both ends survive, so this path neither trims nor normalises.
TEST(KeepCellText, KeepsTheTypedTextUnchanged) {
  const CheckOutcome outcome = keepCellText(" any 文本 ");
  EXPECT_EQ(outcome.text, " any 文本 ");
}

// The check of a number a grid holds, told from the number, says what the
// check of its text says: accepted as it is or not.
struct HeldCase {
  const char* name;
  // The kind chooses the rule of the check and the format says how the 32 bits are written as
  // text. The two are set apart, so a case can pair a kind with a format that does not suit it.
  CellKind kind;
  CellFormat format;
  long long maximum, minimum;
  bool decides;  // false: the number cannot tell, the text must be checked
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

// Numbers of each format around the bounds and the rules' edges, as held.
std::vector<std::uint32_t> heldNumbers(CellFormat format) {
  std::vector<std::uint32_t> bits;
  if (format == CellFormat::Integer) {
    // Holds the bounds -1 and 126 with their neighbours. The list starts at -2147483647 because
    // the literal 2147483648 does not fit an int, and a braced list in a loop needs elements of
    // one type.
    for (std::int32_t n : {-2147483647, -2, -1, 0, 1, 99, 100, 101, 125, 126, 127, 2147483647})
      bits.push_back(static_cast<std::uint32_t>(n));
  } else if (format == CellFormat::Hex) {
    // FEFFFFFF and FF000000 are neighbours on either side of the lowest colour the check accepts.
    bits = {0x00000000U, 0x12345678U, 0xFEFFFFFFU, 0xFF000000U, 0xFF336699U, 0xFFFFFFFFU};
  } else {
    const float inf = std::numeric_limits<float>::infinity();
    // Covers both zeros, tiny values, the surroundings of 100 and the non-finite values. With six
    // significant digits 100.0001F is written as "100", while 100.001F keeps all its digits.
    for (float x : {0.0F, -0.0F, 1e-8F, 1e-7F, 1.1e-7F, 1e-40F, 0.5F, -0.5F, -1.0F, 99.9999F, 100.0F, 100.0001F,
                    100.001F, 1e30F, 3.40282e38F, inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
      // The cast keeps the bit pattern, so -0.0F stays apart from 0.0F and a NaN can be compared;
      // a numeric conversion would lose both.
      bits.push_back(std::bit_cast<std::uint32_t>(canonicalSingle(x)));
    }
  }
  return bits;
}

class AcceptsHeldNumber : public ::testing::TestWithParam<HeldCase> {};

TEST_P(AcceptsHeldNumber, AgreesWithTheCheckOfItsText) {
  const HeldCase& c = GetParam();
  for (std::uint32_t bits : heldNumbers(c.format)) {
    char buffer[kCellTextBuffer];
    const std::string text(formatStored(c.format, bits, buffer));
    // Comparing bits rather than floats lets a NaN match itself, which it would never do by value.
    if (parseCanonical(c.format, text) != bits) continue;  // a grid keeps this one as text
    const CheckOutcome outcome = checkCellValue(kPrevious, c.kind, text, c.maximum, c.minimum);
    // Normalised does not count as kept: a held number has no typed text to rewrite, so it passes
    // only if its text would stay exactly as it is.
    const bool kept = outcome.result == CheckResult::Accepted && outcome.text == text;
    const bool held = acceptsHeldNumber(c.kind, c.format, bits, c.maximum, c.minimum);
    if (c.decides) {
      EXPECT_EQ(held, kept) << text;
    } else {
      // The answer must be false even where the text would pass. The single 100.0F is written
      // "100", which an integer column from -1 to 126 accepts as text, yet the number alone must
      // not claim it.
      EXPECT_FALSE(held) << text;
    }
  }
}

// The last three cases pair a kind with a format of another sort and so expect no decision. The
// bounds -1 to 0 let in -0.5, which the bounds 0 to 100 refuse.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AcceptsHeldNumber,
    ::testing::Values(HeldCase{"IntegerInBounds", CellKind::Integer, CellFormat::Integer, 126, -1, true},
                      HeldCase{"IntegerFullRange", CellKind::Integer, CellFormat::Integer, 2147483647LL, -2147483648LL,
                               true},
                      HeldCase{"ColourWord", CellKind::Colour, CellFormat::Hex, -1, -1, true},
                      HeldCase{"PositiveReal", CellKind::PositiveReal, CellFormat::Single, -1, -1, true},
                      HeldCase{"BoundedReal", CellKind::BoundedReal, CellFormat::Single, 100, 0, true},
                      HeldCase{"BoundedRealBelowZero", CellKind::BoundedReal, CellFormat::Single, 0, -1, true},
                      HeldCase{"TextKindOfNumbers", CellKind::Text, CellFormat::Integer, 2, -1, false},
                      HeldCase{"IntegerKindOfSingles", CellKind::Integer, CellFormat::Single, 126, -1, false},
                      HeldCase{"ColourKindOfIntegers", CellKind::Colour, CellFormat::Integer, -1, -1, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace views
