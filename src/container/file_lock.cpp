#include "container/file_lock.h"

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace container {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{20};

std::string waitedText(std::chrono::milliseconds wait) {
  const auto tenths = wait.count() / 100;
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " s";
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept {
#if defined(_WIN32)
  handle_ = std::exchange(other.handle_, nullptr);
#else
  descriptor_ = std::exchange(other.descriptor_, -1);
#endif
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
#if defined(_WIN32)
    handle_ = std::exchange(other.handle_, nullptr);
#else
    descriptor_ = std::exchange(other.descriptor_, -1);
#endif
  }
  return *this;
}

#if defined(_WIN32)

namespace {

std::wstring widePath(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

bool sameFile(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace

bool FileLock::held() const { return handle_ != nullptr; }

void FileLock::release() {
  if (!handle_) return;
  OVERLAPPED whole{};
  UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &whole);
  CloseHandle(handle_);
  handle_ = nullptr;
}

Status FileLock::acquire(const std::string& path, std::chrono::milliseconds wait) {
  release();
  const std::wstring wide = widePath(path);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Sharing everything: the lock, not the sharing mode, is what makes
    // other savers wait; readers stay welcome.
    HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      return Status::failure("Cannot open \"" + path + "\" to lock it (error " + std::to_string(GetLastError()) + ").");
    }
    OVERLAPPED whole{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
      HANDLE current = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      const bool same = current != INVALID_HANDLE_VALUE && sameFile(handle, current);
      if (current != INVALID_HANDLE_VALUE) CloseHandle(current);
      if (same) {
        handle_ = handle;
        return {};
      }
      UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
      CloseHandle(handle);
      continue;  // replaced while we waited: lock the file that is there now
    }
    CloseHandle(handle);
    if (std::chrono::steady_clock::now() >= deadline) {
      return Status::failure("\"" + path + "\" is being saved by another program; gave up waiting after " +
                             waitedText(wait) + ". Nothing was written.");
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

#else

bool FileLock::held() const { return descriptor_ >= 0; }

void FileLock::release() {
  if (descriptor_ < 0) return;
  ::flock(descriptor_, LOCK_UN);
  ::close(descriptor_);
  descriptor_ = -1;
}

Status FileLock::acquire(const std::string& path, std::chrono::milliseconds wait) {
  release();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Reading access is enough for flock, so a read-only save locks too.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
      return Status::failure("Cannot open \"" + path + "\" to lock it: " + std::strerror(errno) + ".");
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      // A save replaces the file by renaming a new one over it, so the file
      // we waited for may no longer be the one the path names.
      struct stat locked {
      }, current{};
      if (::fstat(descriptor, &locked) == 0 && ::stat(path.c_str(), &current) == 0 && locked.st_dev == current.st_dev &&
          locked.st_ino == current.st_ino) {
        descriptor_ = descriptor;
        return {};
      }
      ::close(descriptor);
      continue;
    }
    const int error = errno;
    ::close(descriptor);
    if (error != EWOULDBLOCK && error != EINTR) {
      return Status::failure("Cannot lock \"" + path + "\": " + std::strerror(error) + ".");
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return Status::failure("\"" + path + "\" is being saved by another program; gave up waiting after " +
                             waitedText(wait) + ". Nothing was written.");
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

#endif

}  // namespace container
