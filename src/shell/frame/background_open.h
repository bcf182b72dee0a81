#pragma once
// Reading and loading a save on a thread of its own, so that the window
// keeps painting while a large save loads. After a moment a dialog shows
// how far the load got and offers to cancel it; until the load ends the
// window takes no other input, so nothing can change or replace the file
// that stays open if the load is cancelled or refused.
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "container/status.h"
#include "workbook/workbook.h"

class QWidget;

namespace shell {

// How long a load runs before its dialog shows: a small save opens without
// a flash of it.
inline constexpr int kOpenProgressDelayMilliseconds = 400;

// The first half of an open (Workbook::readSave), running from the moment
// it is made: `corvane FILE` starts reading before its window is built.
// Destroying it cancels the read and waits for it. An open leaves all but
// the first page to be decoded once adopted (PageDecoding::FirstPageNow);
// whoever reads the loaded grids themselves has them all decoded.
class SaveRead {
 public:
  SaveRead(std::string path, container::OpenAccess access,
           workbook::PageDecoding decoding = workbook::PageDecoding::AllNow);
  ~SaveRead();
  SaveRead(const SaveRead&) = delete;
  SaveRead& operator=(const SaveRead&) = delete;

  const std::string& path() const { return path_; }
  bool finished() const;
  // Finished, and read and loaded the save.
  bool succeeded() const;
  // Runs `callback` on the reading thread once the read ends, or here at
  // once if it has.
  void whenFinished(std::function<void()> callback);
  // Thousandths of the load done.
  int permille() const { return permille_.load(std::memory_order_relaxed); }
  void cancel() { cancel_.store(true); }
  // Waits for the read to end; then its outcome and what it loaded.
  container::Status wait();
  workbook::LoadedSave& loaded() { return loaded_; }

 private:
  std::string path_;
  std::atomic<bool> cancel_{false};
  std::atomic<int> permille_{0};
  mutable std::mutex mutex_;
  bool finished_ = false;
  std::function<void()> onFinished_;
  container::Status status_;
  workbook::LoadedSave loaded_;
  std::thread worker_;
};

// Waits for `read` with the event loop running, the dialog shown after a
// moment. A load the user cancels ends with OpenCancelled.
container::Status waitForSaveRead(SaveRead& read, QWidget* parent);

// The path a read takes: the window's path with the system's separators.
std::string saveReadPath(const QString& path);

// A read started and waited for at once, as "比较…" does.
container::Status readSaveInBackground(const std::string& path, container::OpenAccess access,
                                       workbook::LoadedSave& loaded, QWidget* parent);

}  // namespace shell
