#include "container/native_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <thread>
#else
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace container {

namespace fs = std::filesystem;

fs::path pathFromUtf8(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string utf8FromPath(const fs::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

namespace {

std::atomic<void (*)() noexcept> stopCleanup{nullptr};

void runStopCleanup() noexcept {
  if (auto cleanup = stopCleanup.load()) cleanup();
}

}  // namespace

#if defined(_WIN32)

namespace {

// The game holds a save open while it runs and for a moment after it
// writes one: a rename over it is tried again for about two seconds.
constexpr int kReplaceAttempts = 20;
constexpr std::chrono::milliseconds kReplacePause{100};

int errnoFrom(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

std::string windowsReason(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

bool isReadOnly(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Errors that mean "another program has the file open": a rename over a
// file opened without delete sharing is refused with "access denied".
bool heldByAnotherProgram(DWORD error, const fs::path& target) {
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return true;
  std::error_code ec;
  return error == ERROR_ACCESS_DENIED && !isReadOnly(target) && !fs::is_directory(target, ec);
}

BOOL WINAPI onConsoleStop(DWORD) {
  runStopCleanup();
  return FALSE;  // on to the next handler, at last the one that ends the process
}

void onStopSignal(int signalNumber) {
  runStopCleanup();
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// The text in the ANSI code page; nothing when a character is not in it.
std::optional<std::string> inAnsiCodePage(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const UINT page = GetACP();
  const bool utf8 = page == CP_UTF8;
  BOOL lossy = FALSE;
  const int length = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr,
                                       utf8 ? nullptr : &lossy);
  if (size <= 0 || lossy) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(), length, narrow.data(), size, nullptr,
                      nullptr);
  return narrow;
}

}  // namespace

std::optional<std::string> narrowFolderName(const fs::path& folder) {
  if (auto narrow = inAnsiCodePage(folder.native())) return narrow;
  const DWORD size = GetShortPathNameW(folder.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring shortName(size, L'\0');
  const DWORD written = GetShortPathNameW(folder.c_str(), shortName.data(), size);
  if (written == 0 || written >= size) return std::nullopt;
  shortName.resize(written);
  return inAnsiCodePage(shortName);
}

std::optional<fs::path> environmentPath(const char* name) {
  const std::wstring wideName(name, name + std::strlen(name));
  const wchar_t* value = _wgetenv(wideName.c_str());
  if (!value || !*value) return std::nullopt;
  return fs::path(value);
}

std::FILE* openFile(const fs::path& path, const char* mode, bool* notRegular) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (notRegular) *notRegular = !ec && fs::exists(status) && !fs::is_regular_file(status);
  if (notRegular && *notRegular) return nullptr;
  const std::wstring wideMode(mode, mode + std::strlen(mode));
  return _wfopen(path.c_str(), wideMode.c_str());
}

int openToWriteThrough(const fs::path& path) { return ::_wopen(path.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY); }

// Opening for writing would also fail while the game holds the file, which
// is no refusal: the read-only attribute is what says no here.
int writeAccessError(const fs::path& path) { return isReadOnly(path) ? EACCES : 0; }

int createExclusive(const fs::path& path, bool) {
  // Delete sharing lets the stop handler remove the file while it is open.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = errnoFrom(GetLastError());
    return -1;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(file);
    DeleteFileW(path.c_str());
    errno = EMFILE;
  }
  return descriptor;
}

long writeSome(int descriptor, const std::uint8_t* data, std::size_t size) {
  return ::_write(descriptor, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

bool flushToDisk(int descriptor) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle)) {
    errno = errnoFrom(GetLastError());
    return false;
  }
  return true;
}

bool closeFile(int descriptor) { return ::_close(descriptor) == 0; }

// Windows keeps no owner or mode bits a new file would lose; a save of a
// read-only file is refused before it gets here.
void takeOwnerAndMode(int, const fs::path&) {}
void takeMode(int, const fs::path&) {}

// A file another process holds cannot be told from one whose writer is
// gone without opening it against that process's sharing; such files are
// left for the user.
bool holdWhileWriting(int, const fs::path&, int& hold) {
  hold = -1;
  return true;
}
void releaseHold(int) {}
void removeIfAbandoned(const fs::path&) {}

std::error_code renameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return std::make_error_code(std::errc::file_exists);
  return std::error_code(static_cast<int>(error), std::system_category());
}

std::error_code renameOver(const fs::path& from, const fs::path& to) {
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    const DWORD error = GetLastError();
    if (!heldByAnotherProgram(error, to)) return std::error_code(static_cast<int>(error), std::system_category());
    // Still held: said as such, whichever of the errors above it was.
    if (attempt == kReplaceAttempts) return std::error_code(ERROR_SHARING_VIOLATION, std::system_category());
    std::this_thread::sleep_for(kReplacePause);
  }
}

bool isFileInUse(const std::error_code& error) {
  if (error.category() != std::system_category()) return false;
  const auto code = static_cast<DWORD>(error.value());
  return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

// The rename went through with write-through; Windows has no folder to
// flush.
void flushFolder(const fs::path&) {}

void removeFileNow(const wchar_t* path) noexcept { DeleteFileW(path); }

StopsHeldBack::StopsHeldBack() = default;
StopsHeldBack::~StopsHeldBack() = default;

void callOnStop(void (*cleanup)() noexcept) {
  stopCleanup.store(cleanup);
  SetConsoleCtrlHandler(onConsoleStop, TRUE);
  std::signal(SIGTERM, onStopSignal);
}

namespace {

constexpr int kLockFolderAttempts = 5;

fs::path lockFolder() {
  std::error_code ec;
  return fs::temp_directory_path(ec) / "corvane-locks";
}

}  // namespace

NativeHandle openForLock(const fs::path& path, std::string& reason) {
  // The save's own full name, whatever path led to it: opened without any
  // access and closed at once, so the game and the rename are not disturbed.
  // A folder (locked for a new file in it) opens only with backup semantics.
  HANDLE save = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (save == INVALID_HANDLE_VALUE) {
    reason = windowsReason(GetLastError());
    return kNoHandle;
  }
  std::wstring name(32768, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(save, name.data(), static_cast<DWORD>(name.size()), 0);
  const DWORD nameError = GetLastError();
  CloseHandle(save);
  if (length == 0 || length >= name.size()) {
    reason = windowsReason(nameError);
    return kNoHandle;
  }
  name.resize(length);
  CharUpperBuffW(name.data(), length);
  // FNV-1a over the name: a fixed-length file name for any path.
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : name) {
    hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  std::error_code ec;
  const fs::path folder = lockFolder();
  const fs::path lockFile = folder / (std::string(hex) + ".lock");
  // Every holder opens the file to be deleted on close: Windows removes it
  // when the last of them, in whichever program, closes it. The folder goes
  // with its last lock (unlockAndClose), so another holder may remove it
  // between making it and opening the file: then both are tried again.
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < kLockFolderAttempts; ++attempt) {
    fs::create_directories(folder, ec);
    HANDLE handle = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return reinterpret_cast<NativeHandle>(handle);
    error = GetLastError();
    if (error != ERROR_PATH_NOT_FOUND) break;
  }
  reason = windowsReason(error) + " (" + utf8FromPath(lockFile) + ")";
  return kNoHandle;
}

LockAttempt tryLockExclusive(NativeHandle handle, std::string& reason) {
  OVERLAPPED whole{};
  if (LockFileEx(reinterpret_cast<HANDLE>(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &whole))
    return LockAttempt::Locked;
  const DWORD error = GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return LockAttempt::Busy;
  reason = windowsReason(error);
  return LockAttempt::Failed;
}

bool stillNamedBy(NativeHandle, const fs::path&) { return true; }

void unlockAndClose(NativeHandle handle) {
  if (handle == kNoHandle) return;
  OVERLAPPED whole{};
  UnlockFileEx(reinterpret_cast<HANDLE>(handle), 0, 1, 0, &whole);
  CloseHandle(reinterpret_cast<HANDLE>(handle));
  // Removed only when empty: other saves' locks keep it.
  RemoveDirectoryW(lockFolder().c_str());
}

#else

namespace {

void onStopSignal(int signalNumber) {
  runStopCleanup();
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

}  // namespace

std::optional<std::string> narrowFolderName(const fs::path& folder) { return utf8FromPath(folder); }

std::optional<fs::path> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return fs::path(value);
}

std::FILE* openFile(const fs::path& path, const char* mode, bool* notRegular) {
  if (notRegular) *notRegular = false;
  const bool update = std::strchr(mode, '+') != nullptr;
  // Without waiting: opening a FIFO blocks until someone writes to it.
  const int descriptor = ::open(path.c_str(), (update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (notRegular) *notRegular = true;
    ::close(descriptor);
    errno = EINVAL;
    return nullptr;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(descriptor, mode);
  if (!file) ::close(descriptor);
  return file;
}

int openToWriteThrough(const fs::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
}

int writeAccessError(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  ::close(descriptor);
  return 0;
}

int createExclusive(const fs::path& path, bool privateMode) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, privateMode ? 0600 : 0666);
}

long writeSome(int descriptor, const std::uint8_t* data, std::size_t size) {
  return static_cast<long>(::write(descriptor, data, std::min<std::size_t>(size, 1u << 30)));
}

bool flushToDisk(int descriptor) { return ::fsync(descriptor) == 0; }

bool closeFile(int descriptor) { return ::close(descriptor) == 0; }

// Changing the owner needs privileges; a user who may not keeps at least the
// group where they belong to it, else the file is theirs.
void takeOwnerAndMode(int descriptor, const fs::path& model) {
  struct stat old {};
  if (::stat(model.c_str(), &old) != 0) return;
  if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner: changing it may clear the set-id bits.
  ::fchmod(descriptor, old.st_mode & 07777);
}

void takeMode(int descriptor, const fs::path& model) {
  struct stat old {};
  if (::stat(model.c_str(), &old) == 0) ::fchmod(descriptor, old.st_mode & 0777);
}

// An advisory lock on a second descriptor of the file: it outlives the
// closing of the one written through, and the system drops it when the
// process ends, however it ends.
bool holdWhileWriting(int descriptor, const fs::path& path, int& hold) {
  hold = -1;
  const int held = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (held < 0) return true;
  if (::flock(held, LOCK_EX | LOCK_NB) != 0) {
    const bool takenByCleanUp = errno == EWOULDBLOCK;
    ::close(held);
    return !takenByCleanUp;
  }
  // A clean-up may have locked, removed and let go of the file before the
  // lock above: the name must still be this file.
  struct stat own {
  }, named{};
  if (::fstat(descriptor, &own) != 0 || ::lstat(path.c_str(), &named) != 0 || own.st_ino != named.st_ino ||
      own.st_dev != named.st_dev) {
    ::close(held);
    return false;
  }
  hold = held;
  return true;
}

void releaseHold(int hold) {
  if (hold >= 0) ::close(hold);
}

void removeIfAbandoned(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
    ::unlink(path.c_str());
  ::close(descriptor);
}

std::error_code renameWithoutReplacing(const fs::path& from, const fs::path& to) {
#if defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return std::error_code(errno, std::generic_category());
#endif
  // A second name, then the first one away: link() never replaces.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return {};
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return std::error_code(errno, std::generic_category());
  // A file system without links (FAT on a memory stick): a look first.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) return std::make_error_code(std::errc::file_exists);
  fs::rename(from, to, ec);
  return ec;
}

std::error_code renameOver(const fs::path& from, const fs::path& to) {
  // A rename over an open file works here; the other program keeps reading
  // the old one.
  std::error_code ec;
  fs::rename(from, to, ec);
  return ec;
}

bool isFileInUse(const std::error_code& error) { return error == std::errc::device_or_resource_busy; }

// The rename itself reaches the disk only with its folder.
void flushFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

void removeFileNow(const char* path) noexcept { ::unlink(path); }

StopsHeldBack::StopsHeldBack() {
  sigset_t stops;
  sigemptyset(&stops);
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signalNumber);
  pthread_sigmask(SIG_BLOCK, &stops, &previous_);
}

// A stop sent meanwhile is delivered here, before this returns.
StopsHeldBack::~StopsHeldBack() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void callOnStop(void (*cleanup)() noexcept) {
  stopCleanup.store(cleanup);
  // A closed terminal (SIGHUP) stops a save as Ctrl+C does. A signal the
  // process was started to ignore (nohup, a background job's SIGINT) stays
  // ignored.
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    std::signal(signalNumber, onStopSignal);
  }
}

NativeHandle openForLock(const fs::path& path, std::string& reason) {
  // Without waiting: a FIFO named as the save would block the open.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) reason = std::strerror(errno);
  return descriptor < 0 ? kNoHandle : descriptor;
}

LockAttempt tryLockExclusive(NativeHandle handle, std::string& reason) {
  if (::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) == 0) return LockAttempt::Locked;
  const int error = errno;
  if (error == EWOULDBLOCK || error == EINTR) return LockAttempt::Busy;
  reason = std::strerror(error);
  return LockAttempt::Failed;
}

bool stillNamedBy(NativeHandle handle, const fs::path& path) {
  struct stat locked {
  }, current{};
  return ::fstat(static_cast<int>(handle), &locked) == 0 && ::stat(path.c_str(), &current) == 0 &&
         locked.st_dev == current.st_dev && locked.st_ino == current.st_ino;
}

void unlockAndClose(NativeHandle handle) {
  if (handle == kNoHandle) return;
  ::flock(static_cast<int>(handle), LOCK_UN);
  ::close(static_cast<int>(handle));
}

#endif

}  // namespace container
