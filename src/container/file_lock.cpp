#include "container/file_lock.h"

#include <thread>
#include <utility>

#include "container/native_file.h"

namespace container {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{20};

std::string waitedText(std::chrono::milliseconds wait) {
  const auto tenths = wait.count() / 100;
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " s";
}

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

void FileLock::release() { unlockAndClose(std::exchange(handle_, kNoHandle)); }

Status FileLock::acquire(const std::string& path, std::chrono::milliseconds wait) {
  release();
  const std::filesystem::path file = pathFromUtf8(path);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    std::string reason;
    const NativeHandle handle = openForLock(file, reason);
    if (handle == kNoHandle) return Status::failure("Cannot open \"" + path + "\" to lock it: " + reason + ".");
    const LockAttempt attempt = tryLockExclusive(handle, reason);
    if (attempt == LockAttempt::Locked) {
      // A save replaces the file by renaming a new one over it, so the file
      // we waited for may no longer be the one the path names.
      if (stillNamedBy(handle, file)) {
        handle_ = handle;
        return {};
      }
      unlockAndClose(handle);
      continue;
    }
    unlockAndClose(handle);
    if (attempt == LockAttempt::Failed) return Status::failure("Cannot lock \"" + path + "\": " + reason + ".");
    if (std::chrono::steady_clock::now() >= deadline) {
      return Status::failure("\"" + path + "\" is being saved by another program; gave up waiting after " +
                             waitedText(wait) + ". Nothing was written.");
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

}  // namespace container
