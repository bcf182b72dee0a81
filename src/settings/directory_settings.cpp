/*
 * Reads and writes the game's directory settings and works out the folders and the executable they
 * refer to. Each access opens a fresh settings object through gameSettings, so no value is held
 * here between calls. The std::string functions only convert and pass on to the QString ones. The
 * folder lists are built from the path passed in and are returned without being stored or checked
 * on disk.
 */
#include "settings/directory_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace settings {

// QSettings cannot be copied; returning the temporary directly works because C++17 constructs it
// in the caller's place.
QSettings gameSettings() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "2K Sports", "NBA 2K12"); }

namespace {

QString joined(const QString& folder, const QStringList& parts, bool trailingSeparator) {
  // The separator is added only when missing, so a folder given with or without one yields the
  // same path.
  QString path = withTrailingSeparator(folder) + parts.join(QDir::separator());
  return trailingSeparator ? withTrailingSeparator(path) : path;
}
}  // namespace

std::string readDirectorySetting(const std::string& name) {
  return readSetting(QString::fromStdString(name)).toStdString();
}

void writeDirectorySetting(const std::string& name, const std::string& value) {
  writeSetting(QString::fromStdString(name), QString::fromStdString(value));
}

QString readSetting(const QString& name) { return gameSettings().value(name).toString(); }

void writeSetting(const QString& name, const QString& value) { gameSettings().setValue(name, value); }

bool endsWithSeparator(const QString& path) {
  return path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
}

QString withTrailingSeparator(const QString& path) { return endsWithSeparator(path) ? path : path + QDir::separator(); }

QString withoutTrailingSeparator(const QString& path) {
  if (!endsWithSeparator(path)) return path;
  // One separator at most is removed, so a path ending in two still ends in one.
  const QString shorter = path.chopped(1);
  // A root keeps its separator: "C:" alone names the drive's current folder
  // and "" names nothing.
  const bool root = shorter.isEmpty() || (shorter.size() == 2 && shorter[1] == QLatin1Char(':'));
  return root ? path : shorter;
}

QString applicationDataFolder() {
#ifdef Q_OS_WIN
  QString folder = qEnvironmentVariable("APPDATA");
#else
  QString folder;
#endif
  // Covers an unset or empty APPDATA on Windows, and is the regular source on other platforms.
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return withTrailingSeparator(QDir::toNativeSeparators(folder));
}

QList<FolderAssignment> applicationDataFolders(const QString& applicationData) {
  const QStringList game{"2K Sports", "NBA 2K12"};
  // The value name and the folder name may differ in case, as with "CaChe" and "Cache", so neither
  // can be derived from the other.
  return {
      {"Saves", joined(applicationData, game + QStringList{"Saves"}, true)},
      {"CaChe", joined(applicationData, game + QStringList{"Cache"}, true)},
      {"shoes", joined(applicationData, game + QStringList{"shoes"}, true)},
      {"Online Data", joined(applicationData, game + QStringList{"Online Data"}, true)},
      {"Backup", joined(applicationData, game + QStringList{"Saves", "Backup"}, false)},
  };
}

QList<FolderAssignment> gameDataFolders(const QString& gameFolderPath) {
  return {
      {"Saves", joined(gameFolderPath, {"Game Datas", "Saves"}, false)},
      {"CaChe", joined(gameFolderPath, {"Game Datas", "Cache"}, false)},
      {"shoes", joined(gameFolderPath, {"Game Datas", "shoes"}, false)},
      {"Online Data", joined(gameFolderPath, {"Game Datas", "Online Data"}, false)},
      {"Backup", joined(gameFolderPath, {"Game Datas", "Saves", "Backup"}, false)},
  };
}

QString gameFolder(const QString& storedProgram) {
  if (storedProgram.isEmpty()) return {};
  const QFileInfo stored(storedProgram);
  if (stored.isFile()) return QDir::toNativeSeparators(stored.absolutePath());
  // Anything that is not an existing file counts as a folder and comes back unchanged, even if it
  // does not exist.
  return storedProgram;
}

QString gameExecutable(const QString& storedProgram) {
  if (storedProgram.isEmpty()) return {};
  const QFileInfo stored(storedProgram);
  if (stored.isFile()) return stored.absoluteFilePath();
  if (stored.isDir()) {
    // A stored folder counts only if it holds the executable; otherwise the result is empty,
    // whereas gameFolder would still return the folder.
    const QFileInfo executable(QDir(storedProgram), QString::fromLatin1(kGameExecutable));
    if (executable.isFile()) return executable.absoluteFilePath();
  }
  return {};
}

}  // namespace settings
