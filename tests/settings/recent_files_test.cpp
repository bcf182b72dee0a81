// "最近打开" keeps the last ten files, newest first, each once.
#include <gtest/gtest.h>

#include <QDir>

#include "settings/directory_settings.h"
#include "settings/recent_files.h"

namespace {

// Twelve files leave 12 down to 3. Remembering 5 again moves it to the front instead of adding an
// eleventh entry, so 3 stays in the list.
TEST(RecentFiles, NewestFirstEachOnceAtMostTen) {
  // The tests of this program share one settings file, so the list is emptied first.
  settings::writeSetting(QStringLiteral("RecentFiles"), QString());
  EXPECT_TRUE(settings::recentFiles().isEmpty());
  for (int n = 1; n <= 12; ++n) settings::rememberRecentFile(QStringLiteral("/saves/%1.ROS").arg(n));
  settings::rememberRecentFile(QStringLiteral("/saves/5.ROS"));
  const QStringList expected{"/saves/5.ROS", "/saves/12.ROS", "/saves/11.ROS", "/saves/10.ROS", "/saves/9.ROS",
                             "/saves/8.ROS", "/saves/7.ROS",  "/saves/6.ROS",  "/saves/4.ROS",  "/saves/3.ROS"};
  EXPECT_EQ(settings::recentFiles(), expected);
  // A path that cannot be stored in the list is not remembered.
  settings::rememberRecentFile(QStringLiteral("/saves/a\nb.ROS"));
  // The refused path, with its line break, has neither joined the list nor pushed out the oldest
  // entry.
  EXPECT_EQ(settings::recentFiles(), expected);
}

// The path is completed with the current folder at the time of remembering, and its separators
// become the platform's.
TEST(RecentFiles, AFileNamedRelativeToTheStartFolderIsKeptByItsFullPath) {
  settings::writeSetting(QStringLiteral("RecentFiles"), QString());
  settings::rememberRecentFile(QStringLiteral("demo/SAMPLE.ROS"));
  EXPECT_EQ(settings::recentFiles(),
            QStringList{QDir::toNativeSeparators(QDir::current().filePath("demo/SAMPLE.ROS"))});
}

}  // namespace
