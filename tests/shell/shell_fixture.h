#pragma once
// A main window with a small sample roster open, and a hand that answers
// the next message box the way a user would.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "shell/grid_view.h"
#include "shell/main_window.h"

namespace shell_test {

// Clicks `button` of the next modal message box and notes what it said.
class MessageBoxAnswer {
 public:
  explicit MessageBoxAnswer(QMessageBox::StandardButton button);
  ~MessageBoxAnswer();
  bool seen() const { return seen_; }
  const QString& text() const { return text_; }
  const QString& caption() const { return caption_; }

 private:
  QMessageBox::StandardButton button_;
  bool seen_ = false;
  QString text_;
  QString caption_;
  class QTimer* timer_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString savePath() const { return folder_.filePath(QStringLiteral("ROSTER.ROS")); }
  QByteArray fileBytes() const;
  shell::GridView* view(int page) const { return window_->gridView(page); }
  const views::Grid& grid(int page) const { return window_->book().grid(page); }
  // Makes (row, column) of the grid the view's cursor, as a click does.
  void moveCursor(int page, int row, int column);
  // Edits a cell in place through the view's editor and commits it.
  void typeIntoCell(int page, int row, int column, const QString& text);
  void clickHeader(int page, int column);

  QTemporaryDir folder_;
  std::unique_ptr<shell::MainWindow> window_;
};

}  // namespace shell_test
