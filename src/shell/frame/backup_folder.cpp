/*
 * Asks the settings at each call and keeps no copy here; an empty answer selects the container's
 * default folder.
 */
#include "shell/frame/backup_folder.h"

#include "container/file_io.h"
#include "settings/directory_settings.h"

namespace shell {

QString backupFolder() {
  const std::string chosen = settings::readDirectorySetting("Backup");
  const std::string folder = chosen.empty() ? container::defaultBackupFolder() : chosen;
  return QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size()));
}

}  // namespace shell
