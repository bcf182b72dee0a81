#pragma once
// Opening and emptying the game's folders named by the directory settings.
// Each call reads its value at the moment it runs.
#include <QString>

#include <functional>

namespace settings {

enum class FolderOutcome {
  Done,         // opened, emptied or created
  EmptyValue,   // the value is not set: the caller shows its message
  Declined,     // the user said no to emptying the folder
  NotAFolder,   // the value names a file, which is never emptied
  TrashFailed,  // the folder could not be moved to the recycle bin
};

// The stored value with one trailing separator removed.
QString storedFolder(const QString& valueName);

// Creates `folder` and every missing folder above it. A relative path is
// refused: it would land wherever the program happens to run.
bool createFolderPath(const QString& folder);

// Opens the folder of `valueName` in the platform's file manager, creating
// it first when it is missing. A value naming a file opens the file's folder.
FolderOutcome openFolder(const QString& valueName);
// The same for a folder the caller found (a value's default when unset).
FolderOutcome openFolderPath(const QString& folder);

// Empties the folder of `valueName`: after `confirm(folder)` agrees, moves it
// with everything in it to the recycle bin and creates it again, empty. A
// missing folder is created; nothing is moved.
FolderOutcome clearFolder(const QString& valueName, const std::function<bool(const QString& folder)>& confirm);
FolderOutcome clearFolderPath(const QString& folder, const std::function<bool(const QString& folder)>& confirm);

}  // namespace settings
