#pragma once
// Allocator for the cell store of a grid. A large grid holds millions of
// cells; on Linux, touching that much fresh memory one 4 KiB page at a time
// costs more than decoding the whole save, so large blocks are aligned to
// 2 MiB and marked for transparent huge pages. Elsewhere, and for small
// blocks, it is the ordinary allocator.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace views {

template <class T>
struct LargeBlockAllocator {
  using value_type = T;

  LargeBlockAllocator() = default;
  template <class U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
#if defined(__linux__)
    if (bytes >= kLargeBlock) {
      const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
      if (void* p = std::aligned_alloc(kHugePage, rounded)) {
        ::madvise(p, rounded, MADV_HUGEPAGE);  // a hint; failure only costs speed
        return static_cast<T*>(p);
      }
      throw std::bad_alloc();
    }
#endif
    return static_cast<T*>(::operator new(bytes));
  }

  void deallocate(T* p, std::size_t n) noexcept {
#if defined(__linux__)
    if (n * sizeof(T) >= kLargeBlock) {
      std::free(p);
      return;
    }
#endif
    ::operator delete(p);
    (void)n;
  }

  // Slots are always written before they are read: a new one is left
  // unset instead of zeroed, which would be a second pass over every page.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <class U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static constexpr std::size_t kHugePage = std::size_t{2} << 20;
  static constexpr std::size_t kLargeBlock = std::size_t{4} << 20;
};

}  // namespace views
