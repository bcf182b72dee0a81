#pragma once
// Whole-file reads and safe writes, and the backup copy taken before every
// save.
#include <chrono>
#include <string>

#include "container/codec.h"
#include "container/status.h"

namespace container {

// Reads a whole file that must also be writable (a save is written back in
// place, so a read-only or locked file is refused at Open).
Status readSaveFile(const std::string& path, Bytes& out);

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

}  // namespace container
