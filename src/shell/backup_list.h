#pragma once
// The backups a save left in the backup folder, for "从备份恢复…". Each save
// writes the file as it was under a name of its time (14 digits, then a
// "-n" when that name was taken) and the save's own extension.
#include <QDateTime>
#include <QString>
#include <vector>

namespace shell {

struct BackupFile {
  QString path;
  QDateTime time;  // from the name, else the file's modification time
  qint64 size = 0;
};

// The backups in `folder` whose extension is `extension` (with its dot, in
// the same letter case, as the backups are named), newest first.
std::vector<BackupFile> backupsOf(const QString& folder, const QString& extension);

// The folder a save writes its backup to: the "Backup" setting, or the
// default one.
QString backupFolder();

}  // namespace shell
