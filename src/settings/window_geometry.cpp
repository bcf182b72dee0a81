/*
 * Keeps the geometry bytes in the game's QSettings directly, since readSetting and writeSetting
 * deal in QString; a missing value converts to an empty array.
 */
#include "settings/window_geometry.h"

#include "settings/directory_settings.h"

namespace settings {

namespace {
constexpr char kValueName[] = "WindowGeometry";
}  // namespace

QByteArray storedWindowGeometry() { return gameSettings().value(QLatin1String(kValueName)).toByteArray(); }

void storeWindowGeometry(const QByteArray& geometry) { gameSettings().setValue(QLatin1String(kValueName), geometry); }

}  // namespace settings
