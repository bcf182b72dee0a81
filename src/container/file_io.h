#pragma once
// Every read and write of a save file on disk: whole-file reads, the save
// that replaces a file without ever tearing it, and the backup copy taken
// before each save. Paths are UTF-8; the system calls behind them are in
// native_file, nowhere else.
#include <chrono>
#include <cstdint>
#include <functional>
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

// The copy of a file as it stood before a save.
struct BackupRequest {
  std::string folder;     // empty: defaultBackupFolder()
  std::string extension;  // dot included, in the letter case the file has it
  ByteSpan image;
  std::chrono::system_clock::time_point when;
};

enum class ReplaceStep { Done, Write, Backup, Replace };

struct [[nodiscard]] ReplaceResult {
  Status status;
  ReplaceStep failedAt = ReplaceStep::Done;
  std::string backupPath;  // the backup written, if any
  bool ok() const { return status.ok(); }
};

// Saves bytes to path in the order that can lose nothing: the bytes go to a
// temporary file beside the target and are flushed to disk; then the backup,
// when one is asked for, is written under a name no other file has; then the
// temporary file is renamed over the target. The backup holds the target's
// bytes as they are on disk when the target exists (`image` otherwise). A
// symbolic link is followed (the link stays, its target is replaced); the
// new file keeps the old one's permission bits, and its owner and group
// where the process may set them. A target that is neither a regular file
// nor a new path (a device, a FIFO, /dev/stdout) is refused. A failure at
// any step removes the temporary file, the backup and any folder made for
// it: the target and the backup folder are as they were. Temporary files of
// earlier saves of the same target whose writer is gone are removed.
ReplaceResult replaceFile(const std::string& path, ByteSpan bytes, const BackupRequest* backup = nullptr);

// replaceFile without a backup.
Status writeFileAtomically(const std::string& path, ByteSpan bytes);

// A text the user sends somewhere (an exported table): to a regular file or
// a new path as writeFileAtomically writes it; to anything else (a device,
// a FIFO, /dev/stdout redirected by the shell) written through where it
// stands, after what it holds, never replaced.
Status writeTextOutput(const std::string& path, ByteSpan bytes);

// The default backup folder: the platform's application data folder
// followed by "2K Sports/NBA 2K12/Saves/Backup".
std::string defaultBackupFolder();

// Writes the image to folder/<stamp><extension> (container/backup_name),
// creating the folder when
// missing. The copy is written whole under a temporary name and renamed into
// place only then. A name already taken is never replaced: the next free
// one of <stamp>-2<extension>, <stamp>-3<extension>, … is used, taken by a
// rename that refuses to replace so that two saves at once cannot pick the
// same one. A backup made by replaceFile keeps the mode of the file it
// copies, never wider; one made here is private to the user.
Status writeBackup(const std::string& folder, const std::string& extension, ByteSpan image,
                   std::chrono::system_clock::time_point when, std::string* writtenPath = nullptr);

// Removes what an unfinished save has made so far (its temporary file, its
// backup). Safe to call from a signal handler: a save stopped by SIGINT or
// SIGTERM leaves nothing behind.
void removeUnfinishedSaveFiles() noexcept;

// The steps of reading and saving where a test can make the system fail, to
// show that every failure leaves nothing behind (also when the tests run as
// root, where permissions stop nothing).
// MarkNewFile comes between creating a temporary file or a backup and
// noting it as one to remove on a stop. OpenForWriting is also asked of an
// existing file a save would replace.
enum class FileStep {
  OpenForWriting,
  CreateTemporary,
  MarkNewFile,
  WriteTemporary,
  CreateBackup,
  WriteBackup,
  Replace
};
// Called before each step: a nonzero return (an errno value) makes the step
// fail with that error. An empty hook removes it.
void setFileStepHook(std::function<int(FileStep)> hook);
// Makes one step fail for the life of the object.
class ScopedFileFailure {
 public:
  ScopedFileFailure(FileStep step, int errorNumber) {
    setFileStepHook([step, errorNumber](FileStep at) { return at == step ? errorNumber : 0; });
  }
  ~ScopedFileFailure() { setFileStepHook({}); }
  ScopedFileFailure(const ScopedFileFailure&) = delete;
  ScopedFileFailure& operator=(const ScopedFileFailure&) = delete;
};

}  // namespace container
