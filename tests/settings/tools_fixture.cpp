/*
 * Puts the process-wide hooks for messages, questions, folder choices and URL opening in place
 * before each test and takes them back afterwards. The hooks write into the fixture's own members,
 * so they must be gone before the fixture is destroyed.
 */
#include "tools_fixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "shell/tools/tools_dialogs.h"

void ToolsTest::SetUp() {
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "2K Sports", "NBA 2K12").clear();
  ASSERT_TRUE(folder_.isValid());
  shell::setInformationFunction([this](QWidget*, const QString& text) { messages_.append(text); });
  shell::setConfirmationFunction([this](QWidget*, const QString& text) {
    confirmations_.append(text);
    // Read when the question is asked, so a test can change the answer between two questions.
    return confirmationAnswer_;
  });
  shell::setFolderChooserFunction([this](QWidget*, const QString& prompt, const QString&) {
    folderPrompts_.append(prompt);
    return folderChoice_;
  });
  for (const char* scheme : {"file", "http", "https"}) QDesktopServices::setUrlHandler(scheme, &opened_, "open");
}

void ToolsTest::TearDown() {
  for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  shell::setInformationFunction({});
  shell::setConfirmationFunction({});
  shell::setFolderChooserFunction({});
}

QString ToolsTest::pathIn(const QString& relative) const {
  return QDir::toNativeSeparators(QDir(folder_.path()).filePath(relative));
}

// A failed assertion returns from this helper only; the calling test runs on.
void ToolsTest::writeFile(const QString& path, const QByteArray& text) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}
