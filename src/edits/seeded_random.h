#pragma once
// The random values of a mass edit, the same for the same seed on every
// platform and with every standard library: std::mt19937_64's output is
// fixed by the C++ standard, and the values are derived from its raw 64-bit
// words here (std::uniform_*_distribution would not do: each library maps
// the words to values its own way).
#include <cstdint>
#include <random>

namespace edits {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  // A whole number in [low, high], each equally likely; low <= high.
  std::int64_t integer(std::int64_t low, std::int64_t high);
  // A real in [low, high); low when they are equal.
  double real(double low, double high);

 private:
  std::mt19937_64 engine_;
};

// A seed for a mass edit given none: small enough to read out and type.
std::uint64_t freshSeed();

}  // namespace edits
