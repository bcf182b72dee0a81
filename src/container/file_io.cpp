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
#include <string_view>
#include <vector>

#include "container/backup_name.h"
#include "container/large_buffer.h"
#include "container/link_end.h"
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

// The errors that say "you may not write this", as opposed to "there is no
// such file" or "it is in use".
bool refusedForWriting(int error) { return error == EACCES || error == EPERM || error == EROFS; }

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
    // A stop between the creation and the note below would leave an empty
    // file nobody removes.
    const StopsHeldBack stopsWait;
    descriptor_ = createExclusive(path, privateMode);
    if (descriptor_ < 0) return false;
    if (injectedFailure(FileStep::MarkNewFile)) {
      const int error = errno;
      closeFile(descriptor_);
      descriptor_ = -1;
      std::error_code ec;
      fs::remove(path, ec);
      errno = error;
      return false;
    }
    if (!holdWhileWriting(descriptor_, path, hold_)) {
      // Another writer's clean-up took it as left behind: try another name.
      closeFile(descriptor_);
      descriptor_ = -1;
      errno = EEXIST;
      return false;
    }
    path_ = path;
    slot_ = noteUnfinished(path);
    return true;
  }
  // The file now goes by `path` (renamed by the caller).
  void renamedTo(const fs::path& path) {
    forgetUnfinished(slot_);
    path_ = path;
    slot_ = noteUnfinished(path);
  }
  // Writes, flushes and closes; false with errno set on failure.
  enum class Model { OwnerAndMode, Mode };
  bool fill(ByteSpan bytes, FileStep step, const fs::path* modelFile = nullptr, Model model = Model::OwnerAndMode) {
    bool ok = !injectedFailure(step) && writeWhole(descriptor_, bytes);
    if (ok && modelFile) {
      if (model == Model::OwnerAndMode) {
        takeOwnerAndMode(descriptor_, *modelFile);
      } else {
        takeMode(descriptor_, *modelFile);
      }
    }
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
    releaseHold(hold_);
    hold_ = -1;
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
    releaseHold(hold_);
    hold_ = -1;
    path_.clear();
  }

 private:
  fs::path path_;
  int descriptor_ = -1;
  int slot_ = -1;
  int hold_ = -1;
};

// The folders a backup created on its way to its own: removed again, when
// still empty, should the save not happen.
class CreatedFolders {
 public:
  CreatedFolders() = default;
  CreatedFolders(const CreatedFolders&) = delete;
  CreatedFolders& operator=(const CreatedFolders&) = delete;
  ~CreatedFolders() { removeEmpty(); }
  // Creates folder and the missing ones above it, noting which were missing.
  void create(const fs::path& folder) {
    std::error_code ec;
    for (fs::path at = folder; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
      created_.push_back(at);
      if (at == at.parent_path()) break;
    }
    fs::create_directories(folder, ec);
  }
  void keep() { created_.clear(); }
  void removeEmpty() {
    std::error_code ec;
    for (const fs::path& folder : created_) fs::remove(folder, ec);  // the deepest first; only when empty
    created_.clear();
  }

 private:
  std::vector<fs::path> created_;
};

constexpr std::string_view kTemporaryInfix = ".corvane-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// "<name>.corvane-NNNNNN.tmp", beside or in the folder it is for.
fs::path temporaryName(const fs::path& folder, const fs::path& name, unsigned number) {
  fs::path temporary = folder / name;
  temporary += std::string(kTemporaryInfix) + std::to_string(number % 1000000) + std::string(kTemporarySuffix);
  return temporary;
}

// Removes the temporary files of saves (or backups) of `name` in `folder`
// whose writers were stopped for good (SIGKILL, a power cut); every name
// when `name` is empty.
void removeAbandonedTemporaries(const fs::path& folder, const fs::path& name) {
  const std::string prefix = utf8FromPath(name) + std::string(kTemporaryInfix);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = utf8FromPath(it->path().filename());
    const bool ours = name.empty() ? entry.find(kTemporaryInfix) != std::string::npos : entry.rfind(prefix, 0) == 0;
    if (ours && entry.size() > kTemporarySuffix.size() &&
        entry.compare(entry.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) == 0)
      removeIfAbandoned(it->path());
  }
}

