#include "settings/directory_settings.h"

#include <QSettings>
#include <QString>

namespace settings {

namespace {
QSettings gameSettings() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "2K Sports", "NBA 2K12"); }
}  // namespace

std::string ReadDirectorySetting(const std::string& name) {
  return gameSettings().value(QString::fromStdString(name)).toString().toStdString();
}

void WriteDirectorySetting(const std::string& name, const std::string& value) {
  gameSettings().setValue(QString::fromStdString(name), QString::fromStdString(value));
}

}  // namespace settings
