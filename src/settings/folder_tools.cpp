/*
 * Opens a folder in the file manager or empties it through the recycle bin. The functions taking a
 * value name read the setting and hand its path to their path counterparts, which strip one
 * trailing separator, tell file, folder and missing path apart, and answer with a FolderOutcome.
 */
#include "settings/folder_tools.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "settings/directory_settings.h"

namespace settings {

QString storedFolder(const QString& valueName) { return withoutTrailingSeparator(readSetting(valueName)); }

bool createFolderPath(const QString& folder) {
  if (folder.isEmpty() || QDir::isRelativePath(folder)) return false;
  return QDir().mkpath(folder);
}

FolderOutcome openFolder(const QString& valueName) { return openFolderPath(storedFolder(valueName)); }

FolderOutcome openFolderPath(const QString& chosen) {
  QString folder = withoutTrailingSeparator(chosen);
  if (folder.isEmpty()) return FolderOutcome::EmptyValue;
  const QFileInfo info(folder);
  if (info.isFile()) {
    // For a file, absolutePath is its parent: C:/Game/nba2k12.exe gives C:/Game.
    folder = info.absolutePath();
  } else if (!info.isDir()) {
    // When the folder cannot be made the file manager reports it missing.
    createFolderPath(folder);
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
  return FolderOutcome::Done;
}

FolderOutcome clearFolder(const QString& valueName, const std::function<bool(const QString& folder)>& confirm) {
  return clearFolderPath(storedFolder(valueName), confirm);
}

FolderOutcome clearFolderPath(const QString& chosen, const std::function<bool(const QString& folder)>& confirm) {
  const QString folder = withoutTrailingSeparator(chosen);
  if (folder.isEmpty()) return FolderOutcome::EmptyValue;
  const QFileInfo info(folder);
  // Tested before isDir, which is false for a file too and would send it down the missing-folder
  // branch.
  if (info.isFile()) return FolderOutcome::NotAFolder;
  if (!info.isDir()) {
    createFolderPath(folder);
    return FolderOutcome::Done;
  }
  if (!confirm(folder)) return FolderOutcome::Declined;
  if (!QFile::moveToTrash(folder)) return FolderOutcome::TrashFailed;
  // The move takes the folder itself away, so it is made again only after the move succeeded.
  createFolderPath(folder);
  return FolderOutcome::Done;
}

}  // namespace settings
