/*
 * Pins the rounding used for cell numbers: ties move away from zero on both sides, and the second
 * argument is the number of decimals kept.
 */
#include "tables/field_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tables {
namespace {

TEST(CellNumbers, RoundingIsHalfAwayFromZero) {
  EXPECT_EQ(roundHalfAwayFromZero(99.9, 0), 100.0);
  EXPECT_EQ(roundHalfAwayFromZero(0.5, 0), 1.0);
  EXPECT_EQ(roundHalfAwayFromZero(-0.5, 0), -1.0);
  EXPECT_EQ(roundHalfAwayFromZero(0.3, 0), 0.0);
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(58.3333, 1), 58.3);
  // 25.25 is exact in binary, hence a true tie; rounding half to even would give 25.2.
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(25.25, 1), 25.3);
}

}  // namespace
}  // namespace tables
