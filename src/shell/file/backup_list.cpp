#include "shell/file/backup_list.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "container/backup_name.h"

namespace shell {

namespace {

// A backup's time and place among the backups of its second, from its
// name as the save wrote it; a file named otherwise goes by its
// modification time.
BackupFile backupOf(const QFileInfo& file, const std::string& extension) {
  BackupFile backup{file.absoluteFilePath(), file.lastModified(), file.size(), 0};
  if (const auto stamp = container::parseBackupName(file.fileName().toStdString(), extension)) {
    backup.time =
        QDateTime(QDate(stamp->year, stamp->month, stamp->day), QTime(stamp->hour, stamp->minute, stamp->second));
    backup.number = stamp->number;
  }
  return backup;
}

}  // namespace

std::vector<BackupFile> backupsOf(const QString& folder, const QString& extension) {
  std::vector<BackupFile> backups;
  const std::string suffix = extension.toStdString();
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo& file : files) {
    if (!file.fileName().endsWith(extension, Qt::CaseSensitive) || file.fileName() == extension) continue;
    backups.push_back(backupOf(file, suffix));
  }
  // Of one second's backups the later ones carry the larger number ("-10"
  // after "-9").
  std::stable_sort(backups.begin(), backups.end(), [](const BackupFile& a, const BackupFile& b) {
    if (a.time != b.time) return a.time > b.time;
    if (a.number != b.number) return a.number > b.number;
    return a.path > b.path;
  });
  return backups;
}

}  // namespace shell
