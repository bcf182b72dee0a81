#pragma once
// A clean slate for every test: no stored settings, a fresh folder to work
// in, message boxes and the folder browser answered by the test, and web
// pages and folders "opened" into a list instead of a browser.
#include <gtest/gtest.h>

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// Stands in for the browser and the file manager.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

class ToolsTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path inside this test's own folder, with native separators.
  QString pathIn(const QString& relative) const;
  // Writes `text` to the file at `path`, creating its folders.
  static void writeFile(const QString& path, const QByteArray& text);

  // Inside the temporary home, beside the trash, so that nothing a test
  // makes or throws away ends up outside it.
  QTemporaryDir folder_{QDir::home().filePath("test-XXXXXX")};
  QStringList messages_;            // every "信息：" message shown
  QStringList confirmations_;       // every yes/no question asked
  bool confirmationAnswer_ = true;  // how the user answers them
  QStringList folderPrompts_;       // every folder browser prompt
  QString folderChoice_;            // what the browser returns ("" = cancel)
  OpenedUrls opened_;
};
