#include "container/large_buffer.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace container {

namespace {
// Below this a buffer holds no whole huge page worth the system call.
constexpr std::size_t kLarge = std::size_t{2} << 20;
}  // namespace

void reserveLarge(Bytes& bytes, std::size_t size) {
  bytes.reserve(size);
#if defined(__linux__)
  if (bytes.capacity() < kLarge) return;
  // madvise takes whole pages: the ones inside the buffer.
  constexpr std::uintptr_t kPage = 4096;
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + kPage - 1) & ~(kPage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.capacity()) & ~(kPage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

void assignLarge(Bytes& bytes, ByteSpan from) {
  if (bytes.capacity() < from.size()) {
    Bytes room;
    reserveLarge(room, from.size());
    bytes = std::move(room);
  }
  bytes.assign(from.begin(), from.end());
}

}  // namespace container
