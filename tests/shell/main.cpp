// The GUI tests run inside one QApplication. The game's settings go to a
// folder of their own so that no test reads or changes the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "support/private_user_registry.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  test_support::PrivateUserRegistry registry;
  if (!registry.valid()) return 2;
  QTemporaryDir settingsHome;
  qputenv("XDG_CONFIG_HOME", settingsHome.path().toUtf8());
  qputenv("HOME", settingsHome.path().toUtf8());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
