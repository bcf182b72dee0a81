/*
 * Takes the lock by polling: each round opens the path afresh, tries the lock without blocking,
 * and keeps the handle only if the path still names the locked file. Any other opened handle is
 * closed before the next round or the error return. An object owns at most one handle.
 */
#include "container/file_lock.h"

#include <thread>
#include <utility>

#include "container/native_file.h"

namespace container {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{20};

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, kNoHandle)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    handle_ = std::exchange(other.handle_, kNoHandle);
  }
  return *this;
}

bool FileLock::held() const { return handle_ != kNoHandle; }

// The member is cleared first, so a repeated call passes kNoHandle, which unlockAndClose ignores.
void FileLock::release() { unlockAndClose(std::exchange(handle_, kNoHandle)); }

Status FileLock::acquire(const std::string& path, std::chrono::milliseconds wait) {
  // A lock this object still held on the same file would make its own new attempt Busy.
  release();
  const std::filesystem::path file = pathFromUtf8(path);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    std::string reason;
    const NativeHandle handle = openForLock(file, reason);
    if (handle == kNoHandle)
      return Status::failure(Error{.kind = ErrorKind::CannotOpenToLock, .file = path, .reason = reason});
    const LockAttempt attempt = tryLockExclusive(handle, reason);
    if (attempt == LockAttempt::Locked) {
      // A save replaces the file by renaming a new one over it, so the file
      // we waited for may no longer be the one the path names.
      if (stillNamedBy(handle, file)) {
        handle_ = handle;
        return {};
      }
      unlockAndClose(handle);
      // Retries at once, with no pause or deadline check.
      continue;
    }
    unlockAndClose(handle);
    if (attempt == LockAttempt::Failed)
      return Status::failure(Error{.kind = ErrorKind::CannotLock, .file = path, .reason = reason});
    // Checked after an attempt, so a zero wait still tries once; 50 ms tries at about 0, 20, 40
    // and 60.
    if (std::chrono::steady_clock::now() >= deadline) {
      return Status::failure(
          Error{.kind = ErrorKind::LockTimeout, .file = path, .limit = static_cast<std::uint64_t>(wait.count())});
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

}  // namespace container
