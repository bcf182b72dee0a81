/*
 * Drives a real main window through Qt events, much as a user would. SetUp writes a sample save
 * into a temporary folder, points the backup setting there and opens the save; the helpers then
 * work on that window, turning page, row and column numbers that start at 1 into Qt indexes that
 * start at 0. MessageBoxAnswer polls on a timer, so it can answer a modal box while the call that
 * opened it is still waiting.
 */
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "sample/sample_save.h"
#include "settings/directory_settings.h"
#include "workbook/grid_backdoor.h"

namespace shell_test {

MessageBoxAnswer::MessageBoxAnswer(QList<Reply> replies) : replies_(std::move(replies)), timer_(new QTimer) {
  timer_->setInterval(10);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box just answered is hidden but may still be the active one.
    if (!box || !box->isVisible()) return;
    texts_ << box->text();
    captions_ << box->windowTitle();
    detailedTexts_ << box->detailedText();
    // A box nobody expected is noted and dismissed, so that the test fails
    // instead of waiting for ever.
    if (replies_.isEmpty()) {
      box->reject();
      return;
    }
    const Reply reply = replies_.takeFirst();
    // A reply with text needs a button whose label matches exactly, "&" included; without text the
    // standard button is looked up. buttonTexts_ grows only on a press, so it can be shorter than
    // texts_.
    QAbstractButton* pressed = reply.text.isEmpty() ? box->button(reply.button) : nullptr;
    for (QAbstractButton* b : box->buttons()) {
      if (!reply.text.isEmpty() && b->text() == reply.text) pressed = b;
    }
    if (pressed) {
      buttonTexts_ << pressed->text();
      pressed->click();
    }
  });
  timer_->start();
}

// Deleting the timer ends the polling and drops the lambda that holds this; boxes opened later get
// no answer from here.
MessageBoxAnswer::~MessageBoxAnswer() { delete timer_; }

void ShellTest::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  sample::SampleOptions options;
  options.kind = container::SaveKind::Roster;
  options.scale = sample::Scale::Small;
  ASSERT_TRUE(sample::writeSampleFile(savePath().toStdString(), options).ok());
  settings::writeDirectorySetting("Backup", folder_.filePath(QStringLiteral("backup")).toStdString());
  // Every test starts from the widths the program sets itself.
  settings::gameSettings().remove(QStringLiteral("ColumnWidths"));
  settings::gameSettings().remove(QStringLiteral("PlayerCard"));
  window_ = std::make_unique<shell::MainWindow>();
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  ASSERT_TRUE(window_->openPath(savePath()));
}

void ShellTest::TearDown() {
  // GoogleTest runs TearDown even when an assertion in SetUp failed, so the window may not exist
  // yet.
  if (window_) {
    workbook::GridBackdoor::markSaved(window_->book());
    window_.reset();
  }
}

QByteArray ShellTest::fileBytes() const {
  QFile file(savePath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void ShellTest::moveCursor(int page, int row, int column) {
  window_->tablePages()->setCurrentIndex(page - 1);
  shell::GridView* v = view(page);
  v->setFocus();
  v->setCurrentIndex(v->model()->index(row - 1, column - 1));
}

void ShellTest::typeIntoCell(int page, int row, int column, const QString& text) {
  moveCursor(page, row, column);
  shell::GridView* v = view(page);
  const QModelIndex index = v->model()->index(row - 1, column - 1);
  v->scrollTo(index);
  v->edit(index);
  QLineEdit* editor = nullptr;
  // Cells of frozen columns are edited in the view that keeps them in sight.
  for (QLineEdit* candidate : v->findChildren<QLineEdit*>()) {
    if (candidate->isVisible()) editor = candidate;
  }
  ASSERT_NE(editor, nullptr) << "no in-place editor opened";
  // Selecting everything makes the typed text replace the old content instead of joining it.
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits the editor's text on the next turn of the loop.
  QCoreApplication::processEvents();
}

void ShellTest::clickHeader(int page, int column) {
  window_->tablePages()->setCurrentIndex(page - 1);
  shell::GridView* v = view(page);
  if (column == 0) {
    QHeaderView* rows = v->verticalHeader();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      QPoint(rows->width() / 2, rows->sectionViewportPosition(0) + 5));
    return;
  }
  v->scrollTo(v->model()->index(0, column - 1));
  QHeaderView* header = v->horizontalHeader();
  const int section = column - 1;
  // The middle keeps clear of the title's edges, where a press can resize the column: a section at
  // 200 that is 80 wide is clicked at 240.
  const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

bool ShellTest::dropFile(const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &enter);
  // A refused drag enter ends the attempt, and no drop is sent. sendEvent returns only after
  // delivery, so the data on the stack outlives both events.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &drop);
  return drop.isAccepted();
}

}  // namespace shell_test
