#include "settings/recent_files.h"

#include <QDir>
#include <QFileInfo>

#include "settings/directory_settings.h"

namespace settings {

namespace {

constexpr char kValueName[] = "RecentFiles";
// One value holds the list: a line break cannot be part of a Windows path.
constexpr QChar kSeparator = QLatin1Char('\n');

// Compares text only, without the disk: on Windows "C:/Saves/./a" and "c:\saves\A" are the same
// file.
bool sameFile(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
  return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
#else
  return QDir::cleanPath(a) == QDir::cleanPath(b);
#endif
}

}  // namespace

QStringList recentFiles() {
  QStringList paths = readSetting(QString::fromLatin1(kValueName)).split(kSeparator, Qt::SkipEmptyParts);
  if (paths.size() > kRecentFileCount) paths.resize(kRecentFileCount);
  return paths;
}

void rememberRecentFile(const QString& given) {
  if (given.isEmpty() || given.contains(kSeparator)) return;
  // A file named relative to the folder the program started in (corvane
  // SAMPLE.ROS) is kept by its full path: the next start may be elsewhere.
  const QString path =
      QDir::isRelativePath(given) ? QDir::toNativeSeparators(QFileInfo(given).absoluteFilePath()) : given;
  QStringList paths = recentFiles();
  paths.removeIf([&path](const QString& kept) { return sameFile(kept, path); });
  paths.prepend(path);
  if (paths.size() > kRecentFileCount) paths.resize(kRecentFileCount);
  writeSetting(QString::fromLatin1(kValueName), paths.join(kSeparator));
}

}  // namespace settings
