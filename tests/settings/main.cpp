// Runs every settings test inside a temporary home folder: the settings file,
// the application data folder and the trash all live there and vanish with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/private_user_registry.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  test_support::PrivateUserRegistry registry;
  if (!registry.valid()) return 2;
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  const QByteArray config = QDir(home.path()).filePath("config").toLocal8Bit();
  const QByteArray data = QDir(home.path()).filePath("data").toLocal8Bit();
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", config);
  qputenv("XDG_DATA_HOME", data);
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(config));
  // The trash is only set up inside an existing data folder.
  if (!QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))) return 2;

  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
