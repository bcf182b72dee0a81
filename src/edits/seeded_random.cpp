#include "edits/seeded_random.h"

#include <cmath>
#include <limits>

namespace edits {

std::int64_t SeededRandom::integer(std::int64_t low, std::int64_t high) {
  // Unsigned arithmetic: the width of [low, high] may exceed INT64_MAX.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  if (span == std::numeric_limits<std::uint64_t>::max()) return static_cast<std::int64_t>(engine_());
  const std::uint64_t count = span + 1;
  // Words past the last whole multiple of `count` would favour the small
  // values: they are drawn again.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % count;
  std::uint64_t word = engine_();
  while (word >= limit) word = engine_();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + word % count);
}

double SeededRandom::real(double low, double high) {
  // The top 53 bits make a double in [0, 1) exactly; std::fma rounds once
  // on every platform, where a * b + c might be fused on some and not others.
  const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  return std::fma(unit, high - low, low);
}

std::uint64_t freshSeed() {
  std::random_device device;
  // Nine digits at most.
  return static_cast<std::uint64_t>(device()) % 1000000000U;
}

}  // namespace edits
