#pragma once
// The files opened last, newest first, kept beside the other settings so
// that "最近打开" survives a restart.
#include <QString>
#include <QStringList>

namespace settings {

inline constexpr int kRecentFileCount = 10;

// The kept paths, newest first; at most kRecentFileCount.
QStringList recentFiles();
// Puts `path` first, dropping an older entry of the same file and the
// oldest beyond kRecentFileCount.
void rememberRecentFile(const QString& path);

}  // namespace settings
