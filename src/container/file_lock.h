#pragma once
// An exclusive advisory lock on a save for the span from reading it to
// replacing it, so that two programs saving the same file take turns
// instead of one silently overwriting the other's change.
#include <chrono>
#include <string>

#include "container/native_file.h"
#include "container/status.h"

namespace container {

class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { release(); }
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Locks the file a path names (a link is followed), waiting up to `wait`
  // while another program holds it. A file replaced while waiting is locked
  // anew under its new contents, so the lock always covers what the path
  // names when this returns. A path with no file is refused, unless
  // `missing` is LockFolder (a save onto a new path): then the folder it
  // would be made in is locked (every new path there shares that lock),
  // until the path names a file; then the file is locked.
  enum class Missing { Refuse, LockFolder };
  Status acquire(const std::string& path, std::chrono::milliseconds wait, Missing missing = Missing::Refuse);
  void release();
  bool held() const;

 private:
  NativeHandle handle_ = kNoHandle;
};

}  // namespace container
