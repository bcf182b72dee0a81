#pragma once
// Where a save's backups go: the file commands write and list them there,
// and the folder menu opens and empties the same folder.
#include <QString>

namespace shell {

// The folder a save writes its backup to: the "Backup" setting, or the
// default one.
QString backupFolder();

}  // namespace shell
