#pragma once
// What went wrong, as a value: a kind and the facts that go with it. The
// desktop program words it in the language of its interface, saying first
// what the user can do; the command line prints englishText(), the same
// sentences in English that it always printed.
#include <cstdint>
#include <optional>
#include <string>

#include "container/table_directory.h"

namespace container {

enum class ErrorKind : std::uint8_t {
  None,
  // Opening: the file itself.
  UnknownExtension,      // file (its name), extension
  IsFolder,              // file
  CannotOpen,            // file, reason
  CannotOpenForReading,  // file, reason
  NotOrdinaryFile,       // file, reason
  CannotRead,            // file, reason
  // Opening: tables that do not fit. `file` is the save's name once the
  // workbook knows it.
  NoTables,             // extension
  TooShort,             // size (of the file), limit (where the header ends), extension
  SlotOutsideFile,      // slot, table (none: the table after slot - 12), offset (its target), size (of the file)
  TableBeforeSlotEnd,   // slot, offset (its start), table (the next one), otherOffset (where that starts)
  NegativeSize,         // table, offset (its start), otherOffset (the next table's start)
  TableInHeader,        // table, offset (its start), otherOffset (its end), limit (where the header ends)
  PointerListTooShort,  // table, size
  OverCapacity,         // table, size (its records), limit (the capacity)
  // Saving.
  NotOpen,
  ReadOnly,            // file
  TextAreaFull,        // size (bytes needed), limit (bytes free)
  PointerListResized,  // size (rebuilt), limit (as loaded)
  RebuiltTablesMoved,  // table (the first found elsewhere in the rebuilt image), slot
  BackupFolder,        // file (the folder)
  BackupWrite,         // file (the backup), reason
  TargetIsFolder,      // file
  CannotWriteBeside,   // file, reason
  CannotWrite,         // file, reason
  FileInUse,           // file
  CannotReplace,       // file, reason
  // Locking a save for the command line's read-write span.
  CannotOpenToLock,  // file, reason
  CannotLock,        // file, reason
  LockTimeout,       // file, limit (milliseconds waited)
  // The user stopped an open before it ended; the open file stays.
  OpenCancelled,  // file
  // Anything else: `text` says it all, in English.
  Other,
};

inline constexpr ErrorKind kLastErrorKind = ErrorKind::Other;

struct Error {
  ErrorKind kind = ErrorKind::None;
  std::string file{};       // the save, backup or folder concerned
  std::string reason{};     // the operating system's own words
  std::string extension{};  // of the save, with its dot
  std::optional<TableId> table{};
  std::uint32_t slot = 0;        // a header slot
  std::int64_t offset = 0;       // a byte position
  std::int64_t otherOffset = 0;  // a second byte position
  std::uint64_t size = 0;        // a size or count found
  std::uint64_t limit = 0;       // what it may be
  std::string text{};            // ErrorKind::Other
};

// Whether the kind says the file's tables do not fit.
bool isLayoutError(ErrorKind kind);
// The English sentence of an error, as the command line prints it.
std::string englishText(const Error& error);
// How the core names a table in English messages: "\"球员\" (players)".
std::string englishTableName(std::optional<TableId> table, std::uint32_t slot);

}  // namespace container
