#include "players/player_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace players {
namespace {

// Cells the edit check never saw (a row paste, the Delete key) are read
// leniently when saved: the leading number, else 0.
TEST(CellNumbers, IntegersAreTheLeadingDecimalNumber) {
  EXPECT_EQ(cellInteger("12a"), 12);
  EXPECT_EQ(cellInteger(""), 0);
  EXPECT_EQ(cellInteger("abc"), 0);
  EXPECT_EQ(cellInteger("-5"), -5);
  EXPECT_EQ(cellInteger(" 7"), 7);
  EXPECT_EQ(cellInteger("99999999999999999999999"), std::numeric_limits<long long>::max());
}

TEST(CellNumbers, SinglesOutsideTheRangeBecomeZeroOrInfinite) {
  EXPECT_EQ(cellSingle("200.5"), 200.5F);
  EXPECT_EQ(cellSingle(" +3"), 3.0F);
  EXPECT_EQ(cellSingle("abc"), 0.0F);
  EXPECT_EQ(cellSingle("1e-50"), 0.0F);
  EXPECT_EQ(cellSingle("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(cellSingle("-1e39"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(cellSingle("1e400"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(cellSingle("1e-400"), 0.0F);
}

TEST(CellNumbers, RoundingIsHalfAwayFromZero) {
  EXPECT_EQ(roundHalfAwayFromZero(99.9, 0), 100.0);
  EXPECT_EQ(roundHalfAwayFromZero(0.5, 0), 1.0);
  EXPECT_EQ(roundHalfAwayFromZero(-0.5, 0), -1.0);
  EXPECT_EQ(roundHalfAwayFromZero(0.3, 0), 0.0);
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(58.3333, 1), 58.3);
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(25.25, 1), 25.3);
}

}  // namespace
}  // namespace players
