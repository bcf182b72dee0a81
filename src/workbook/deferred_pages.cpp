/*
 * Decodes each pending page once, whether a caller or the single background thread reaches it
 * first: both go through ensure, where a ready flag answers for finished pages and a once_flag
 * settles who decodes.
 */
#include "workbook/deferred_pages.h"

#include <new>

namespace workbook {

DeferredPages::DeferredPages(const std::array<bool, container::kPageCount>& pending, Decode decode)
    : decode_(std::move(decode)) {
  for (std::size_t at = 0; at < ready_.size(); ++at) ready_[at].store(!pending[at], std::memory_order_relaxed);
}

DeferredPages::~DeferredPages() {
  stop_.store(true);
  const std::lock_guard<std::mutex> lock(backgroundMutex_);
  if (background_.joinable()) background_.join();
}

void DeferredPages::decodeOrWait(std::size_t at) {
  // When decode_ throws, call_once leaves the flag unset and ready_ stays false, so the next
  // ensure of that page tries again.
  std::call_once(decoded_[at], [this, at] {
    decode_(static_cast<int>(at) + 1);
    ready_[at].store(true, std::memory_order_release);
  });
}

void DeferredPages::decodeRestInBackground() {
  const std::lock_guard<std::mutex> lock(backgroundMutex_);
  if (background_.joinable()) return;
  background_ = std::thread([this] {
    try {
      for (int page = 1; page <= container::kPageCount && !stop_.load(); ++page) ensure(page);
    } catch (const std::bad_alloc&) {
      // Out of room here: each page is decoded when asked for instead,
      // where the failure reaches whoever asked.
    }
  });
}

void DeferredPages::finishAll() {
  for (int page = 1; page <= container::kPageCount; ++page) ensure(page);
  const std::lock_guard<std::mutex> lock(backgroundMutex_);
  // ensure never takes backgroundMutex_, so the background loop can finish while this thread holds
  // it.
  if (background_.joinable()) background_.join();
}

}  // namespace workbook
