#include "workbook/deferred_pages.h"

#include <new>

namespace workbook {

DeferredPages::DeferredPages(const std::array<bool, container::kPageCount>& pending, Decode decode)
    : pending_(pending), decode_(std::move(decode)) {}

DeferredPages::~DeferredPages() {
  stop_.store(true);
  const std::lock_guard<std::mutex> lock(backgroundMutex_);
  if (background_.joinable()) background_.join();
}

void DeferredPages::ensure(int page) {
  const auto at = static_cast<std::size_t>(page - 1);
  if (at >= pending_.size() || !pending_[at]) return;
  std::call_once(decoded_[at], decode_, page);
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
  if (background_.joinable()) background_.join();
}

}  // namespace workbook
