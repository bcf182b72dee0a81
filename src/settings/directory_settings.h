#pragma once
// The game's directory settings: string values under the game's own key
// ("Software\2K Sports\NBA 2K12" of the current user on Windows, the
// platform's settings file elsewhere), read at every use, never cached.
#include <QSettings>
#include <QString>
#include <QStringList>

#include <string>

namespace settings {

// The value of "Program", "Saves", "CaChe", "shoes", "Online Data",
// "Backup", "Test", ...; empty when missing.
std::string readDirectorySetting(const std::string& name);
void writeDirectorySetting(const std::string& name, const std::string& value);

// The game's key itself, for values that are more than one string.
QSettings gameSettings();

QString readSetting(const QString& name);
void writeSetting(const QString& name, const QString& value);

// The six value names in the order of the settings window's rows. The
// spelling ("CaChe", "shoes") is the game's own and must not be changed.
inline const QStringList& directoryValueNames() {
  static const QStringList names{QStringLiteral("Program"), QStringLiteral("Saves"),       QStringLiteral("CaChe"),
                                 QStringLiteral("shoes"),   QStringLiteral("Online Data"), QStringLiteral("Backup")};
  return names;
}

// The game's executable, looked for in the game folder.
inline constexpr char kGameExecutable[] = "nba2k12.exe";

// True when `path` ends with a folder separator ('\' or '/' on Windows,
// '/' elsewhere).
bool endsWithSeparator(const QString& path);
// `path` with one trailing separator added when it has none.
QString withTrailingSeparator(const QString& path);
// `path` with one trailing separator removed when it has one, except for a
// root ("/", "C:\").
QString withoutTrailingSeparator(const QString& path);

// The current user's roaming application data folder (%APPDATA% on
// Windows), always with a trailing separator.
QString applicationDataFolder();

// A value name and the folder it is to hold.
struct FolderAssignment {
  QString valueName;
  QString folder;
};

// The game's own default folders under the application data folder, for
// every value but "Program". The backup folder has no trailing separator,
// the four others have one.
QList<FolderAssignment> applicationDataFolders(const QString& applicationData);

// The folders inside the game folder ("Game Datas\..."), none ending with a
// separator. `gameFolder` may or may not end with a separator.
QList<FolderAssignment> gameDataFolders(const QString& gameFolder);

// "Program" holds either the game folder or, after a drop on the game
// picture, the path of the game's executable; both readings are accepted.
// The game folder: the stored folder, or the folder of a stored file.
QString gameFolder(const QString& storedProgram);
// The program to start: a stored folder's nba2k12.exe, or the stored file.
// Empty when neither exists.
QString gameExecutable(const QString& storedProgram);

}  // namespace settings
