/*
 * Lists the files of a folder that end in the save's extension, dates each by its name or else by
 * its modification time, and sorts them by that time; backupFolder names the folder to list.
 */
#include "shell/backup_list.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "container/file_io.h"
#include "settings/directory_settings.h"

namespace shell {

namespace {

constexpr int kStampLength = 14;

QDateTime timeOf(const QFileInfo& file) {
  const QString name = file.fileName();
  // A name of just 14 characters has no room for an extension, and digits that form no time, such
  // as month 13, fail isValid; both fall through to lastModified.
  if (name.size() > kStampLength) {
    const QDateTime stamped = QDateTime::fromString(name.left(kStampLength), QStringLiteral("yyyyMMddHHmmss"));
    if (stamped.isValid()) return stamped;
  }
  return file.lastModified();
}

}  // namespace

std::vector<BackupFile> backupsOf(const QString& folder, const QString& extension) {
  std::vector<BackupFile> backups;
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo& file : files) {
    // A file named by the extension alone has nothing before it and is left out.
    if (!file.fileName().endsWith(extension, Qt::CaseSensitive) || file.fileName() == extension) continue;
    backups.push_back({file.absoluteFilePath(), timeOf(file), file.size()});
  }
  std::stable_sort(backups.begin(), backups.end(), [](const BackupFile& a, const BackupFile& b) {
    if (a.time != b.time) return a.time > b.time;
    return a.path > b.path;
  });
  return backups;
}

QString backupFolder() {
  const std::string chosen = settings::readDirectorySetting("Backup");
  const std::string folder = chosen.empty() ? container::defaultBackupFolder() : chosen;
  return QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size()));
}

}  // namespace shell
