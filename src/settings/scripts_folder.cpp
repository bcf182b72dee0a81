/*
 * Keeps one folder path as a string setting, written as given and read again at every call.
 */
#include "settings/scripts_folder.h"

#include "settings/directory_settings.h"

namespace settings {

namespace {
constexpr char kValueName[] = "ScriptsFolder";
}

QString scriptsFolder() { return readSetting(QString::fromLatin1(kValueName)); }

void setScriptsFolder(const QString& folder) { writeSetting(QString::fromLatin1(kValueName), folder); }

}  // namespace settings
