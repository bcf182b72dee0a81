#pragma once
// A main window with a small sample roster open, and a hand that answers
// the next message box the way a user would.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "shell/edit_commands.h"
#include "shell/grid_view.h"
#include "shell/main_window.h"
#include "shell/view_commands.h"

namespace shell_test {

// One press in a message box: a standard button, or a button by its text.
struct Reply {
  Reply(QMessageBox::StandardButton standard) : button(standard) {}
  Reply(QString buttonText) : text(std::move(buttonText)) {}
  QMessageBox::StandardButton button = QMessageBox::NoButton;
  QString text;
};

// Answers the next modal message boxes, one reply each in turn, and notes
// what each said; any box after the last reply is noted and dismissed.
class MessageBoxAnswer {
 public:
  explicit MessageBoxAnswer(Reply reply) : MessageBoxAnswer(QList{std::move(reply)}) {}
  explicit MessageBoxAnswer(QList<Reply> replies);
  ~MessageBoxAnswer();
  bool seen() const { return !texts_.isEmpty(); }
  int count() const { return static_cast<int>(texts_.size()); }
  const QString& text() const { return texts_.front(); }
  const QString& caption() const { return captions_.front(); }
  const QStringList& texts() const { return texts_; }
  const QStringList& captions() const { return captions_; }
  // What each box holds behind its "详细信息" button ("" for none).
  const QStringList& detailedTexts() const { return detailedTexts_; }
  // The text of each button pressed, e.g. "&Yes" or "是(&Y)".
  const QStringList& buttonTexts() const { return buttonTexts_; }

 private:
  QList<Reply> replies_;
  QStringList texts_;
  QStringList captions_;
  QStringList detailedTexts_;
  QStringList buttonTexts_;
  class QTimer* timer_;
};

// Open and save-as paths come from the test instead of a dialog.
class ScriptedDialogs : public shell::FileDialogs {
 public:
  explicit ScriptedDialogs(QString path) : path_(std::move(path)) {}
  std::optional<QString> chooseOpenPath(QWidget*) override { return path_; }
  std::optional<QString> chooseComparePath(QWidget*, const QString&) override { return path_; }
  std::optional<QString> chooseSaveAsPath(QWidget*, container::SaveKind, const QString&) override { return path_; }

 private:
  QString path_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString savePath() const { return folder_.filePath(QStringLiteral("ROSTER.ROS")); }
  // The save's path as the window shows it: with the system's separators.
  QString shownSavePath() const { return QDir::toNativeSeparators(savePath()); }
  QByteArray fileBytes() const;
  shell::GridView* view(int page) const { return window_->gridView(page); }
  const views::Grid& grid(int page) const { return window_->book().grid(page); }
  // Makes (row, column) of the grid the view's cursor, as a click does.
  void moveCursor(int page, int row, int column);
  // Edits a cell in place through the view's editor and commits it.
  void typeIntoCell(int page, int row, int column, const QString& text);
  void clickHeader(int page, int column);
  // Drags a file over the window and drops it: true when the window took it.
  bool dropFile(const QString& path);

  QTemporaryDir folder_;
  std::unique_ptr<shell::MainWindow> window_;
};

}  // namespace shell_test
