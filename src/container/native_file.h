#pragma once
// The system calls behind reading, saving and locking a save, each in one
// form for POSIX systems and one for Windows. Paths cross the program as
// UTF-8; on Windows they reach the system as UTF-16, never through the ANSI
// code page, where a Chinese folder name on a Western system turns into
// question marks.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#if !defined(_WIN32)
#include <signal.h>  // sigset_t
#endif

namespace container {

// A path from UTF-8 text, and back.
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);

// An environment variable naming a folder; nothing when unset or empty. On
// Windows read in UTF-16: the narrow form holds a Chinese user name in the
// ANSI code page.
std::optional<std::filesystem::path> environmentPath(const char* name);

// An existing folder named as a library that takes a char* path and fopen()s
// it reaches it: UTF-8 on POSIX systems; on Windows in the ANSI code page,
// through the folder's short name where the long one holds characters that
// page lacks. Nothing when it has no such name.
std::optional<std::string> narrowFolderName(const std::filesystem::path& folder);

// fopen with a path: "rb" or "r+b". Anything but a regular file (a FIFO,
// a device) is refused without waiting for it, *notRegular then true.
std::FILE* openFile(const std::filesystem::path& path, const char* mode, bool* notRegular = nullptr);

// Opens an existing file that is no regular one (a device, a pipe, the
// terminal) to write to it where it stands, after what it holds;
// -1 with errno set on failure.
int openToWriteThrough(const std::filesystem::path& path);

// 0 when the existing file at `path` may be written, else the errno value
// that refuses it (EACCES for a read-only file, EROFS on a read-only
// medium). Nothing is changed.
int writeAccessError(const std::filesystem::path& path);

// ---- A file being written: a descriptor, -1 for none ----
// Creates a file that is not there yet (errno EEXIST when it is), for
// writing; private to the user when asked, until it takes another file's
// mode. Another thread may remove it while it is open (the stop handler).
int createExclusive(const std::filesystem::path& path, bool privateMode);
// Writes up to `size` bytes; the count written, or -1 with errno set.
long writeSome(int descriptor, const std::uint8_t* data, std::size_t size);
// Has the written bytes on disk before returning.
bool flushToDisk(int descriptor);
bool closeFile(int descriptor);
// The new file takes the owner, group and permission bits of `model` where
// the system keeps them and the process may set them.
void takeOwnerAndMode(int descriptor, const std::filesystem::path& model);

// The new file takes the permission bits of `model`, never more, and no
// set-id bits: for a copy (a backup) of it.
void takeMode(int descriptor, const std::filesystem::path& model);

// Marks the file just created at `path` as having a writer: while `hold`
// lives (until releaseHold) a clean-up leaves it alone; `hold` is -1 when
// the system keeps no such mark. False when a clean-up running beside took
// the file between its creation and the mark: the caller makes another.
bool holdWhileWriting(int descriptor, const std::filesystem::path& path, int& hold);
void releaseHold(int hold);
// Removes a file a save left behind when its writer is gone (stopped by
// SIGKILL or a power cut); a file still being written stays.
void removeIfAbandoned(const std::filesystem::path& path);

// Renames `from` to `to` unless `to` exists (then errc::file_exists).
std::error_code renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames `from` over `to`, replacing it. On Windows a target that another
// program (the game) holds open is tried again for a short while. The error
// says what stopped it.
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to);
// True for the error renameOver gives when the target stayed in use.
bool isFileInUse(const std::error_code& error);
// Has a rename in the folder on disk (POSIX keeps it with the folder;
// Windows with the file, so there is nothing to do there).
void flushFolder(const std::filesystem::path& folder);

// Removes a file, from anywhere, a signal handler included.
void removeFileNow(const std::filesystem::path::value_type* path) noexcept;

// While it lives, a stop (SIGINT, SIGTERM, SIGHUP) sent to this thread
// waits and comes right after: for the few steps between creating a file
// and noting it for the clean-up, which a stop in between would otherwise
// leave behind. The save is made on one thread, the one that takes the
// stop. Nothing to do on Windows, where the stop comes on a thread of its
// own.
class StopsHeldBack {
 public:
  StopsHeldBack();
  ~StopsHeldBack();
  StopsHeldBack(const StopsHeldBack&) = delete;
  StopsHeldBack& operator=(const StopsHeldBack&) = delete;

 private:
#if !defined(_WIN32)
  sigset_t previous_{};
#endif
};

// Calls `cleanup` (which must be safe in a signal handler) when the process
// is told to stop: Ctrl+C, SIGTERM, a closed terminal (SIGHUP), or the
// console window closing. The stop then goes on as it would have.
void callOnStop(void (*cleanup)() noexcept);

// ---- Advisory locks: a handle, kNoHandle for none ----
// On POSIX systems the save itself is locked (flock). On Windows any handle
// open on the save stops the rename that replaces it, so the lock is taken
// (LockFileEx) on a small file of its own in the temporary folder, named
// after the save's full path with links followed and letter case folded;
// the file, and its folder once empty, go when the last holder closes it.
using NativeHandle = std::intptr_t;
inline constexpr NativeHandle kNoHandle = -1;
// Opens what is locked for a save (or, for a new file, its folder); reading
// access to it is enough, so a read-only save locks too. kNoHandle with `reason` set when that fails.
NativeHandle openForLock(const std::filesystem::path& path, std::string& reason);
enum class LockAttempt { Locked, Busy, Failed };
// Takes the exclusive lock without waiting. Readers and the save's own
// writes are never blocked by it, only other lockers.
LockAttempt tryLockExclusive(NativeHandle handle, std::string& reason);
// True when the lock still stands for what the path names: a save replaces
// the file by renaming a new one over it, which a lock on the old file no
// longer covers. (A lock kept by name always does.)
bool stillNamedBy(NativeHandle handle, const std::filesystem::path& path);
// Drops the lock, if any, and closes the handle.
void unlockAndClose(NativeHandle handle);

}  // namespace container
