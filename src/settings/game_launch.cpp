/*
 * Launches the program that gameExecutable finds for the "Program" setting, detached so that it
 * keeps running after this process ends; an empty result returns before a start is tried.
 */
#include "settings/game_launch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "settings/directory_settings.h"

namespace settings {

LaunchOutcome launchGame() {
  const QString program = gameExecutable(readSetting("Program"));
  if (program.isEmpty()) return LaunchOutcome::NotFound;
  const bool started = QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
  return started ? LaunchOutcome::Started : LaunchOutcome::StartFailed;
}

void storeDroppedGamePath(const QString& localFile) { writeSetting("Program", QDir::toNativeSeparators(localFile)); }

}  // namespace settings
