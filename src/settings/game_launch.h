#pragma once
// Starting the game from the stored "Program" value.
#include <QString>

namespace settings {

enum class LaunchOutcome {
  Started,
  NotFound,     // nothing to start: neither a folder with nba2k12.exe nor a file
  StartFailed,  // the program exists but could not be started
};

// Starts the game found through "Program" (its folder's nba2k12.exe, or the
// stored file) directly, without a shell and without reading the stored text
// as a command line, with the program's own folder as the working folder.
LaunchOutcome launchGame();

// Stores a file dropped on the game picture as "Program", as it is.
void storeDroppedGamePath(const QString& localFile);

}  // namespace settings
