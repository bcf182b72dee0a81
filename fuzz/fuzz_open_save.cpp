// Opens arbitrary bytes as each kind of save and rebuilds the image: no
// crash, no read outside the file, and no save that moves an offset.
#include <cstdio>
#include <cstdlib>

#include "open_save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = fuzzing::runOpenSaveCase(std::span<const std::uint8_t>(data, size));
  if (!broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
