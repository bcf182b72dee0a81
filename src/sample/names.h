#pragma once
// Fictional names for sample saves, Chinese and Latin.
#include <cstdint>
#include <functional>
#include <string>

#include "container/synthetic.h"

namespace sample {

// `pick(n)` returns a uniform number in [0, n).
std::string makeFictionalName(container::NameKind kind, const std::function<std::uint32_t(std::uint32_t)>& pick);

}  // namespace sample
