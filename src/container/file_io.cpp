#include "container/file_io.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace container {

namespace fs = std::filesystem;

namespace {

std::string systemReason() { return std::strerror(errno); }

std::array<std::atomic<int>, 6> injectedErrors{};

// True, with errno set, when a test has made this step fail.
bool injectedFailure(FileStep step) {
  const int error = injectedErrors[static_cast<std::size_t>(step)].load();
  if (error == 0) return false;
  errno = error;
  return true;
}

bool flushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
  return _commit(_fileno(file)) == 0;
#else
  return ::fsync(::fileno(file)) == 0;
#endif
}

}  // namespace

void injectFileFailure(FileStep step, int errorNumber) {
  injectedErrors[static_cast<std::size_t>(step)].store(errorNumber);
}

std::optional<FileStamp> fileStampOf(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  const auto modified = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return FileStamp{size, static_cast<std::int64_t>(modified.time_since_epoch().count())};
}

namespace {

// The errors that say "you may not write this", as opposed to "there is no
// such file" or "it is in use".
bool refusedForWriting(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

Status readSaveFile(const std::string& path, Bytes& out, OpenAccess access, bool* writable) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return Status::failure("\"" + path + "\" is a folder, not a save file.");
  std::FILE* file = nullptr;
  bool granted = false;
  if (access == OpenAccess::WriteIfAllowed) {
    file = injectedFailure(FileStep::OpenForWriting) ? nullptr : std::fopen(path.c_str(), "r+b");
    granted = file != nullptr;
    if (!file && !refusedForWriting(errno)) {
      return Status::failure("Cannot open \"" + path + "\": " + systemReason() +
                             ". Check that the file exists and is not in use by the game.");
    }
  }
  if (!file) file = std::fopen(path.c_str(), "rb");
  if (!file) {
    return Status::failure("Cannot open \"" + path + "\" for reading: " + systemReason() +
                           ". Check that the file exists and is not in use by the game.");
  }
  Bytes bytes;
  const bool seekable = std::fseek(file, 0, SEEK_END) == 0;
  const long length = seekable ? std::ftell(file) : -1;
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
    const std::string reason = systemReason();
    std::fclose(file);
    return Status::failure("Cannot read \"" + path + "\": " + reason + ". It is not an ordinary file.");
  }
  if (length > 0) {
    bytes.resize(static_cast<std::size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
      std::fclose(file);
      return Status::failure("Cannot read \"" + path + "\": " + systemReason() + ".");
    }
  }
  std::fclose(file);
  out = std::move(bytes);
  if (writable) *writable = granted;
  return {};
}

Status writeFileAtomically(const std::string& path, ByteSpan bytes) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device entropy;
  fs::path temporary;
  std::FILE* file = nullptr;
  // A fresh name each try; "x" never opens (and truncates) a file that is
  // already there.
  for (int attempt = 0; attempt < 8 && !file; ++attempt) {
    temporary = folder / (target.filename().string() + ".corvane-" + std::to_string(entropy() % 1000000) + ".tmp");
    file = injectedFailure(FileStep::CreateTemporary) ? nullptr : std::fopen(temporary.string().c_str(), "wbx");
    if (!file && errno != EEXIST) break;
  }
  if (!file)
    return Status::failure("Cannot write beside \"" + path + "\": " + systemReason() + ". Nothing was written.");
  const bool written = !injectedFailure(FileStep::WriteTemporary) &&
                       (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  const bool flushed = written && flushToDisk(file);
  const bool closed = std::fclose(file) == 0;
  std::error_code ec;
  if (!written || !flushed || !closed) {
    const std::string reason = systemReason();
    fs::remove(temporary, ec);
    return Status::failure("Cannot write \"" + path + "\": " + reason + ". The file was left as it was.");
  }
  // Keep the permissions of the file being replaced.
  if (fs::exists(target, ec)) fs::permissions(temporary, fs::status(target, ec).permissions(), ec);
  if (injectedFailure(FileStep::Replace))
    ec = std::error_code(errno, std::generic_category());
  else
    fs::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Status::failure("Cannot replace \"" + path + "\": " + ec.message() + ". The file was left as it was.");
  }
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
  if (const char* appData = std::getenv("APPDATA"); appData && *appData) {
    base = appData;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    base = fs::temp_directory_path();
  }
  return (base / "2K Sports" / "NBA 2K12" / "Saves" / "Backup").string();
}

Status writeBackup(const std::string& folder, const std::string& extension, ByteSpan image,
                   std::chrono::system_clock::time_point when, std::string* writtenPath) {
  const fs::path dir(folder.empty() ? defaultBackupFolder() : folder);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) {
    return Status::failure("Cannot create the backup folder \"" + dir.string() + "\". The save was not made.");
  }
  const fs::path file = dir / (backupStamp(when) + extension);
  if (Status s = writeFileAtomically(file.string(), image); !s) {
    return Status::failure("Cannot write the backup \"" + file.string() + "\": " + s.message());
  }
  if (writtenPath) *writtenPath = file.string();
  return {};
}

}  // namespace container
