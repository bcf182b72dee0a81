#pragma once
// The backups a save left in the backup folder, for "从备份恢复…", named as
// container/backup_name tells.
#include <QDateTime>
#include <QString>
#include <vector>

namespace shell {

struct BackupFile {
  QString path;
  QDateTime time;  // from the name, else the file's modification time
  qint64 size = 0;
  int number = 0;  // its place among the backups of one second; 0: not named by a save
};

// The backups in `folder` whose extension is `extension` (with its dot, in
// the same letter case, as the backups are named), newest first.
std::vector<BackupFile> backupsOf(const QString& folder, const QString& extension);

}  // namespace shell
