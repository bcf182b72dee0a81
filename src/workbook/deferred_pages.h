#pragma once
// The pages of an open save whose cells are still to be decoded from its
// records. Decoding a large save's every page takes longer than showing its
// first one, so an open may leave the others for later: a page is decoded
// the first time anything asks for its grid, on the thread that asks, or
// before that by a thread of its own (decodeRestInBackground). A page is
// decoded once; whoever asks for it meanwhile waits for that.
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "container/table_directory.h"

namespace workbook {

class DeferredPages {
 public:
  using Decode = std::function<void(int page)>;
  // `pending[page - 1]` tells which pages `decode` still has to fill.
  DeferredPages(const std::array<bool, container::kPageCount>& pending, Decode decode);
  // A background decode still running stops after its page.
  ~DeferredPages();
  DeferredPages(const DeferredPages&) = delete;
  DeferredPages& operator=(const DeferredPages&) = delete;

  // The page decoded, by this thread or by the one already at it. Asked
  // for at every look at a grid, so a decoded page costs one load.
  void ensure(int page) {
    const auto at = static_cast<std::size_t>(page - 1);
    if (at < ready_.size() && !ready_[at].load(std::memory_order_acquire)) decodeOrWait(at);
  }
  // Decodes the pages nobody asked for yet, one after another, on another
  // thread; a second call does nothing.
  void decodeRestInBackground();
  // Every page decoded and the background thread ended.
  void finishAll();

 private:
  void decodeOrWait(std::size_t at);

  std::array<std::atomic<bool>, container::kPageCount> ready_;
  std::array<std::once_flag, container::kPageCount> decoded_;
  Decode decode_;
  std::atomic<bool> stop_{false};
  std::mutex backgroundMutex_;
  std::thread background_;
};

}  // namespace workbook
