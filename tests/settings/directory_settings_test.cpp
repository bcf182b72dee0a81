// Folder values may or may not end with a separator; readers take one off,
// never from a root.
#include <gtest/gtest.h>

#include <QDir>

#include "settings/directory_settings.h"

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

TEST(FolderValues, OneTrailingSeparatorComesOffButARootKeepsIt) {
  const std::pair<QString, QString> cases[] = {
      {native("/G/Saves/"), native("/G/Saves")},   {native("/G/Saves"), native("/G/Saves")},
      {native("/G/Saves//"), native("/G/Saves/")}, {native("/"), native("/")},
      {"C:" + native("/"), "C:" + native("/")},    {"", ""},
  };
  for (const auto& [stored, expected] : cases)
    EXPECT_EQ(settings::withoutTrailingSeparator(stored), expected) << stored.toStdString();
}

}  // namespace
