#include "container/file_lock.h"

#include <system_error>
#include <thread>
#include <utility>

#include "container/link_end.h"
#include "container/native_file.h"

namespace container {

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

namespace {

constexpr std::chrono::milliseconds kRetryEvery{20};

// No file by that name yet (a dangling link counts: a save through it
// creates its target). Anything else that stops a look (a loop of links)
// is left for the open to report.
bool newPath(const std::filesystem::path& file) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  return !exists && (!ec || ec == std::errc::no_such_file_or_directory) && !followLinks(file).endless;
}

// The folder a new file through `file` would be made in.
std::filesystem::path folderFor(const std::filesystem::path& file) {
  const std::filesystem::path end = followLinks(file).path;
  return end.has_parent_path() ? end.parent_path() : std::filesystem::path(".");
}

}  // namespace

Status FileLock::acquire(const std::string& path, std::chrono::milliseconds wait, Missing missing) {
  release();
  const std::filesystem::path file = pathFromUtf8(path);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    std::string reason;
    // A path with no file yet has nothing to lock: its folder is locked
    // instead, so that two saves onto one new path take turns as they do on
    // an existing file, the second finding the first one's file there.
    const bool creating = missing == Missing::LockFolder && newPath(file);
    const std::filesystem::path locked = creating ? folderFor(file) : file;
    const NativeHandle handle = openForLock(locked, reason);
    if (handle == kNoHandle)
      return Status::failure(Error{.kind = ErrorKind::CannotOpenToLock, .file = path, .reason = reason});
    const LockAttempt attempt = tryLockExclusive(handle, reason);
    if (attempt == LockAttempt::Locked) {
      // A save replaces the file by renaming a new one over it, so the file
      // we waited for may no longer be the one the path names; and a new
      // path may have been made by the save we waited for.
      if (stillNamedBy(handle, locked) && (missing == Missing::Refuse || creating == newPath(file))) {
        handle_ = handle;
        return {};
      }
      unlockAndClose(handle);
      continue;
    }
    unlockAndClose(handle);
    if (attempt == LockAttempt::Failed)
      return Status::failure(Error{.kind = ErrorKind::CannotLock, .file = path, .reason = reason});
    if (std::chrono::steady_clock::now() >= deadline) {
      return Status::failure(
          Error{.kind = ErrorKind::LockTimeout, .file = path, .limit = static_cast<std::uint64_t>(wait.count())});
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

}  // namespace container
