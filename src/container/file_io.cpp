#include "container/file_io.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

#include "container/large_buffer.h"
#include "container/native_file.h"

namespace container {

namespace fs = std::filesystem;

namespace {

std::string systemReason() { return std::strerror(errno); }

std::function<int(FileStep)>& stepHook() {
  static std::function<int(FileStep)> hook;
  return hook;
}

// True, with errno set, when a test has made this step fail.
bool injectedFailure(FileStep step) {
  const auto& hook = stepHook();
  if (!hook) return false;
  const int error = hook(step);
  if (error == 0) return false;
  errno = error;
  return true;
}

// ---- The files an unfinished save has made, for a signal handler ----
// Fixed slots of plain characters: a handler may read them and call
// remove the file, nothing more.
constexpr int kFree = 0, kFilling = 1, kLive = 2;
constexpr std::size_t kPathCapacity = 4096;
struct UnfinishedFile {
  std::atomic<int> state{kFree};
  fs::path::value_type path[kPathCapacity] = {};  // as the system takes it
};
std::array<UnfinishedFile, 8> unfinishedFiles;
static_assert(std::atomic<int>::is_always_lock_free);

// Notes a file to remove should the process be stopped; -1 when no slot is
// free (the file is then only removed by the ordinary failure paths).
int noteUnfinished(const fs::path& file) {
  const fs::path::string_type& path = file.native();
  if (path.size() >= kPathCapacity) return -1;
  for (std::size_t i = 0; i < unfinishedFiles.size(); ++i) {
    int expected = kFree;
    if (unfinishedFiles[i].state.compare_exchange_strong(expected, kFilling)) {
      std::copy_n(path.c_str(), path.size() + 1, unfinishedFiles[i].path);
      unfinishedFiles[i].state.store(kLive);
      return static_cast<int>(i);
    }
  }
  return -1;
}

void forgetUnfinished(int& slot) {
  if (slot >= 0) unfinishedFiles[static_cast<std::size_t>(slot)].state.store(kFree);
  slot = -1;
}

bool writeWhole(int descriptor, ByteSpan bytes) {
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const long written = writeSome(descriptor, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// A file being written: removed on destruction unless kept.
class NewFile {
 public:
  ~NewFile() { discard(); }
  // Creates path exclusively; false with errno set when that fails.
  bool create(const fs::path& path, FileStep step, bool privateMode = false) {
    if (injectedFailure(step)) return false;
    descriptor_ = createExclusive(path, privateMode);
    if (descriptor_ < 0) return false;
    path_ = path;
    slot_ = noteUnfinished(path);
    return true;
  }
  // Writes, flushes and closes; false with errno set on failure.
  bool fill(ByteSpan bytes, FileStep step, const fs::path* modelFile = nullptr) {
    bool ok = !injectedFailure(step) && writeWhole(descriptor_, bytes);
    if (ok && modelFile) takeOwnerAndMode(descriptor_, *modelFile);
    ok = ok && flushToDisk(descriptor_);
    const int error = errno;
    const bool closed = closeFile(descriptor_);
    descriptor_ = -1;
    if (ok && !closed) return false;
    errno = error;
    return ok;
  }
  const fs::path& path() const { return path_; }
  // The file stays; it is no longer removed on a stop.
  void keep() {
    forgetUnfinished(slot_);
    path_.clear();
  }
  // A stop from now on leaves the file; a failure still removes it.
  void keepOnStop() { forgetUnfinished(slot_); }
  void discard() {
    if (descriptor_ >= 0) closeFile(descriptor_);
    descriptor_ = -1;
    forgetUnfinished(slot_);
    if (!path_.empty()) {
      std::error_code ec;
      fs::remove(path_, ec);
    }
    path_.clear();
  }

 private:
  fs::path path_;
  int descriptor_ = -1;
  int slot_ = -1;
};

// Follows a chain of symbolic links to the file they name, which may not
// exist yet (a save through a dangling link creates it).
fs::path followLinks(fs::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
    fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

Status createBackup(const BackupRequest& request, NewFile& file) {
  const fs::path folder = pathFromUtf8(request.folder.empty() ? defaultBackupFolder() : request.folder);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    return Status::failure(Error{.kind = ErrorKind::BackupFolder, .file = utf8FromPath(folder)});
  }
  const std::string stamp = backupStamp(request.when);
  fs::path name;
  bool created = false;
  for (int n = 1; n <= 10000 && !created; ++n) {
    name = folder / pathFromUtf8(stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + request.extension);
    created = file.create(name, FileStep::CreateBackup);
    if (!created && errno != EEXIST) break;
  }
  if (!created) {
    return Status::failure(Error{.kind = ErrorKind::BackupWrite, .file = utf8FromPath(name), .reason = systemReason()});
  }
  if (!file.fill(request.image, FileStep::WriteBackup)) {
    const std::string reason = systemReason();
    file.discard();
    return Status::failure(Error{.kind = ErrorKind::BackupWrite, .file = utf8FromPath(name), .reason = reason});
  }
  return {};
}

}  // namespace

void setFileStepHook(std::function<int(FileStep)> hook) { stepHook() = std::move(hook); }

void removeUnfinishedSaveFiles() noexcept {
  for (UnfinishedFile& file : unfinishedFiles) {
    if (file.state.load() == kLive) removeFileNow(file.path);
  }
}

std::optional<FileStamp> fileStampOf(const std::string& path) {
  std::error_code ec;
  const fs::path file = pathFromUtf8(path);
  const auto size = fs::file_size(file, ec);
  if (ec) return std::nullopt;
  const auto modified = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return FileStamp{size, static_cast<std::int64_t>(modified.time_since_epoch().count())};
}

namespace {

// The errors that say "you may not write this", as opposed to "there is no
// such file" or "it is in use".
bool refusedForWriting(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

Status readSaveFile(const std::string& path, Bytes& out, OpenAccess access, bool* writable) {
  const fs::path native = pathFromUtf8(path);
  std::error_code ec;
  if (fs::is_directory(native, ec)) return Status::failure(Error{.kind = ErrorKind::IsFolder, .file = path});
  std::FILE* file = nullptr;
  bool granted = false;
  if (access == OpenAccess::WriteIfAllowed) {
    file = injectedFailure(FileStep::OpenForWriting) ? nullptr : openFile(native, "r+b");
    granted = file != nullptr;
    if (!file && !refusedForWriting(errno)) {
      return Status::failure(Error{.kind = ErrorKind::CannotOpen, .file = path, .reason = systemReason()});
    }
  }
  if (!file) file = openFile(native, "rb");
  if (!file) {
    return Status::failure(Error{.kind = ErrorKind::CannotOpenForReading, .file = path, .reason = systemReason()});
  }
  Bytes bytes;
  const bool seekable = std::fseek(file, 0, SEEK_END) == 0;
  const long length = seekable ? std::ftell(file) : -1;
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
    const std::string reason = systemReason();
    std::fclose(file);
    return Status::failure(Error{.kind = ErrorKind::NotOrdinaryFile, .file = path, .reason = reason});
  }
  if (length > 0) {
    reserveLarge(bytes, static_cast<std::size_t>(length));
    bytes.resize(static_cast<std::size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
      std::fclose(file);
      return Status::failure(Error{.kind = ErrorKind::CannotRead, .file = path, .reason = systemReason()});
    }
  }
  std::fclose(file);
  out = std::move(bytes);
  if (writable) *writable = granted;
  return {};
}

ReplaceResult replaceFile(const std::string& path, ByteSpan bytes, const BackupRequest* backup) {
  ReplaceResult result;
  auto fail = [&result](ReplaceStep step, Status status) {
    result.failedAt = step;
    result.status = std::move(status);
    result.backupPath.clear();
    return result;
  };
  const fs::path target = followLinks(pathFromUtf8(path));
  std::error_code ec;
  if (fs::is_directory(target, ec)) {
    return fail(ReplaceStep::Write, Status::failure(Error{.kind = ErrorKind::TargetIsFolder, .file = path}));
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const bool replacing = fs::exists(target, ec);

  // 1. The new bytes, whole and on disk, beside the target: a full disk or a
  // folder that may not be written stops the save before any backup exists.
  NewFile temporary;
  std::random_device entropy;
  bool created = false;
  for (int attempt = 0; attempt < 16 && !created; ++attempt) {
    fs::path name = folder / target.filename();
    name += ".corvane-" + std::to_string(entropy() % 1000000) + ".tmp";
    created = temporary.create(name, FileStep::CreateTemporary, replacing);
    if (!created && errno != EEXIST) break;
  }
  if (!created) {
    return fail(ReplaceStep::Write,
                Status::failure(Error{.kind = ErrorKind::CannotWriteBeside, .file = path, .reason = systemReason()}));
  }
  if (!temporary.fill(bytes, FileStep::WriteTemporary, replacing ? &target : nullptr)) {
    return fail(ReplaceStep::Write,
                Status::failure(Error{.kind = ErrorKind::CannotWrite, .file = path, .reason = systemReason()}));
  }

  // 2. The backup, under a name of its own.
  NewFile backupFile;
  if (backup) {
    if (Status s = createBackup(*backup, backupFile); !s) return fail(ReplaceStep::Backup, s);
    result.backupPath = utf8FromPath(backupFile.path());
  }

  // 3. The switch: one rename, so the target is either the old file or the
  // new one, never a mixture. A stop just before it leaves a backup of a
  // file that is still as it was, which is harmless; one just after it
  // must not take away the backup of a save that happened.
  backupFile.keepOnStop();
  if (injectedFailure(FileStep::Replace)) {
    ec = std::error_code(errno, std::generic_category());
  } else {
    ec = renameOver(temporary.path(), target);
  }
  if (ec && isFileInUse(ec)) {
    return fail(ReplaceStep::Replace, Status::failure(Error{.kind = ErrorKind::FileInUse, .file = path}));
  }
  if (ec) {
    return fail(ReplaceStep::Replace,
                Status::failure(Error{.kind = ErrorKind::CannotReplace, .file = path, .reason = ec.message()}));
  }
  temporary.keep();
  backupFile.keep();
  flushFolder(folder);
  return result;
}

Status writeFileAtomically(const std::string& path, ByteSpan bytes) { return replaceFile(path, bytes).status; }

Status writeBackup(const std::string& folder, const std::string& extension, ByteSpan image,
                   std::chrono::system_clock::time_point when, std::string* writtenPath) {
  NewFile file;
  if (Status s = createBackup({folder, extension, image, when}, file); !s) return s;
  if (writtenPath) *writtenPath = utf8FromPath(file.path());
  file.keep();
  return {};
}

std::string backupStamp(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

std::string defaultBackupFolder() {
  fs::path base;
  if (auto appData = environmentPath("APPDATA")) {
    base = *appData;
  } else if (auto xdg = environmentPath("XDG_DATA_HOME")) {
    base = *xdg;
  } else if (auto home = environmentPath("HOME")) {
    base = *home / ".local" / "share";
  } else {
    base = fs::temp_directory_path();
  }
  return utf8FromPath(base / "2K Sports" / "NBA 2K12" / "Saves" / "Backup");
}

}  // namespace container
