#pragma once
// Whole-file reads and safe writes, and the backup copy taken before every
// save.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "container/codec.h"
#include "container/status.h"

namespace container {

// What is noted of a file at Open and after each save, to tell later whether
// something else (the game, another editor) has written it since.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedTicks = 0;  // the file system's modification time
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the file a path names (a link is followed); nothing when
// there is no such file.
std::optional<FileStamp> fileStampOf(const std::string& path);

enum class OpenAccess {
  // Asks for write access too, and settles for reading when the file may not
  // be written (a read-only file, a read-only medium).
  WriteIfAllowed,
  // Never asks for write access: for looking at a save.
  ReadOnly,
};

// Reads a whole file. With WriteIfAllowed, *writable (when given) tells
// whether write access was granted; with ReadOnly it is false.
Status readSaveFile(const std::string& path, Bytes& out, OpenAccess access = OpenAccess::ReadOnly,
                    bool* writable = nullptr);

// Writes through a temporary file beside the target, flushed and then
// renamed over it: a failure never leaves a half-written save.
Status writeFileAtomically(const std::string& path, ByteSpan bytes);

// The local time as 14 digits: year, month, day, hour, minute, second.
std::string backupStamp(std::chrono::system_clock::time_point when);

// The default backup folder: the platform's application data folder
// followed by "2K Sports/NBA 2K12/Saves/Backup".
std::string defaultBackupFolder();

// Copies the image, as it stands in memory, to folder/<stamp><extension>,
// creating the folder when missing; an existing file of that name is
// replaced. Returns the path written.
Status writeBackup(const std::string& folder, const std::string& extension, ByteSpan image,
                   std::chrono::system_clock::time_point when, std::string* writtenPath = nullptr);

// The steps of reading and saving where a test can make the system fail, to
// show that every failure leaves nothing behind (also when the tests run as
// root, where permissions stop nothing).
enum class FileStep { OpenForWriting, CreateTemporary, WriteTemporary, CreateBackup, WriteBackup, Replace };
// Every later pass through the step fails with the error number given
// (an errno value); 0 lets the step work again.
void injectFileFailure(FileStep step, int errorNumber);
// Injects a failure for the life of the object.
class ScopedFileFailure {
 public:
  ScopedFileFailure(FileStep step, int errorNumber) : step_(step) { injectFileFailure(step, errorNumber); }
  ~ScopedFileFailure() { injectFileFailure(step_, 0); }
  ScopedFileFailure(const ScopedFileFailure&) = delete;
  ScopedFileFailure& operator=(const ScopedFileFailure&) = delete;

 private:
  FileStep step_;
};

}  // namespace container
