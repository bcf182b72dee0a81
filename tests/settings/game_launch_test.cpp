// The game picture on "主界面": a click starts the game found through
// "Program"; a dropped file becomes "Program".
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>

#include "settings/directory_settings.h"
#include "settings/game_launch.h"
#include "shell/tools/start_page.h"
#include "tools_fixture.h"

namespace {

using settings::LaunchOutcome;
using settings::readSetting;
using settings::writeSetting;

class GameLaunchTest : public ToolsTest {
 protected:
  // A harmless stand-in for the game: a script (on Windows a program) that
  // writes its own name into "started.txt" in the folder it runs in.
  void writeStandIn(const QString& path) {
#if defined(CORVANE_STAND_IN_GAME)
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), path)) << path.toStdString();
#else
    writeFile(path, "#!/bin/sh\necho \"$0\" > started.txt\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
#endif
  }
  // The line the stand-in wrote in `folder`, once it is whole; a busy
  // machine may take a while to start the script, so wait up to 30 seconds.
  static QString startedIn(const QString& folder) {
    const QString path = QDir(folder).filePath("started.txt");
    QElapsedTimer clock;
    clock.start();
    QByteArray text;
    while (clock.elapsed() < 30000) {
      QFile marker(path);
      if (marker.open(QIODevice::ReadOnly)) {
        text = marker.readAll();
        if (text.endsWith('\n')) break;
      }
      QTest::qWait(20);
    }
    return QString::fromLocal8Bit(text).trimmed();
  }
};

TEST_F(GameLaunchTest, StartsTheFoldersGameOrTheStoredFileDirectlyInItsOwnFolder) {
  // A name a shell would split at the blank and the semicolon.
  const QString game = pathIn("NBA 2K12; touch injected");
  writeStandIn(game + QDir::separator() + "nba2k12.exe");
  writeStandIn(pathIn("other/launcher.sh"));
  struct Case {
    QString stored;
    QString startedFolder;
    QString program;
  };
  const Case cases[] = {
      {game, game, "nba2k12.exe"},
      {game + QDir::separator(), game, "nba2k12.exe"},
      {game + QDir::separator() + "nba2k12.exe", game, "nba2k12.exe"},
      {pathIn("other/launcher.sh"), pathIn("other"), "launcher.sh"},
  };
  for (const Case& c : cases) {
    QFile::remove(QDir(c.startedFolder).filePath("started.txt"));
    writeSetting("Program", c.stored);
    ASSERT_EQ(settings::launchGame(), LaunchOutcome::Started) << c.stored.toStdString();
    const QString started = startedIn(c.startedFolder);
    EXPECT_EQ(QFileInfo(started).fileName(), c.program) << c.stored.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(pathIn("injected")));
  EXPECT_FALSE(QFileInfo::exists("injected"));
}

TEST_F(GameLaunchTest, NothingToStartGivesNotFound) {
  writeFile(pathIn("empty game/readme.txt"), "no game here");
  for (const QString& stored : {QString(), pathIn("missing"), pathIn("empty game")}) {
    writeSetting("Program", stored);
    EXPECT_EQ(settings::launchGame(), LaunchOutcome::NotFound) << stored.toStdString();
  }
}

TEST_F(GameLaunchTest, ClickOnThePictureStartsTheGameOrAsksForTheDrop) {
  shell::StartPage page;
  page.show();  // its pictures are made when it is first shown
  auto* picture = page.findChild<shell::GamePicture*>("游戏图片");
  ASSERT_NE(picture, nullptr);

  QTest::mouseClick(picture, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains("nba2k12.exe"));

  const QString game = pathIn("NBA 2K12");
  writeStandIn(game + QDir::separator() + "nba2k12.exe");
  writeSetting("Program", game);
  QTest::mouseClick(picture, Qt::RightButton);
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_EQ(QFileInfo(startedIn(game)).fileName(), "nba2k12.exe");
  EXPECT_EQ(messages_.size(), 1);
}

TEST_F(GameLaunchTest, DroppedFileIsStoredAsTheProgramAndThenStarts) {
  shell::StartPage page;
  page.show();  // its pictures are made when it is first shown
  auto* picture = page.findChild<shell::GamePicture*>("游戏图片");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->acceptDrops());
  const QString executable = pathIn("D/Games/NBA 2K12/nba2k12.exe");
  writeStandIn(executable);

  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(executable)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(picture, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(picture, &drop);

  EXPECT_EQ(readSetting("Program"), executable);
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_EQ(QFileInfo(startedIn(pathIn("D/Games/NBA 2K12"))).fileName(), "nba2k12.exe");
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(GameLaunchTest, ADragWithoutALocalFileIsRefused) {
  shell::GamePicture picture;
  QMimeData mime;
  mime.setText("just text");
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  enter.setAccepted(false);
  QCoreApplication::sendEvent(&picture, &enter);
  EXPECT_FALSE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&picture, &drop);
  EXPECT_EQ(readSetting("Program"), QString());
}

}  // namespace
