#include "shell/file/file_session.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>

#include "settings/recent_files.h"
#include "shell/frame/edit_history.h"
#include "shell/frame/first_frame.h"
#include "shell/frame/message_boxes.h"
#include "shell/frame/window_status.h"
#include "shell/texts/error_texts.h"
#include "shell/texts/ui_text.h"

namespace shell {

FileSession::FileSession(workbook::Workbook& book, EditHistory& history, WindowStatus& status, QWidget* window)
    : FileSignals(window), book_(book), history_(history), status_(status), window_(window), files_(book, window) {
  connect(&history_, &EditHistory::stateChanged, this, &FileSession::showFileState);
  // A logout asks the same question before the session ends the program.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &FileSession::settleForSessionEnd);
}

bool FileSession::openPath(const QString& path) { return openFile(path, false); }

bool FileSession::openBackup(const QString& path) { return openFile(path, true); }

bool FileSession::openStarted(const QString& path, SaveRead& read) { return openFile(path, false, &read); }

bool FileSession::openFile(const QString& path, bool fromBackup, SaveRead* started) {
  // Opening replaces the edits held: the same question as closing first.
  if (!settleUnsavedEdits()) return false;
  // The open file stays in sight while the other one loads: a cancelled or
  // refused open keeps it.
  status_.show();
  status_.showMessage(Text::tr("正在打开“%1”…").arg(QFileInfo(path).fileName()));
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  const FileAccess::OpenResult result = started ? files_.openStarted(*started) : files_.openPath(path);
  QGuiApplication::restoreOverrideCursor();
  status_.clearMessage();
  const bool wasOpened = result == FileAccess::OpenResult::Opened;
  if (result == FileAccess::OpenResult::Cancelled) {
    status_.showMessage(
        errorText({.kind = container::ErrorKind::OpenCancelled, .file = QFileInfo(path).fileName().toStdString()})
            .summary,
        WindowStatus::kMessageMilliseconds);
  }
  // A refused open keeps the file, the edits and their history.
  if (wasOpened) {
    history_.restart();
    fromBackup_ = fromBackup;
    // A backup is no file to come back to: its save goes elsewhere.
    if (!fromBackup) rememberRecentFile(QDir::toNativeSeparators(path), started != nullptr);
    emit opened();
    // The pages not yet looked at are decoded meanwhile, once the window
    // has had its turn.
    QTimer::singleShot(0, this, [this] { book_.decodeRestInBackground(); });
  }
  emit fileShown();
  return wasOpened;
}

void FileSession::rememberRecentFile(const QString& path, bool namedAtStart) {
  // Writing the list is nothing the window needs to show the file: the file
  // the program was started with joins it once the first frame is out.
  if (namedAtStart)
    afterFirstFrame(window_, [path] { settings::rememberRecentFile(path); });
  else
    settings::rememberRecentFile(path);
}

void FileSession::openSave() {
  // The pages stay hidden while the dialog runs.
  emit choosingFile(true);
  const std::optional<QString> path = files_.dialogs().chooseOpenPath(window_);
  emit choosingFile(false);
  if (path) openPath(*path);
}

bool FileSession::settleUnsavedEdits() {
  if (!book_.modified()) return true;
  switch (askSaveBeforeClose(window_, files_.targetPath())) {
    case QMessageBox::Yes:
      // A save that fails keeps everything as it was: the message says why.
      return saveFile();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void FileSession::saveSave() {
  if (book_.fileOpen()) saveFile();
}

void FileSession::saveSaveAs() {
  if (book_.fileOpen()) saveFileAs();
}

bool FileSession::saveFile() {
  // Reached from the questions before closing or opening: a file opened
  // read-only can only be saved elsewhere.
  if (book_.readOnly() || fromBackup_) return saveFileAs();
  // The game or another editor wrote the file since it was opened or last
  // saved: overwriting would lose that.
  if (book_.changedOnDisk()) {
    const QString path = files_.targetPath();
    switch (book_.goneFromDisk() ? askSaveGoneFile(window_, path) : askOverwriteChangedFile(window_, path)) {
      case ChangedFileAnswer::Overwrite:
        break;
      case ChangedFileAnswer::SaveAs:
        return saveFileAs();
      case ChangedFileAnswer::Cancel:
        return false;
    }
  }
  if (!files_.save()) return false;
  history_.markSaved();
  showSaved();
  emit saved();
  return true;
}

void FileSession::showSaved() {
  const QString backup = files_.lastBackupPath();
  status_.showMessage(backup.isEmpty() ? Text::tr("已保存（没有备份）")
                                       : Text::tr("已保存；备份为“%1”").arg(QFileInfo(backup).fileName()),
                      WindowStatus::kMessageMilliseconds);
}

bool FileSession::saveFileAs() {
  if (!files_.saveAs()) return false;
  fromBackup_ = false;
  settings::rememberRecentFile(QDir::toNativeSeparators(files_.targetPath()));
  // Another file: the steps so far were made to the old one.
  history_.restart();
  emit fileShown();
  showSaved();
  emit saved();
  return true;
}

void FileSession::showFileState() {
  // A change after the session's question (a logout another program
  // cancelled) is asked about again.
  sessionSettled_ = false;
  status_.showFileState(book_.fileOpen(), book_.readOnly(), fromBackup_, book_.modified());
}

void FileSession::closeSave() {
  // Closing forgets the file and its edits for good: they are asked about
  // first, as at every other way out.
  if (!settleUnsavedEdits()) return;
  book_.close();
  emit closed();
  fromBackup_ = false;
  history_.restart();
  emit fileShown();
}

void FileSession::settleForSessionEnd(QSessionManager& manager) {
  if (!book_.modified()) return;
  // Without leave to ask, nothing can be settled here; the close that
  // follows asks if it still may.
  if (!manager.allowsInteraction()) return;
  const bool settled = settleUnsavedEdits();
  manager.release();
  if (!settled) {
    manager.cancel();
    return;
  }
  // Answered: the close that ends the session asks no second time.
  sessionSettled_ = true;
}

bool FileSession::mayClose() { return sessionSettled_ || settleUnsavedEdits(); }

}  // namespace shell