// Renaming a file over a link of a loop would replace the link with a
// regular file: the loop is the user's to mend, not ours to break.
Status endlessLinks(const std::string& path) {
  return Status::failure(Error{.kind = ErrorKind::CannotWrite,
                               .file = path,
                               .reason = std::strerror(ELOOP) + std::string(" (a loop of symbolic links)")});
}

// Something other than a regular file or a new path: a device, a FIFO, a
// terminal, or a file reached through an open descriptor's name.
bool specialTarget(const LinkEnd& end) {
  std::error_code ec;
  const fs::file_status status = fs::status(end.path, ec);
  return end.throughDescriptor || (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status));
}

Status notRegularTarget(const std::string& path) {
  return Status::failure(Error{.kind = ErrorKind::CannotWrite,
                               .file = path,
                               .reason = "it is not a regular file (a device, a pipe or a terminal); a save is "
                                         "written only to a regular file or a new path"});
}

// The backup, written whole under a temporary name in its folder and only
// then given its own name, so that a backup's name never shows a part of
// one. It takes the mode of `modeOf` (the file being replaced), never more.
Status createBackup(const BackupRequest& request, ByteSpan image, const fs::path* modeOf, NewFile& file,
                    CreatedFolders& folders) {
  const fs::path folder = pathFromUtf8(request.folder.empty() ? defaultBackupFolder() : request.folder);
  std::error_code ec;
  folders.create(folder);
  if (!fs::is_directory(folder, ec)) {
    return Status::failure(Error{.kind = ErrorKind::BackupFolder, .file = utf8FromPath(folder)});
  }
  removeAbandonedTemporaries(folder, {});
  BackupStamp stamp = backupStampAt(request.when);
  const fs::path firstName = pathFromUtf8(backupName(stamp, request.extension));
  std::random_device entropy;
  bool created = false;
  fs::path name = folder / firstName;
  for (int attempt = 0; attempt < 16 && !created; ++attempt) {
    created = file.create(temporaryName(folder, firstName, entropy()), FileStep::CreateBackup, true);
    if (!created && errno != EEXIST) break;
  }
  if (!created) {
    return Status::failure(Error{.kind = ErrorKind::BackupWrite, .file = utf8FromPath(name), .reason = systemReason()});
  }
  if (!file.fill(image, FileStep::WriteBackup, modeOf, NewFile::Model::Mode)) {
    const std::string reason = systemReason();
    file.discard();
    return Status::failure(Error{.kind = ErrorKind::BackupWrite, .file = utf8FromPath(name), .reason = reason});
  }
  // A name already taken is never replaced: the next free one is used.
  for (stamp.number = 1; stamp.number <= 10000; ++stamp.number) {
    name = folder / pathFromUtf8(backupName(stamp, request.extension));
    ec = renameWithoutReplacing(file.path(), name);
    if (!ec) {
      file.renamedTo(name);
      return {};
    }
    if (ec != std::errc::file_exists) break;
  }
  file.discard();
  return Status::failure(Error{.kind = ErrorKind::BackupWrite, .file = utf8FromPath(name), .reason = ec.message()});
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

Status readSaveFile(const std::string& path, Bytes& out, OpenAccess access, bool* writable) {
  const fs::path native = pathFromUtf8(path);
  std::error_code ec;
  if (fs::is_directory(native, ec)) return Status::failure(Error{.kind = ErrorKind::IsFolder, .file = path});
  std::FILE* file = nullptr;
  bool granted = false;
  bool notRegular = false;
  const auto notOrdinary = [&path] {
    return Status::failure(Error{
        .kind = ErrorKind::NotOrdinaryFile, .file = path, .reason = "it is a device, a pipe or another special file"});
  };
  if (access == OpenAccess::WriteIfAllowed) {
    file = injectedFailure(FileStep::OpenForWriting) ? nullptr : openFile(native, "r+b", &notRegular);
    granted = file != nullptr;
    if (notRegular) return notOrdinary();
    if (!file && !refusedForWriting(errno)) {
      return Status::failure(Error{.kind = ErrorKind::CannotOpen, .file = path, .reason = systemReason()});
    }
  }
  if (!file) file = openFile(native, "rb", &notRegular);
  if (notRegular) return notOrdinary();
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
  const LinkEnd end = followLinks(pathFromUtf8(path));
  if (end.endless) return fail(ReplaceStep::Write, endlessLinks(path));
  const fs::path& target = end.path;
  std::error_code ec;
  if (fs::is_directory(target, ec)) {
    return fail(ReplaceStep::Write, Status::failure(Error{.kind = ErrorKind::TargetIsFolder, .file = path}));
  }
  // A rename would put a regular file in the place of a device or a FIFO
  // (/dev/null, as root) or of a shell's redirection.
  if (specialTarget(end)) return fail(ReplaceStep::Write, notRegularTarget(path));
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const bool replacing = fs::exists(target, ec);
  // A rename needs write access to the folder only: without this a file the
  // user made read-only, or one opened read-only for that reason, would be
  // replaced as if it were not.
  if (replacing) {
    const int denied = injectedFailure(FileStep::OpenForWriting) ? errno : writeAccessError(target);
    if (refusedForWriting(denied)) {
      return fail(ReplaceStep::Write, Status::failure(Error{.kind = ErrorKind::CannotWrite,
                                                            .file = path,
                                                            .reason = std::string("it may not be written (") +
                                                                      std::strerror(denied) + ")"}));
    }
  }
  // What an earlier save of this file left when it was killed.
  removeAbandonedTemporaries(folder, target.filename());

  // 1. The new bytes, whole and on disk, beside the target: a full disk or a
  // folder that may not be written stops the save before any backup exists.
  NewFile temporary;
  std::random_device entropy;
  bool created = false;
  for (int attempt = 0; attempt < 16 && !created; ++attempt) {
    created =
        temporary.create(temporaryName(folder, target.filename(), entropy()), FileStep::CreateTemporary, replacing);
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

  // 2. The backup, under a name of its own: of the file being replaced as
  // it stands on disk now (a save to another existing file keeps that
  // file's bytes, not the ones opened), or of the image given when there is
  // no file yet.
  NewFile backupFile;
  CreatedFolders backupFolders;
  if (backup) {
    Bytes replaced;
    if (replacing) {
      if (Status s = readSaveFile(utf8FromPath(target), replaced); !s) return fail(ReplaceStep::Backup, s);
    }
    const ByteSpan image = replacing ? ByteSpan(replaced) : backup->image;
    if (Status s = createBackup(*backup, image, replacing ? &target : nullptr, backupFile, backupFolders); !s)
      return fail(ReplaceStep::Backup, s);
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
  backupFolders.keep();
  flushFolder(folder);
  return result;
}

Status writeFileAtomically(const std::string& path, ByteSpan bytes) { return replaceFile(path, bytes).status; }

Status writeBackup(const std::string& folder, const std::string& extension, ByteSpan image,
                   std::chrono::system_clock::time_point when, std::string* writtenPath) {
  NewFile file;
  CreatedFolders folders;
  if (Status s = createBackup({folder, extension, image, when}, image, nullptr, file, folders); !s) return s;
  if (writtenPath) *writtenPath = utf8FromPath(file.path());
  file.keep();
  folders.keep();
  return {};
}

Status writeTextOutput(const std::string& path, ByteSpan bytes) {
  const LinkEnd end = followLinks(pathFromUtf8(path));
  if (end.endless) return endlessLinks(path);
  if (!specialTarget(end)) return writeFileAtomically(path, bytes);
  // A device, a pipe or a redirection is written where it stands: replacing
  // it would turn /dev/null into a file, or a log into a new one.
  const int descriptor = injectedFailure(FileStep::OpenForWriting) ? -1 : openToWriteThrough(pathFromUtf8(path));
  if (descriptor < 0) {
    return Status::failure(Error{.kind = ErrorKind::CannotWrite, .file = path, .reason = systemReason()});
  }
  const bool written = writeWhole(descriptor, bytes);
  const std::string reason = systemReason();
  const bool closed = closeFile(descriptor);
  if (!written || !closed) {
    return Status::failure(
        Error{.kind = ErrorKind::CannotWrite, .file = path, .reason = written ? systemReason() : reason});
  }
  return {};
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
